#pragma once

#include "platform/device/LocalNotifications.h"
#include "platform/events/Worker.h"

#include <QObject>

namespace orvanta {

/// The desktop's notification service, on the session bus. Whatever may wait for the bus runs on a worker.
class DesktopNotifier final : public QObject, public Object {
    Q_OBJECT

public:
    /// The callback receives the extra value of a notification that the user opens.
    explicit DesktopNotifier(Callback<void(const Value&)> onOpened);

    /// Takes the place of the notification of the same id, if that one is still on show.
    void show(const LocalNotification& notification);

private Q_SLOTS:
    void actionInvoked(uint desktopId);
    void notificationClosed(uint desktopId);

private:
    struct Shown {
        /// The service's own id; 0 for none.
        uint desktopId = 0;
        Value extra;
    };

    Callback<void(const Value&)> onOpened_;
    std::map<qint64, Shown> shown_;
    Worker worker_;
};

} // namespace orvanta
