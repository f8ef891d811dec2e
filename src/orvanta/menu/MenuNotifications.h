#pragma once

#include "platform/device/LocalNotifications.h"

namespace orvanta {

class NotifyModel;
class PopMenuEvent;

/// Keeps the device's notifications in step with the unread letters and the open reminders, and offers a reminder
/// that is due in a pop-up.
class MenuNotifications : public Object {
public:
    static constexpr qint64 id_newMessages = 10'000;
    /// A reminder's notification has this id plus the reminder's own.
    static constexpr qint64 id_reminder = 20'000;

    /// Stops the pop-up, never the notifications.
    static inline bool dontRemindMeAgaing = false;

    /// Needs the session's shared requests, which are younger than the drawer. Calling it again changes nothing.
    void followReminders();
    void cancelAll() { device_.cancelAll(); }
    /// Those of the reminders only: the one of the unread letters waits on.
    void cancelReminders();
    const LocalNotifications& device() const { return device_; }

protected:
    void init() override;

private:
    void dispatchNotofies();
    void clearNotofies() { device_.cancel(id_newMessages); }
    void notDoneTasksLoaded();
    void scheduleReminder(const NotifyModel& reminder);
    void notificationBetweenTheApp(const NotificationEvent& notification);
    void offer(const NotifyModel& reminder);
    void onNotifiSelected(const PopMenuEvent& answer);

    LocalNotifications device_;
    qint32 offeredReminderId_ = 0;
};

} // namespace orvanta
