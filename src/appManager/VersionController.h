#pragma once

#include "platform/events/Callback.h"

#include <QString>

namespace orvanta {

/// Asks the update server whether this version may still be used. Its own failures never block: an unreadable answer
/// lets the version pass, and without an answer the last readable one decides.
class VersionController {
public:
    /// Both are set before `onOutdated` is called.
    static inline QString hintText;
    static inline QString appStoreURL;

    /// One of the two is called later. A new check replaces one that is running.
    static void controllVersion(const Callback<>& onUsable, const Callback<>& onOutdated, const QString& documentUrl,
                                const QString& appVersion);

    /// Compares the first two parts only. A version that is no number is outdated unless the two are equal.
    static bool isUsable(const QString& appVersion, const QString& serverVersion);
};

} // namespace orvanta
