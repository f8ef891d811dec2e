/*
 * Asks for the letter counts in repeated rounds and matches each answer with the folders the menu
 * was built from. startToGetCounts() registers the lists, getCounts() starts a round, and
 * takeAnswer() stores a matching result in counts_. onCounted is called when Syncer reports the
 * round finished, onFoldersChanged as soon as one list does not fit.
 */
#include "orvanta/menu/MenuCounter.h"

#include "base/Constants.h"
#include "base/zentrik/Syncer.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

constexpr quint32 mySyncIDMailCounts = 548927;

} // namespace

// Folders 7 and 9 with counts for 9, 7 and 0 give the counts in folder order, 7 then 9, and the
// one with id 0 as total. A folder without a count, or a left-over count with another id, gives
// nothing. The counts are taken by value because matched ones are erased.
std::optional<MatchedCounts> matchFoldersAndCounts(const Models<Folder>& folders, Models<FolderCount> counts)
{
    MatchedCounts matched;
    for (const auto& folder : folders) {
        const auto count = std::ranges::find(counts, double(folder->Id), &FolderCount::Id);
        if (count == counts.end())
            return {};
        matched.perFolder.push_back(*count);
        counts.erase(count);
    }
    if (counts.empty())
        return matched;
    if (counts.size() > 1 || counts.front()->Id != 0)
        return {};
    matched.total = counts.front();
    return matched;
}

void MenuCounter::loadSummaries()
{
    WebManager::data_dashboardLoader->load();
    WebManager::updateReminderNotification();
}

template <class Request>
void MenuCounter::count(const std::shared_ptr<Request>& request, const QString& kind,
                        const ListRequest<Folder>& folders, MatchedCounts& result)
{
    // The size before push_back is the index this list is about to get.
    request->on(Event::COMPLETE, this, [this, index = lists_.size()] { takeAnswer(index); });
    lists_.push_back({.request = request,
                      .load = {this, [request, kind] { request->load(kind); }},
                      .folders = folders.hasData() ? std::optional(folders.data) : std::nullopt,
                      .result = &result});
}

void MenuCounter::startToGetCounts()
{
    using Web = WebManager;
    const QString& inbox = Constants::folder_Kartabl;
    const QString& sent = Constants::folder_SentInbox;
    const QString& drafts = Constants::folder_Draft;

    // Empties the lists as well, so that indexes start at 0 again and no listener is left twice.
    stop();
    count(Web::number_employeeFolders_Draft, drafts, *Web::data_employeeFolders_draft, counts_.draftFolders);
    count(Web::number_employeeFolders_kartabl, inbox, *Web::data_employeeFolders_kartabl, counts_.inboxFolders);
    count(Web::number_employeeFolders_SentBox, sent, *Web::data_employeeFolders_sentBox, counts_.sentFolders);
    count(Web::number_folders_kartabl, inbox, *Web::data_folders_kartabl, counts_.inboxReferTypes);
    count(Web::number_folders_sentBox, sent, *Web::data_folders_sentBox, counts_.sentReferTypes);

    getCounts();
    numRefresher_.startRepeating(Constants::refresh_delay, {this, &MenuCounter::getCounts});
}

void MenuCounter::stop()
{
    numRefresher_.stop();
    for (const CountedList& list : std::exchange(lists_, {})) {
        list.request->cansel();
        list.request->offAll(this);
    }
}

void MenuCounter::getCounts()
{
    // Starts the number afresh, so that answers missing from the last round do not carry over.
    Syncer::reset(mySyncIDMailCounts);
    Syncer::wait(mySyncIDMailCounts, int(lists_.size()));
    loadSummaries();
    for (const CountedList& list : lists_)
        list.load();
}

void MenuCounter::takeAnswer(std::size_t listIndex)
{
    const CountedList& list = lists_.at(listIndex);
    // Without loaded folders there is nothing to compare the counts with.
    if (!list.folders)
        return;
    if (auto matched = matchFoldersAndCounts(*list.folders, list.request->data)) {
        *list.result = std::move(*matched);
        if (Syncer::isFinished(mySyncIDMailCounts))
            onCounted(counts_);
    } else if (!Constants::debug_do_not_reload_inboxes) {
        onFoldersChanged();
    }
}

} // namespace orvanta
