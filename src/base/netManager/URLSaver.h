#pragma once

#include "base/netManager/URLSaverEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpTransfer.h"

namespace orvanta {

/// One request to the download-once cache: it serves the local copy of an address, fetching it first when there is
/// none. A failed download is tried again every 10 s, in silence. A download streams into its file and may bring a
/// limited number of bytes: one that brings more is given up, its file left as it was, and reported as TOO_LARGE.
///
/// A saver made with make() keeps itself while it downloads, and between attempts as long as somebody listens.
class URLSaver : public EventDispatcher {
public:
    static constexpr qint64 reloadTime = 10'000;

    /// With `justReturnOfflineURL` the completion carries the copy's address but not its bytes.
    explicit URLSaver(bool justReturnOfflineURL = false) : justOfflineURL_(justReturnOfflineURL)
    {
        setLimit(pictureLimit());
    }

    /// Replaces the running request. True when a copy is being served, in which case a path-only saver has completed
    /// already. A copy saved before `myAcceptableDate` is served too, then refreshed and served again.
    /// An address that does not begin with "http" may name a local file; see localPath().
    /// `extention` includes its dot. Every copy is kept in the private folder, documents too.
    bool load(const QString& url, std::optional<QDateTime> myAcceptableDate = {}, OptionalText extention = {},
              OptionalText fileName = {});
    /// Stops in silence.
    void cansel();
    /// How many bytes the next download may bring: pictureLimit() until it is set.
    void setLimit(qint64 bytes);
    /// For a portrait, a thumbnail or the logo: the setting "download.pictureLimitMegabytes", 4 without it.
    static qint64 pictureLimit();

    /// Drops the copy of an address; false when there is none.
    static bool deletFileIfExists(const QString& fileURL);
    /// Also moves the copies that earlier versions kept outside the private folder into it.
    static void deleteDatasOlderThan(const QDateTime& date);
    /// Sets the acceptable date of loads that name none.
    static void activateDateControll(const QDateTime& noOlder);
    /// The path that a file URL, an absolute path or a path inside the application folder stands for.
    static QString localPath(const QString& address);

    QString onlineURL;
    OptionalText offlineURL;
    OptionalText fileExtention;
    OptionalText fileNameOnStorage;

private:
    void download();
    void reportProgress(qint64 received, qint64 total);
    void onDownloaded(const HttpResult& result, const QString& path);
    void onRefused();
    void onFailure();
    void serve();
    void onRead(const std::optional<QByteArray>& content);
    void complete(const Bytes& content);
    Object* beginFileWork();
    void keepAlive(bool keep);

    bool justOfflineURL_;
    bool localSource_ = false;
    /// The download only renews a copy that has been served.
    bool refreshing_ = false;
    HttpTransfer transfer_;
    Timer retry_;
    /// Owns the answer to the read or write that is under way.
    std::unique_ptr<Object> fileWork_;
};

} // namespace orvanta
