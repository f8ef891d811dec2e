/*
 * Keeps the state of the running program and announces its changes through one shared dispatcher.
 * Preparations started ahead leave their futures in a list, which shutDown() empties before it
 * takes down the display, tells listeners and writes the stores. Events are sent inside a turn of
 * their own.
 */
#include "platform/device/Application.h"

#include "platform/display/Stage.h"
#include "platform/events/Ahead.h"
#include "platform/events/Clock.h"
#include "platform/events/Turn.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SqlConnection.h"
#include "platform/text/Fonts.h"

#include <QDomDocument>
#include <QGuiApplication>

#include <future>

namespace orvanta {

namespace {

bool inBackground = false;

std::vector<std::future<void>>& preparations()
{
    static std::vector<std::future<void>> futures;
    return futures;
}

QString descriptorEntry(const QString& name)
{
    QDomDocument document;
    // The descriptor is parsed anew on each call. If it cannot be read, its text is empty and so
    // is the entry.
    document.setContent(Application::descriptor());
    return document.documentElement().firstChildElement(name).text().trimmed();
}

} // namespace

EventDispatcher& Application::events()
{
    static EventDispatcher dispatcher;
    return dispatcher;
}

QString Application::descriptor()
{
    return QString::fromUtf8(Files::read(Files::inApplication("Data/descriptor.xml")).value_or(QByteArray()));
}

QString Application::id()
{
    return descriptorEntry("id");
}

QString Application::publisherId()
{
    return descriptorEntry("publisherID");
}

bool Application::isInBackground()
{
    return inBackground;
}

void Application::setInBackground(bool background)
{
    // Only a real change sends an event, and the flag already has its new value when listeners
    // run.
    if (std::exchange(inBackground, background) != background)
        runTurn([&] { events().dispatch(background ? DEACTIVATE : ACTIVATE); });
}

void Application::prepare()
{
    QCoreApplication::setApplicationName("orvanta");
    QGuiApplication::setDesktopFileName("org.orvanta.Orvanta");
}

void Application::prepareInBackground()
{
    for (void (*prepare)() : {&prepareQtFonts, &SqlConnection::loadDriver})
        preparations().push_back(startAhead(prepare));
}

// Memory is freed as its owners let go; there is no collector to run.
void Application::collectGarbage() {}

void Application::exit(int status)
{
    QCoreApplication::exit(status);
}

void Application::shutDown()
{
    // A preparation that found no thread of its own was never needed, and is not done now either.
    for (std::future<void>& preparation : std::exchange(preparations(), {})) {
        // The zero wait only asks for the state. Calling wait() on a deferred future would run its
        // function on this thread.
        if (preparation.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
            preparation.wait();
    }
    runTurn([] { Stage::instance().removeAllChildren(); });
    runTurn([] { events().dispatch(EXITING); });
    runTurn(Clock::stop);
    // Comes last, so that what the EXITING listeners put into a store is still written.
    LocalStore::flushAll();
}

} // namespace orvanta
