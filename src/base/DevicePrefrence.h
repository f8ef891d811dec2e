#pragma once

#include "platform/events/Callback.h"

#include <QDomDocument>

namespace orvanta {

/// What the system asks about the device and the installed application.
class DevicePrefrence {
public:
    /// The least screen size of a tablet, in inches.
    static inline double tabletMinimomWidth = 5;
    static inline double tabletMinimomHeight = 4;

    /// Decided at the first call.
    static bool isTablet();
    static bool isItPC();
    static bool isAndroid();
    static bool isIOS();
    static void itIsNotIOS();

    /// Without the attributes of its root element, so that the children have no namespace.
    static const QDomDocument& appDescriptor();
    /// The descriptor as one text without the blanks between its elements, for searching.
    static QString appDescriptorText();
    static QString appID();
    static QString appName();
    static QString appVersion();
    static QString publisherID();
    static bool isFullScreen();

    /// Sends the user to the application's store page. Only the iOS store's flow calls back.
    static void rankThisApp(const Callback<>& onCanseled = {}, const Callback<>& onRedirected = {});
    static bool isRankedBefor();
    static void openDeveloperPageForIOS();
};

} // namespace orvanta
