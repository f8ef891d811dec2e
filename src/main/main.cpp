#include "main/Registration.h"
#include "platform/artwork/Artwork.h"
#include "platform/device/Application.h"
#include "platform/display/Window.h"
#include "platform/storage/Files.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>

using namespace orvanta;

namespace {

constexpr QSize preferredWindowSize{720, 960};

QSize windowSize(const QString& option)
{
    const QSize given(option.section(u'x', 0, 0).toInt(), option.section(u'x', 1).toInt());
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.9;
    return given.isEmpty() ? preferredWindowSize.scaled(preferredWindowSize.boundedTo(room), Qt::KeepAspectRatio)
                           : given;
}

} // namespace

int main(int argc, char** argv)
{
    Artwork::readInBackground();
    Application::prepare();
    const QApplication application(argc, argv);

    const QCommandLineOption size("size", "The size of the window.", "WIDTHxHEIGHT");
    const QCommandLineOption symbol("symbol", "Shows one symbol of the artwork instead.", "name", "OrvantaMain");
    const QCommandLineOption firstFrame("quit-after-first-frame", "Prints a line and ends once a frame is painted.");
    QCommandLineParser options;
    options.setApplicationDescription("The client of the office-automation server.");
    options.addHelpOption();
    options.addOptions({size, symbol, firstFrame});
    options.process(application);

    Window window(windowSize(options.value(size)));
    if (!options.isSet(size))
        window.rememberPlace();
    window.setWindowTitle("اروانتا");
    // Named as what it is, the icon is read without asking every image plug-in whether it is theirs.
    window.setWindowIcon(QPixmap::fromImage(QImage(Files::inApplication("Data/icons/orvanta.png"), "PNG")));
    if (options.isSet(firstFrame)) {
        window.setPaintObserver([] {
            std::puts("painted");
            std::fflush(stdout);
            Application::exit();
        });
    }

    int status = EXIT_FAILURE;
    try {
        registerAllClasses();
        Clock::runInRealTime();
        Stage::instance().createRoot(options.value(symbol));
        window.show();
        status = QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Orvanta cannot start: %s\n", error.what());
    }
    Application::shutDown();
    return status;
}
