/*
 * Fetches an update document and calls one of two callbacks, depending on whether the app's
 * version is still high enough. A readable answer is stored first and then read back, so a failed
 * transfer falls back on the stored text along the same path. The texts for the user travel
 * through the static fields of VersionController, which are filled before the outdated callback
 * runs.
 */
#include "appManager/VersionController.h"

#include "base/DevicePrefrence.h"
#include "base/dates/TimeToString.h"
#include "content/Xml.h"
#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/net/HttpTransfer.h"
#include "platform/storage/LocalStore.h"
#include "platform/values/Numbers.h"

namespace orvanta {

namespace {

// The fixed width makes the second part compare by value: 1.10 becomes 1.00010 and 1.9 becomes
// 1.00009, whereas the bare decimals would put 1.10 below 1.9.
constexpr int minorVersionDigits = 5;

/// "1.2.3" as "1.00002".
QString reduced(const QString& version)
{
    const QStringList parts = version.split(u'.');
    return parts.size() < 2 ? version : parts[0] + u'.' + TimeToString::numToString(parts[1], minorVersionDigits);
}

/// Nothing for a malformed text. One without any markup counts as a document without elements.
std::optional<QDomDocument> parse(const QString& text)
{
    QDomDocument document;
    // setContent() fails on text without markup, so such text skips it. An empty store thus gives
    // an empty document, which decide() lets pass.
    if (text.contains(u'<') && !document.setContent(text))
        return {};
    return document;
}

class Check : public Object {
public:
    void start(const Callback<>& onUsable, const Callback<>& onOutdated, const QString& url, const QString& version)
    {
        onUsable_ = onUsable;
        onOutdated_ = onOutdated;
        appVersion_ = version;
        Application::events().on(Application::EXITING, this, &Check::cancel);
        transfer_.get(QUrl(url), {this, &Check::receive});
    }

private:
    void cancel() { transfer_.cancel(); }

    void receive(const HttpResult& result)
    {
        LocalStore& store = LocalStore::open("versionControll");
        if (result.ok) {
            const QString text = QString::fromUtf8(result.body);
            // Tested before storing, so that a malformed answer cannot overwrite the last readable
            // one.
            if (!parse(text)) {
                trace("The update document is malformed");
                return onUsable_();
            }
            store.set("version", text);
            store.flush();
        }
        decide(parse(store.get("version").toText()).value_or(QDomDocument()));
    }

    void decide(const QDomDocument& document)
    {
        const QDomElement root = document.documentElement();
        if (root.isNull() || VersionController::isUsable(appVersion_, Xml::childText(root, "id")))
            return onUsable_();
        VersionController::appStoreURL = Xml::childText(root, DevicePrefrence::isIOS() ? "url_ios" : "url_android");
        VersionController::hintText = Xml::childText(root, "text");
        onOutdated_();
    }

    Callback<> onUsable_;
    Callback<> onOutdated_;
    QString appVersion_;
    HttpTransfer transfer_;
};

} // namespace

void VersionController::controllVersion(const Callback<>& onUsable, const Callback<>& onOutdated,
                                        const QString& documentUrl, const QString& appVersion)
{
    // Static because the answer arrives after this function has returned; the callbacks and the
    // transfer must last until then.
    static Check check;
    check.start(onUsable, onOutdated, documentUrl, appVersion);
}

bool VersionController::isUsable(const QString& appVersion, const QString& serverVersion)
{
    const QString own = reduced(appVersion);
    const QString newest = reduced(serverVersion);
    return own == newest || textToNumber(own) >= textToNumber(newest);
}

} // namespace orvanta
