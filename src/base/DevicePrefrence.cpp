/*
 * Answers questions about the device from its profile, and about the application from its
 * descriptor, and leads the user to the store page. The system checks all search the operating
 * system's name through systemIs(). Rating ends in openRatingPage(), which also records the visit
 * that isRankedBefor() looks for; on iOS the numeric store id is needed first, and is looked up
 * once over the network and then kept in a local store.
 */
#include "base/DevicePrefrence.h"

#include "base/dataManager/GlobalStorage.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Launcher.h"
#include "platform/device/Settings.h"
#include "platform/net/HttpTransfer.h"
#include "platform/storage/LocalStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace orvanta {

namespace {

constexpr auto rankedKey = "ranked_id_2";

// Once set by itIsNotIOS(), it stays set for the rest of the run and overrides the system's name.
bool neverIOS = false;

bool systemIs(QStringView part)
{
    return Device::profile().operatingSystem.contains(part, Qt::CaseInsensitive);
}

// An element that is absent gives an empty text, since a null QDomElement has no text.
QString descriptorEntry(const QString& name)
{
    return DevicePrefrence::appDescriptor().documentElement().firstChildElement(name).text().trimmed();
}

LocalStore& storeIds()
{
    return LocalStore::open("myIdCode");
}

// Opening the page is what gets recorded; whether the user rated there is not known here.
void openRatingPage(const QString& address)
{
    Launcher::openWebOrStore(address);
    GlobalStorage::save(rankedKey, true);
}

// The store must already hold "id". `onRedirected` runs before the page opens.
void openIOSRatingPage(const Callback<>& onRedirected)
{
    onRedirected();
    openRatingPage(Settings::text("store.iosPage") + storeIds().get("id").toText());
}

void lookUpIOSId(const Callback<>& onCanseled, const Callback<>& onRedirected)
{
    // Static, because the answer arrives after this function has returned.
    static HttpTransfer lookup;
    QUrl url(Settings::text("store.iosLookup"));
    url.setQuery(QUrlQuery{{"bundleId", DevicePrefrence::appID()}});
    lookup.get(url, {wholeRun(), [=](const HttpResult& result) {
                         const QJsonDocument answer = QJsonDocument::fromJson(result.body);
                         // Indexing a missing value gives another undefined one, so a body that is
                         // not JSON or has no results ends in `onCanseled` below.
                         const QJsonValue id = answer["results"][0]["trackId"];
                         if (answer["resultCount"].toInt() == 0 || !id.isDouble()) {
                             onCanseled();
                             return;
                         }
                         storeIds().set("id", id.toDouble());
                         storeIds().flush();
                         openIOSRatingPage(onRedirected);
                     }});
}

} // namespace

bool DevicePrefrence::isTablet()
{
    // For example, 1024 by 768 at 160 dpi is 6.4 by 4.8 inches, a tablet; 1280 by 720 at 320 dpi
    // is 4 by 2.25, not one. Changing the minimums after the first call has no effect.
    static const bool tablet = [] {
        const QSizeF inches = QSizeF(Device::profile().screenResolution) / Device::profile().screenDpi;
        return inches.width() >= tabletMinimomWidth && inches.height() >= tabletMinimomHeight;
    }();
    return tablet;
}

bool DevicePrefrence::isItPC()
{
    return systemIs(u"desktop") || systemIs(u"win") || systemIs(u"mac");
}

bool DevicePrefrence::isAndroid()
{
    // A name holding both "linux" and "desktop" is left to isItPC().
    return systemIs(u"lin") && !systemIs(u"desktop");
}

bool DevicePrefrence::isIOS()
{
    return !neverIOS && systemIs(u"iph");
}

void DevicePrefrence::itIsNotIOS()
{
    neverIOS = true;
}

const QDomDocument& DevicePrefrence::appDescriptor()
{
    static const QDomDocument descriptor = [] {
        QDomDocument document;
        document.setContent(Application::descriptor());
        QDomElement root = document.documentElement();
        // The attribute map shrinks with each removal, so item 0 is the next one until none is
        // left.
        while (root.hasAttributes())
            root.removeAttribute(root.attributes().item(0).nodeName());
        return document;
    }();
    return descriptor;
}

QString DevicePrefrence::appDescriptorText()
{
    return appDescriptor().toString(-1);
}

QString DevicePrefrence::appID()
{
    return Application::id();
}

QString DevicePrefrence::appName()
{
    return descriptorEntry("name");
}

QString DevicePrefrence::appVersion()
{
    return descriptorEntry("versionNumber");
}

QString DevicePrefrence::publisherID()
{
    return Application::publisherId();
}

bool DevicePrefrence::isFullScreen()
{
    // Matches this exact spelling anywhere in the descriptor; blanks around "true" would make it
    // fail.
    return appDescriptorText().contains("<fullScreen>true</fullScreen>");
}

// Outside iOS neither callback runs. On iOS a stored id skips the lookup, so `onCanseled` can come
// only from lookUpIOSId().
void DevicePrefrence::rankThisApp(const Callback<>& onCanseled, const Callback<>& onRedirected)
{
    if (!isIOS())
        openRatingPage(Settings::text("store.androidPage") + Settings::text("store.androidIdPrefix") + appID());
    else if (storeIds().contains("id"))
        openIOSRatingPage(onRedirected);
    else
        lookUpIOSId(onCanseled, onRedirected);
}

bool DevicePrefrence::isRankedBefor()
{
    return !GlobalStorage::load(rankedKey).isNull();
}

void DevicePrefrence::openDeveloperPageForIOS()
{
    if (isIOS())
        Launcher::openWebOrStore(Settings::text("store.iosMakerPage"));
}

} // namespace orvanta
