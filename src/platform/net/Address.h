#pragma once

#include <QDir>
#include <QUrl>

namespace orvanta {

/// Reads an address that is either a URL or an absolute path.
inline QUrl addressToUrl(const QString& address)
{
    return QDir::isAbsolutePath(address) ? QUrl::fromLocalFile(address) : QUrl(address);
}

} // namespace orvanta
