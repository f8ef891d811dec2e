/*
 * Turns the unread count and the open reminders into device notifications, and due or opened
 * reminders into a pop-up. Deactivating the application schedules one notification for unread
 * letters, and activating it cancels that one. Each time the shared reminder request completes,
 * the scheduled reminders are dropped and rebuilt from its data: those still to come go to the
 * device, those already due are offered. A notification that arrives or is opened leads to the
 * same offer, and the answer goes to ReminderActions with the id remembered at that moment.
 */
#include "orvanta/menu/MenuNotifications.h"

#include "appManager/App.h"
#include "base/Constants.h"
#include "base/zentrik/JSONParser.h"
#include "content/Lang.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "orvanta/menu/ReminderActions.h"
#include "platform/device/Application.h"
#include "platform/values/Numbers.h"
#include "service/webServiceManager/WebManager.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr int unreadDelaySeconds = 5;

struct Delay {
    const char* key;
    int hours;
};

// The keys serve twice, as button titles and for recognising the pressed button in
// onNotifiSelected(), so a delay added here reaches both.
constexpr Delay delays[] = {{"delay_one_houre", 1}, {"delay_four_houre", 4}, {"delay_one_day", 24}};

// Keeps the milliseconds as a fraction: 1500 ms give 1.5, where a whole-number division would give
// 1.
double secondsSinceEpoch(const QDateTime& moment)
{
    return double(moment.toMSecsSinceEpoch()) / 1000;
}

bool mayOfferReminder()
{
    // A notification can still be opened after its user has signed out.
    return WebManager::isLogedIn() && !MenuNotifications::dontRemindMeAgaing && !PopMenu1::isOpen() &&
           !PopMenu2::isOpen() && App::currentAppEvent && App::currentAppEvent->myID != Constants::link_listAnjamKaar;
}

PopEntries reminderButtons()
{
    PopEntries buttons;
    const auto addToRow = [&](const QString& key) {
        buttons.push_back(PopButtonData{.title = Lang::t(key), .buttonFrame = PopLook::delay, .singleLine = true});
    };
    for (const Delay& delay : delays)
        addToRow(delay.key);
    addToRow("dont_remind_me_again");
    buttons.push_back(PopButtonData{.title = Lang::t("notifi_done")});
    // Lets the back key close the pop-up.
    buttons.push_back(PopButtonData{.title = Lang::t("back"), .buttonFrame = PopLook::hidden});
    return buttons;
}

} // namespace

void MenuNotifications::init()
{
    device_.on(NotificationEvent::ARRIVED, this, &MenuNotifications::notificationBetweenTheApp);
    device_.on(NotificationEvent::OPENED, this, &MenuNotifications::notificationBetweenTheApp);
    Application::events().on(Application::DEACTIVATE, this, &MenuNotifications::dispatchNotofies);
    Application::events().on(Application::ACTIVATE, this, &MenuNotifications::clearNotofies);
}

void MenuNotifications::followReminders()
{
    WebManager::service_getRemindsNotDone->on(Event::COMPLETE, this, &MenuNotifications::notDoneTasksLoaded);
}

void MenuNotifications::dispatchNotofies()
{
    const quint32 unread = shownCount(WebManager::data_dashboardLoader->UnreadCount);
    if (unread == 0 || !WebManager::isLogedIn())
        return;
    // The delay lets clearNotofies() cancel the notification before it shows when the user comes
    // back within five seconds.
    device_.schedule(
        {.id = id_newMessages,
         .fireTime = secondsSinceEpoch(Clock::now()) + unreadDelaySeconds,
         .title = Lang::t("new_messages"),
         .body = Lang::t("you_have_messages").replace(u'N', UnicodeStatic::arabicNumber(QString::number(unread))),
         .actionLabel = Lang::t("view_notifi"),
         .extra = id_newMessages,
         .number = unread});
}

void MenuNotifications::cancelReminders()
{
    for (const LocalNotification& notification : device_.pending()) {
        // Whatever is pending under another id counts as a reminder, so a further kind of
        // notification scheduled through device_ would be cancelled here too.
        if (notification.id != id_newMessages)
            device_.cancel(notification.id);
    }
}

void MenuNotifications::notDoneTasksLoaded()
{
    // Comes before the sign-in check, so that no reminder stays scheduled after signing out. It
    // also removes those that the new list no longer holds.
    cancelReminders();
    if (!WebManager::isLogedIn())
        return;
    for (const auto& reminder : WebManager::service_getRemindsNotDone->data) {
        if (!reminder->FireDate)
            continue;
        if (*reminder->FireDate < Clock::now())
            offer(*reminder);
        else
            scheduleReminder(*reminder);
    }
}

void MenuNotifications::scheduleReminder(const NotifyModel& reminder)
{
    // The reminder travels along as JSON, so notificationBetweenTheApp() can rebuild it without
    // the loaded list. A NotifyId of 7 gives the notification id 20007.
    device_.schedule({.id = id_reminder + reminder.NotifyId,
                      .fireTime = secondsSinceEpoch(*reminder.FireDate),
                      .title = Lang::t("reminder_notifi_title"),
                      .body = reminder.NotifyText.value_or(""),
                      .actionLabel = Lang::t("view_notifi"),
                      .extra = Record{{"id", id_reminder}, {"data", JSONParser::stringify(reminder)}}});
}

void MenuNotifications::notificationBetweenTheApp(const NotificationEvent& notification)
{
    NotifyModel reminder;
    if (notification.extra[u"id"] == Value(id_reminder) &&
        JSONParser::parse(notification.extra[u"data"].toText(), reminder))
        offer(reminder);
}

void MenuNotifications::offer(const NotifyModel& reminder)
{
    // A refused reminder is not queued. It gets another chance when the reminders are next loaded
    // and it is still among them.
    if (!mayOfferReminder())
        return;
    offeredReminderId_ = reminder.NotifyId;
    PopMenu2::popUp(Lang::t("reminder_notifi_title"), {},
                    {.mainTXT = reminder.NotifyText.value_or(""), .buttonList = reminderButtons()}, 0,
                    {this, &MenuNotifications::onNotifiSelected});
}

void MenuNotifications::onNotifiSelected(const PopMenuEvent& answer)
{
    // Answers are told apart by their translated titles, so these must differ from one another in
    // every language. The title of the back button matches no branch, which leaves the reminder as
    // it was.
    const auto chose = [&](const QString& key) { return answer.buttonTitle == Lang::t(key); };
    if (chose("dont_remind_me_again"))
        dontRemindMeAgaing = true;
    else if (const auto delay = std::ranges::find_if(delays, chose, &Delay::key); delay != std::end(delays))
        ReminderActions::delay(offeredReminderId_, delay->hours);
    else if (chose("notifi_done"))
        ReminderActions::finish(offeredReminderId_);
}

} // namespace orvanta
