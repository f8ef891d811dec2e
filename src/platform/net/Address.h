#pragma once

#include <QDir>
#include <QUrl>

namespace orvanta {

/// Reads an address that is either a URL or an absolute path.
inline QUrl addressToUrl(const QString& address)
{
    return QDir::isAbsolutePath(address) ? QUrl::fromLocalFile(address) : QUrl(address);
}

/// A path that a server gave, on that server: its scheme, host and port, below any path of its own. Whatever the path
/// holds ("@", "//", a scheme), it names a path there and can lead nowhere else.
QUrl onServer(const QUrl& server, const QString& path);

} // namespace orvanta
