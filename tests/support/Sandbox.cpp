#include "support/Sandbox.h"

#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Launcher.h"
#include "platform/events/Clock.h"
#include "platform/media/Camera.h"
#include "platform/media/SoundChannel.h"

#include <ctime>

namespace orvanta::test {

Sandbox::Sandbox(int& argc, char** argv)
{
    // An earlier run of a test shares the home folder of the process that started it.
    if (!qEnvironmentVariableIsSet("ORVANTA_TEST_RUN")) {
        home_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/orvanta-test-XXXXXX");
        qputenv("ORVANTA_HOME", home_->path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", home_->path().toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("ORVANTA_TEST_BUS", "disabled:").toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("no_proxy", "127.0.0.1,localhost");
        setTimeZone("Asia/Tehran");
    }
    Application::prepare();
    application_ = std::make_unique<QApplication>(argc, argv);

    Clock::runInVirtualTime(QDateTime({2026, 12, 26}, {10, 0}));
    Device::setProfile({"linux desktop", {1920, 1080}, 96});
    Device::seedRandom(1);
    Camera::simulate({});
    SoundMixer::usesDevice = false;
    Launcher::setOpener([](const QUrl& url) {
        openedUrls().push_back(url);
        return true;
    });
}

Sandbox::~Sandbox()
{
    Application::shutDown();
    // No event loop runs any more, so objects left to deleteLater() go here, while the application
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Sandbox::setTimeZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    // Makes the C library take up the new TZ at once.
    tzset();
}

std::vector<QUrl>& Sandbox::openedUrls()
{
    static std::vector<QUrl> urls;
    return urls;
}

} // namespace orvanta::test
