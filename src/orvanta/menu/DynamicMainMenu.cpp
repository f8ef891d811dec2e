/*
 * Builds the drawer's list in stages and keeps its counts current. A rebuild loads the folder
 * lists, and once the last has answered, the home page's links are joined with the folders, the
 * entries are made anew and MenuCounter starts its rounds. Counts that fit come back through
 * ControllNumberOfAllLinks(); others reach foldersDisagree(), which may start another rebuild
 * after a pause. Logging out ends the pause, the loading and the counting.
 */
#include "orvanta/menu/DynamicMainMenu.h"

#include "base/zentrik/Syncer.h"
#include "content/Contents.h"
#include "controls/ScrollZK.h"
#include "orvanta/menu/LinksManager.h"
#include "orvanta/menu/MenuCounter.h"
#include "orvanta/menu/MenuNotifications.h"
#include "orvanta/menu/MenuPages.h"
#include "platform/device/Log.h"
#include "platform/display/Stage.h"
#include "platform/values/Numbers.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

constexpr quint32 mySyncID = 4325411;
/// Counts that disagree with the folders are taken for a change of the folders, looked at again after this pause, and
/// at most this many times in a row.
constexpr qint64 disagreementPauseMs = 5'000;
constexpr int rebuildsForDisagreement = 3;

/// Ends where its last entry does, so that the folded part of a long sub-list adds nothing to scroll through.
class EntryColumn : public Clip {
public:
    // A masked child is skipped, but its mask is a child too and counts with the height it shows.
    // With an entry ending at 40 and a 200 high sub-list opened to 60, the result is 100, not 240.
    double height() const override
    {
        double bottom = 0;
        for (const auto& child : children()) {
            if (!child->mask())
                bottom = std::max(bottom, child->boundsInParent().bottom());
        }
        return bottom;
    }
};

// Must name the same lists as reLoadHomeMenus() loads: its size is the number of answers waited
// for, and only these lists are cancelled when a build is given up.
std::vector<std::shared_ptr<ListRequest<Folder>>> folderLists()
{
    return {WebManager::data_employeeFolders_kartabl, WebManager::data_employeeFolders_draft,
            WebManager::data_employeeFolders_sentBox, WebManager::data_folders_kartabl,
            WebManager::data_folders_sentBox,         WebManager::data_allArchive,
            WebManager::data_personalArchive};
}

template <class Element>
std::shared_ptr<Element> elementFor(const SharedLink& link)
{
    auto element = make<Element>();
    element->setUp(link);
    return element;
}

} // namespace

void DynamicMainMenu::init()
{
    notifications_ = make<MenuNotifications>();
    // Set before updateSize() is called below, which is static and returns at once without it.
    ME = this;
    counter_ = make<MenuCounter>();
    counter_->onCounted = {this, &DynamicMainMenu::ControllNumberOfAllLinks};
    counter_->onFoldersChanged = {this, &DynamicMainMenu::foldersDisagree};

    width_ = width();
    menuContainer_ = add<EntryColumn>();
    // updateSize() takes a bottom edge and subtracts y() again: at y 50 with a height of 700 it
    // gets 750 and makes a scroll area 700 high.
    updateSize(y() + height());
    Stage::instance().on(ContentsEvent::CONTENT_READY_EVENT, this, &DynamicMainMenu::getReadyToGenerateMenu);
}

void DynamicMainMenu::updateSize(double Height)
{
    if (!ME)
        return;
    // This is the scroller's own reset(), not the pointer's; the object is replaced just below.
    if (ME->scroller_)
        ME->scroller_->reset();
    ME->scroller_ = make<ScrollZK>(ME->menuContainer_, QRectF(0, 0, ME->width_, Height - ME->y()),
                                   ScrollOptions{.freeScrollOnTarget_TD = true, .activeEffect = false});
}

void DynamicMainMenu::activateNotificationPopUp()
{
    MenuNotifications::dontRemindMeAgaing = false;
}

void DynamicMainMenu::preventNotificationsPopUp()
{
    MenuNotifications::dontRemindMeAgaing = true;
}

const LocalNotifications& DynamicMainMenu::notifications() const
{
    return notifications_->device();
}

void DynamicMainMenu::getReadyToGenerateMenu()
{
    // Heard only once: after a build the home page holds the joined links, and taking those for
    // the declared ones would feed linkFolders() its own result.
    Stage::instance().off(ContentsEvent::CONTENT_READY_EVENT, this);
    declaredEntries_ = Contents::homePage()->links1;
    WebManager::webDispatcher.on(WebManagerEvent::UPDATE_NEEDED, this, &DynamicMainMenu::rebuildOnRequest);
    WebManager::webDispatcher.on(WebManagerEvent::POSITION_CHANGED, this, &DynamicMainMenu::rebuildOnRequest);
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_OUT, this, &DynamicMainMenu::endSession);
}

template <class Request, class... Arguments>
void DynamicMainMenu::loadFolders(const std::shared_ptr<Request>& list, const Arguments&... arguments)
{
    // Both outcomes count as an answer, so a list that fails to load does not hold up the menu.
    list->on(Event::COMPLETE, this, &DynamicMainMenu::takeFolders);
    list->on(Event::UNLOAD, this, &DynamicMainMenu::takeFolders);
    list->load(arguments...);
}

void DynamicMainMenu::rebuildOnRequest()
{
    // Only a rebuild on request starts a new series of tries. The timer calls reLoadHomeMenus()
    // directly and so keeps the number.
    disagreements_ = 0;
    reLoadHomeMenus();
}

void DynamicMainMenu::foldersDisagree()
{
    // Several lists can disagree in one round; while the pause runs, they count as one
    // disagreement.
    if (rebuildAfterDisagreement_.isRunning())
        return;
    // With 0, 1 or 2 earlier rebuilds another is started; at 3 this only logs, until matching
    // counts, a request or a logout sets the number back to 0.
    if (disagreements_ >= rebuildsForDisagreement) {
        trace("The counts still disagree with the folders; the drawer waits for a rebuild on request");
        return;
    }
    ++disagreements_;
    rebuildAfterDisagreement_.start(disagreementPauseMs, {this, &DynamicMainMenu::reLoadHomeMenus});
}

void DynamicMainMenu::reLoadHomeMenus()
{
    rebuildAfterDisagreement_.stop();
    // Comes before the login check, so that a call without a login still stops the old loading and
    // counting.
    stopFromGettingCounts();
    if (!WebManager::isLogedIn())
        return;
    notifications_->followReminders();
    MenuCounter::loadSummaries();

    Syncer::reset(mySyncID);
    // Set before the first load, so that each answer is counted in this round.
    Syncer::wait(mySyncID, int(folderLists().size()));
    loadFolders(WebManager::data_employeeFolders_kartabl, Constants::folder_Kartabl);
    loadFolders(WebManager::data_employeeFolders_draft, Constants::folder_Draft);
    loadFolders(WebManager::data_employeeFolders_sentBox, Constants::folder_SentInbox);
    loadFolders(WebManager::data_folders_kartabl, Constants::folder_Kartabl);
    loadFolders(WebManager::data_folders_sentBox, Constants::folder_SentInbox);
    loadFolders(WebManager::data_allArchive);
    loadFolders(WebManager::data_personalArchive);
}

void DynamicMainMenu::takeFolders(Event& answer)
{
    auto& list = *answer.targetAs<ListRequest<Folder>>();
    // Detaches from the list, so that it counts once per round and the next loadFolders() does not
    // add a second pair of listeners.
    list.offAll(this);
    // What the list still holds belongs to an earlier position.
    if (answer.type() == Event::UNLOAD)
        list.forgetData();
    if (Syncer::isFinished(mySyncID))
        generateDownloadedMenus();
}

void DynamicMainMenu::generateDownloadedMenus()
{
    const SharedPage home = Contents::homePage();
    // Starts from the declared entries each time, so that folders of an earlier build do not pile
    // up.
    home->links1 = linkFolders(declaredEntries_);
    Contents::addSinglePageData(home);
    generateHomeMenu();
}

void DynamicMainMenu::generateHomeMenu()
{
    const SharedPage home = Contents::homePage();
    menuContainer_->removeAllChildren();
    // A new manager goes with the new elements; the old one still refers to those just removed.
    links_ = make<LinksManager>();

    // Only top entries add to this position, as the sub-lists start folded: entries 40 high stand
    // at 0, 40 and 80.
    double top = 0;
    for (const SharedLink& entry : home->links1) {
        const auto element = elementFor<DynamicMenuElement_1>(entry);
        links_->addMenu(element, top);
        top += element->height();
        menuContainer_->addChild(element);
        for (const SharedLink& subLink : entry->subLinks)
            links_->addSubMenu(elementFor<DynamicMenuElement_2>(subLink));
    }
    links_->startAnimation();
    // Last, because the counts are written into the elements that links_ now holds.
    counter_->startToGetCounts();
}

void DynamicMainMenu::ControllNumberOfAllLinks(const MenuCounts& counts)
{
    disagreements_ = 0;
    for (int entry = 0; entry < std::ssize(declaredEntries_); ++entry) {
        // The id is read from the declared entries, but the index is used for the built menu.
        // linkFolders() must therefore keep the number and order of the top entries.
        const QString& id = declaredEntries_[std::size_t(entry)]->id;
        if (id == Constants::link_kartabl)
            showCounts(entry, counts.inboxReferTypes, counts.inboxFolders, true);
        else if (id == Constants::link_ersalshodeHa)
            showCounts(entry, counts.sentReferTypes, counts.sentFolders, false);
        else if (id == Constants::link_pishnevis)
            showCounts(entry, {}, counts.draftFolders, false);
    }
}

void DynamicMainMenu::showCounts(int entry, const MatchedCounts& referTypes, const MatchedCounts& folders,
                                 bool withSound)
{
    // Either may be null: the element for an index out of range, the count when the server sent no
    // total.
    const auto show = [withSound](DynamicMenuElement* element, const std::shared_ptr<FolderCount>& count) {
        if (element && count)
            element->setUp2(*count, withSound);
    };
    show(links_->getMainMenu(entry), folders.total);

    // The place runs on through both groups: with two refer types and three folders, the types
    // take 0 and 1 and the folders 2 to 4. The sub-links must be built in that order.
    int place = 0;
    for (const auto& count : referTypes.perFolder) {
        // Only refer types are hidden when empty; a folder stays visible with a count of zero.
        if (shownCount(count->Count) == 0 && !Constants::debug_dont_hide_empty_menus)
            links_->hide(entry, place);
        else
            links_->show(entry, place);
        show(links_->getLink(entry, place++), count);
    }
    for (const auto& count : folders.perFolder)
        show(links_->getLink(entry, place++), count);
}

/// Also gives up a build that is under way, whose last answer would start the counting again.
void DynamicMainMenu::stopFromGettingCounts()
{
    for (const auto& list : folderLists()) {
        list->cansel();
        list->offAll(this);
    }
    counter_->stop();
    // The open reminders come again with the rebuild; the unread letters are the same user's.
    notifications_->cancelReminders();
}

void DynamicMainMenu::endSession()
{
    rebuildAfterDisagreement_.stop();
    disagreements_ = 0;
    stopFromGettingCounts();
    notifications_->cancelAll();
    WebManager::data_dashboardLoader->cansel();
    // The loader outlives the session, so the old user's number must not stay in it.
    WebManager::data_dashboardLoader->UnreadCount = 0;
}

} // namespace orvanta
