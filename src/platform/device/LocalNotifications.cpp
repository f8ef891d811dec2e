/*
 * Keeps a timer for each pending notification; when it fires, the entry is removed, the desktop is
 * asked to show it and ARRIVED is sent. A click there comes back through open(), which restores
 * the window before it sends OPENED.
 */
#include "platform/device/LocalNotifications.h"

#include "platform/device/Application.h"
#include "platform/device/DesktopNotifier.h"
#include "platform/display/Window.h"

namespace orvanta {

LocalNotifications::LocalNotifications()
{
    Application::events().on(Application::EXITING, this, [this] { desktop_.reset(); });
}

// Defined here because the header only declares DesktopNotifier, and unique_ptr needs the full
// type to delete it.
LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::schedule(const LocalNotification& notification)
{
    // A fire time of 1000.5 s with the clock at 1,000,000 ms gives a delay of 500 ms.
    const double delayMs = notification.fireTime * 1000 - double(Clock::now().toMSecsSinceEpoch());
    Pending& entry = pending_[notification.id];
    entry.notification = notification;
    entry.timer.start(delayMs > 0 ? qRound64(delayMs) : 0, {this, [this, id = notification.id] { fire(id); }});
}

std::vector<LocalNotification> LocalNotifications::pending() const
{
    std::vector<LocalNotification> notifications;
    for (const auto& [id, entry] : pending_)
        notifications.push_back(entry.notification);
    return notifications;
}

void LocalNotifications::fire(qint64 id)
{
    // Copied because cancel() erases the entry.
    const LocalNotification notification = pending_.at(id).notification;
    cancel(id);
    if (!desktop_)
        desktop_ = std::make_unique<DesktopNotifier>(Callback<void(const Value&)>(this, &LocalNotifications::open));
    desktop_->show(notification);
    dispatch(NotificationEvent(NotificationEvent::ARRIVED, notification.extra));
}

void LocalNotifications::open(const Value& extra)
{
    if (Window* window = Window::current()) {
        // Clears only the minimised bit, so a maximised window stays maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
    dispatch(NotificationEvent(NotificationEvent::OPENED, extra));
}

} // namespace orvanta
