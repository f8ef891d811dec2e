#pragma once

#include "platform/events/EventDispatcher.h"

#include <QString>

namespace orvanta {

/// The running program as the operating system sees it.
class Application {
public:
    /// The window came back from being minimised or hidden.
    static constexpr EventType ACTIVATE = "activate";
    /// The window was minimised or hidden.
    static constexpr EventType DEACTIVATE = "deactivate";
    /// The last chance to write anything, and to let go of Qt objects that a static holds.
    static constexpr EventType EXITING = "exiting";

    /// Sends the three events above and every KeyboardEvent.
    static EventDispatcher& events();

    /// The text of Data/descriptor.xml.
    static QString descriptor();
    /// The descriptor's id.
    static QString id();
    static QString publisherId();

    static bool isInBackground();
    static void setInBackground(bool inBackground);

    /// Sets the Qt attributes that must precede the QApplication.
    static void prepare();
    /// Loads what the first frame and the first page need, on threads of their own, while the main thread builds
    /// them: Qt's font database and the database driver. Once the QApplication exists; shutDown() waits for them.
    static void prepareInBackground();
    /// Asks the event loop to end.
    static void exit(int status = 0);
    /// What the screens ask of a runtime with a collector; here it does nothing.
    static void collectGarbage();
    /// Sends EXITING, takes the display tree down and writes the stores. Called once, while Qt is still up.
    static void shutDown();
};

} // namespace orvanta
