#pragma once

#include <QUrl>

#include <functional>

namespace orvanta {

/// Hands addresses and files to other programs. Each call is false when it refused or failed.
class Launcher {
public:
    /// For addresses from the server or from markup: web, mail, telephone and store schemes only.
    static bool openLink(const QString& address);
    /// For addresses that open without a tap: web and store schemes only.
    static bool openWebOrStore(const QString& address);
    /// For a file that the application itself has saved.
    static bool openFile(const QString& path);

    /// Replaces the desktop as the receiver.
    static void setOpener(std::function<bool(const QUrl&)> opener);
};

} // namespace orvanta
