/*
 * Passes addresses to a replaceable opener, by default the desktop's, after checking their scheme
 * against a list; files go to the same opener without that check.
 */
#include "platform/device/Launcher.h"

#include "platform/device/Log.h"

#include <QDesktopServices>
#include <QStringList>

namespace orvanta {

namespace {

std::function<bool(const QUrl&)> currentOpener = QDesktopServices::openUrl;

bool open(const QString& address, const QStringList& furtherSchemes)
{
    const QStringList webAndStore{"http", "https", "market", "itms", "itms-apps"};
    const QUrl url(address.trimmed());
    // QUrl lower-cases the scheme, so "HTTPS:" passes too. An address without a scheme is refused,
    // as the empty text is not in the list.
    if (url.isValid() && (webAndStore + furtherSchemes).contains(url.scheme()))
        return currentOpener(url);
    trace("Refused to open an address of the scheme \"" + url.scheme() + '"');
    return false;
}

} // namespace

bool Launcher::openLink(const QString& address)
{
    return open(address, {"mailto", "tel"});
}

bool Launcher::openWebOrStore(const QString& address)
{
    return open(address, {});
}

bool Launcher::openFile(const QString& path)
{
    return currentOpener(QUrl::fromLocalFile(path));
}

void Launcher::setOpener(std::function<bool(const QUrl&)> opener)
{
    currentOpener = std::move(opener);
}

} // namespace orvanta
