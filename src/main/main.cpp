#include "content/Contents.h"
#include "content/Xml.h"
#include "main/Registration.h"
#include "platform/artwork/Artwork.h"
#include "platform/device/Application.h"
#include "platform/display/Window.h"
#include "platform/events/Ahead.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <future>
#include <optional>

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

/// Read as the PNG that it is: a reader left to guess would first load every image plug-in to ask if it is theirs.
QImage readIcon(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

int main(int argc, char** argv)
{
    Artwork::readInBackground();
    readFontConfigurationInBackground();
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
    // The window outlives the shut-down, which still takes the native views off it.
    std::optional<Window> window;
    int status = EXIT_FAILURE;
    try {
        // What the root and the first frame read is read beside the main thread while it builds them.
        Application::prepareInBackground();
        Xml::loadInBackground({Contents::langFile, Contents::dataFile, Contents::configFile});
        std::future<QImage> icon = startAhead([] { return readIcon(Files::inApplication("Data/icons/orvanta.png")); });

        window.emplace(windowSize(options.value(size)));
        if (!options.isSet(size))
            window->rememberPlace();
        window->setWindowTitle("اروانتا");
        if (options.isSet(firstFrame)) {
            window->setPaintObserver([] {
                std::puts("painted");
                std::fflush(stdout);
                Application::exit();
            });
        }

        registerAllClasses();
        Clock::runInRealTime();
        // Shown first, so that the window system maps the window while the root is built; nothing is painted before
        // the first turn, by when the root is there. The icon is read beside all that.
        window->show();
        Stage::instance().createRoot(options.value(symbol));
        window->setWindowIcon(QPixmap::fromImage(icon.get()));
        status = QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Orvanta cannot start: %s\n", error.what());
    }
    Application::shutDown();
    return status;
}
