#pragma once

#include "content/LinkData.h"
#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

class LinksManager;
class LocalNotifications;
class MenuCounter;
class MenuNotifications;
class ScrollZK;
struct MatchedCounts;
struct MenuCounts;

/// The drawer's list: the links of the home page, with the selected position's folders and their unread counts.
/// It is built again when the position changes, on request, and when the server's folders are found to have changed.
/// Counts that keep disagreeing with the folders rebuild it after a pause, and only a few times in a row: a server
/// whose counts never match its folders must not be asked for them again and again.
class DynamicMainMenu : public Clip {
public:
    /// Fits the list to a stage of this height, and scrolls it back to the top.
    static void updateSize(double Height);

    /// Whether reminders that are due are offered in a pop-up; they are at the start of each run.
    static void activateNotificationPopUp();
    static void preventNotificationsPopUp();

    const LocalNotifications& notifications() const;

    static inline Weak<DynamicMainMenu> ME;

protected:
    void init() override;

private:
    void getReadyToGenerateMenu();
    void reLoadHomeMenus();
    void rebuildOnRequest();
    void foldersDisagree();
    template <class Request, class... Arguments>
    void loadFolders(const std::shared_ptr<Request>& list, const Arguments&... arguments);
    void takeFolders(Event& answer);
    void generateDownloadedMenus();
    void generateHomeMenu();

    void ControllNumberOfAllLinks(const MenuCounts& counts);
    void showCounts(int entry, const MatchedCounts& referTypes, const MatchedCounts& folders, bool withSound);
    void stopFromGettingCounts();
    void endSession();

    Clip* menuContainer_ = nullptr;
    double width_ = 0;
    std::shared_ptr<ScrollZK> scroller_;
    /// As the pages file has them; the stored home page has other ids after a build.
    Links declaredEntries_;
    std::shared_ptr<LinksManager> links_;
    std::shared_ptr<MenuCounter> counter_;
    std::shared_ptr<MenuNotifications> notifications_;
    Timer rebuildAfterDisagreement_;
    /// Rebuilds for disagreeing counts since the counts last matched or a rebuild was asked for.
    int disagreements_ = 0;
};

} // namespace orvanta
