/*
 * Talks to the desktop's notification service over D-Bus and keeps, for each notification of the
 * application, the id that the service gave it. Blocking calls run on the worker, which hands the
 * new id back for shown_. The service's signals then use that id to find the entry, either to
 * report it as opened or to forget it.
 */
#include "platform/device/DesktopNotifier.h"

#include "platform/device/Log.h"

#include <QGuiApplication>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusReply>

namespace orvanta {

namespace {

const QString service = "org.freedesktop.Notifications";
const QString path = "/org/freedesktop/Notifications";
/// Also the longest that a silent service can hold up the application's exit, for each call.
constexpr int answerTimeoutMs = 3'000;
constexpr int serviceChoosesDuration = -1;

// The service's name is also its interface name. The call blocks its thread until an answer or the
// timeout; notify() makes two calls, so a silent service can hold it for 6 seconds.
QDBusMessage call(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, answerTimeoutMs);
}

/// Gives the service's id of the notification, or 0 when it was not shown.
uint notify(const LocalNotification& notification, uint replacedId, const QString& desktopEntry)
{
    // A reminder's text is someone else's, and must not become a link or a picture.
    const QDBusReply<QStringList> capabilities = call("GetCapabilities");
    // Without an answer, markup is assumed and the body escaped. A service known to show plain
    // text gets the body as it is, since escape codes would appear literally.
    const bool readsMarkup = !capabilities.isValid() || capabilities.value().contains("body-markup");
    const QString body = readsMarkup ? notification.body.toHtmlEscaped() : notification.body;

    const QDBusReply<uint> answer =
        call("Notify", {"Orvanta", replacedId, desktopEntry, notification.title, body,
                        QStringList{"default", notification.actionLabel}, QVariantMap{{"desktop-entry", desktopEntry}},
                        serviceChoosesDuration});
    if (answer.isValid())
        return answer.value();
    trace("The desktop shows no notifications: " + answer.error().message());
    return 0;
}

} // namespace

DesktopNotifier::DesktopNotifier(Callback<void(const Value&)> onOpened) : onOpened_(std::move(onOpened))
{
    worker_.run([this] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(service, path, service, "ActionInvoked", this, SLOT(actionInvoked(uint)));
        bus.connect(service, path, service, "NotificationClosed", this, SLOT(notificationClosed(uint)));
    });
}

void DesktopNotifier::show(const LocalNotification& notification)
{
    // An unknown notification gets an entry with id 0 here. The shared number takes the old id to
    // the worker and brings the new one back, so the worker's function never touches shown_.
    const auto desktopId = std::make_shared<uint>(shown_[notification.id].desktopId);
    const QString desktopEntry = QGuiApplication::desktopFileName();
    worker_.run([=] { *desktopId = notify(notification, *desktopId, desktopEntry); },
                {this, [=, this] {
                     shown_[notification.id] = {*desktopId, notification.extra};
                 }});
}

void DesktopNotifier::actionInvoked(uint desktopId)
{
    // The service announces every application's notifications.
    const auto found = std::ranges::find(shown_, desktopId, [](const auto& entry) { return entry.second.desktopId; });
    if (found != shown_.end())
        runTurn([&] { onOpened_(Value(found->second.extra)); });
}

void DesktopNotifier::notificationClosed(uint desktopId)
{
    // With the entry gone, the next show() of this notification starts from 0 and replaces
    // nothing.
    std::erase_if(shown_, [&](const auto& entry) { return entry.second.desktopId == desktopId; });
}

} // namespace orvanta
