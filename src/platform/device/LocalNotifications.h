#pragma once

#include "platform/events/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/values/Value.h"

#include <map>

namespace orvanta {

class DesktopNotifier;

struct LocalNotification {
    qint64 id = 0;
    /// In seconds since the Unix epoch.
    double fireTime = 0;
    /// Plain texts, in logical order.
    QString title;
    QString body;
    QString actionLabel;
    /// Comes back unchanged in the events.
    Value extra;
    /// For systems that show a number on the application's icon; the desktop does not.
    std::optional<quint32> number;
};

class NotificationEvent : public Event {
public:
    /// A notification's time has come.
    static constexpr EventType ARRIVED = "notificationArrived";
    /// The user has opened one; the window is back in front by then.
    static constexpr EventType OPENED = "notificationOpened";

    NotificationEvent(EventType type, Value extra) : Event(type), extra(std::move(extra)) {}

    Value extra;
};

/// Notifications that wait in this process, and are shown by the desktop when their time comes.
/// The desktop is not spoken to before the first one is due; without a notification service, only the events come.
class LocalNotifications : public EventDispatcher {
public:
    LocalNotifications();
    ~LocalNotifications() override;

    /// Replaces a pending one of the same id. A time that is past means the next turn.
    void schedule(const LocalNotification& notification);
    /// Both leave alone what the desktop shows already.
    void cancel(qint64 id) { pending_.erase(id); }
    void cancelAll() { pending_.clear(); }

    /// By rising id.
    std::vector<LocalNotification> pending() const;

private:
    struct Pending {
        LocalNotification notification;
        Timer timer;
    };

    void fire(qint64 id);
    void open(const Value& extra);

    std::map<qint64, Pending> pending_;
    std::unique_ptr<DesktopNotifier> desktop_;
};

} // namespace orvanta
