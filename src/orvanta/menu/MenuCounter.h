#pragma once

#include "platform/events/Clock.h"
#include "service/webService/types/Folder.h"
#include "service/webService/webCallers/Requests.h"

namespace orvanta {

/// The counts of one list of folders.
struct MatchedCounts {
    /// In the order of the folders.
    Models<FolderCount> perFolder;
    /// Of the whole box; null when the server sent none.
    std::shared_ptr<FolderCount> total;
};

/// Nothing when a folder has no count, or when a count other than one total belongs to no folder.
std::optional<MatchedCounts> matchFoldersAndCounts(const Models<Folder>& folders, Models<FolderCount> counts);

struct MenuCounts {
    MatchedCounts inboxReferTypes;
    MatchedCounts inboxFolders;
    MatchedCounts sentReferTypes;
    MatchedCounts sentFolders;
    MatchedCounts draftFolders;
};

/// Asks the server again and again for the counts of the drawer's folders.
class MenuCounter : public Object {
public:
    /// Loads the dashboard and the open reminders, which are kept as fresh as the counts.
    static void loadSummaries();

    /// Counts the folders that the session holds now: at once, and then at each interval.
    void startToGetCounts();
    /// Nothing is heard afterwards.
    void stop();

    /// All five lists of one refresh have arrived.
    Callback<void(const MenuCounts&)> onCounted;
    /// The server's folders are no longer those that were being counted.
    Callback<> onFoldersChanged;

private:
    struct CountedList {
        std::shared_ptr<ListRequest<FolderCount>> request;
        Callback<> load;
        /// As the drawer shows them, whoever loads the shared list again. None when the list has not arrived.
        std::optional<Models<Folder>> folders;
        MatchedCounts* result;
    };

    template <class Request>
    void count(const std::shared_ptr<Request>& request, const QString& kind, const ListRequest<Folder>& folders,
               MatchedCounts& result);
    void getCounts();
    void takeAnswer(std::size_t listIndex);

    std::vector<CountedList> lists_;
    MenuCounts counts_;
    Timer numRefresher_;
};

} // namespace orvanta
