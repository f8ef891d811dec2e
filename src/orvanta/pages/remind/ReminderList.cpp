/*
 * Pages through the position's reminders in two passes, first the open ones and then the done
 * ones, with a single request object. setUp() resets the counters and asks for page 0; each answer
 * goes to takePage(), which hands the reminders to RemindManager, adds the returned links to the
 * list and settles what the next load will ask for. The list itself calls loadNextPage() when it
 * wants more. nextPage_ and loadsDone_ hold the place between answers, so they change only in
 * setUp() and takePage().
 */
#include "orvanta/pages/remind/ReminderList.h"

#include "base/Constants.h"
#include "base/DeepPart.h"
#include "base/Obj.h"
#include "content/AppEvent.h"
#include "content/History.h"
#include "controls/Hints.h"
#include "controls/PreLoaderQV.h"
#include "controls/displayPages/DynamicLinks.h"
#include "orvanta/TellFailure.h"
#include "orvanta/menu/DynamicMainMenu.h"
#include "orvanta/pages/remind/RemindManager.h"
#include "service/webService/webCallers/ReminderRequests.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void ReminderList::init()
{
    WebManager::updateReminderNotification();
    const QRectF page = Constants::pagesSize();

    part("menu_mc").setWidth(page.width());
    Clip& add = part<Clip>("add_mc");
    add.setX(page.width());
    Obj::setButton(&add, {this, &ReminderList::addReminder});

    preLoader_ = &deepPart<PreLoaderQV>(*this);
    preLoader_->setPosition({page.width() / 2, page.height() / 2});

    list_ = &deepPart<DynamicLinks>(*this);
    list_->myDeltaY = 0;
    list_->setWidth(page.width());
    list_->setHeight(page.height() - list_->y());
    list_->on(AppEvent::PAGE_CHANGES, this, &ReminderList::openLetter);
}

void ReminderList::setUp(const SharedPage& pageData)
{
    RemindManager::setUp();
    letterLink_ = pageData->links2.empty() ? nullptr : pageData->links2.front();
    nextPage_ = 0;
    loadsDone_ = false;

    loader_ = make<GetEmployeePositionReminder>();
    loader_->on(Event::COMPLETE, this, &ReminderList::takePage);
    loader_->on(WebEvent::FAILED, this, &ReminderList::leave);
    loadNextPage();
    on(Event::REMOVED_FROM_STAGE, this, [this] { loader_->cansel(); });
}

void ReminderList::loadNextPage()
{
    loader_->load(nextPage_, pageSize, loadsDone_);
}

void ReminderList::takePage()
{
    preLoader_->setVisible(false);
    total_ = loader_->itemCount;
    ++nextPage_;
    // Only the first answer sets the list up; later ones just append to it.
    if (!std::exchange(listIsSetUp_, true)) {
        list_->setUp(std::make_shared<PageData>());
        list_->canGetMore({this, &ReminderList::loadNextPage}, make<PreLoaderQV>());
    }
    list_->addLink(RemindManager::addMore(loader_->data));

    // With 45 open reminders the third answer makes nextPage_ 3, and 60 is no longer below 45, so
    // this pass ends. The product is taken in 64 bits so that it cannot wrap.
    if (quint64(nextPage_) * pageSize < total_)
        return;
    if (!loadsDone_) {
        // The open ones have all come; the done ones follow when the list asks for more.
        loadsDone_ = true;
        nextPage_ = 0;
    } else {
        list_->noMoreLinks();
    }
}

void ReminderList::leave(const WebEvent& failure)
{
    tellFailure(failure);
    dispatch(History::lastPage());
}

/// A row asks for its own link, which names a reminder; its letter has a page of its own.
void ReminderList::openLetter(AppEventContent& request)
{
    // Stopped here, or the row's own link would travel on beside the letter's. The new event
    // starts at this page, not at the list, so it does not come back to this handler.
    request.stopImmediatePropagation();
    const SharedNotify reminder = RemindManager::getNotify(request.linkData);
    if (const SharedLink letter = RemindManager::remindMailLink(reminder, letterLink_))
        dispatch(AppEventContent(letter));
}

void ReminderList::addReminder()
{
    DynamicMainMenu::activateNotificationPopUp();
    RemindManager::remindEmail(nullptr, {this, [this] { dispatch(AppEvent::refreshEvent()); }});
}

} // namespace orvanta
