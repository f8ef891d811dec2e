#pragma once

#include "platform/events/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/values/Value.h"

namespace orvanta {

class URLSaver;

/// One item of the media viewer. It sends the URLSaverEvents of its download, which carry only the progress:
/// the results are in its fields.
class ImageFile : public EventDispatcher {
public:
    static constexpr int TYPE_FLAT = 1;
    static constexpr int TYPE_PANORAMA = 2;
    static constexpr int TYPE_SPHERE = 3;
    static constexpr int TYPE_VIDEO = 4;
    static constexpr int TYPE_PDF = 5;
    static constexpr int TYPE_BINARY = 6;

    explicit ImageFile(QString Target = {}, QString Title = {}, int Type = 0, bool StoreOffline = true);

    /// The source's address; after a download, the URL of the local copy.
    QString target;
    QString title;
    int type;
    /// Download before showing. A PDF file always is.
    bool storeOffline;
    /// Null until a download completes.
    Bytes targetBytes;
    /// How many bytes its download may bring; a larger file ends in TOO_LARGE.
    qint64 sizeLimit;

    /// Starts after `timeOut` milliseconds, or at once. An item that has its copy completes as soon as it starts.
    void download(qint64 timeOut = 0);
    /// Drops a pending start and the running transfer, in silence.
    void cansel();
    /// Also removes the copy from the download cache.
    void deleteFile();

    /// Every kind but PDF and binary files.
    bool isPicture() const { return type != TYPE_PDF && type != TYPE_BINARY; }
    /// The name to save it under.
    QString fullTitle() const;

private:
    void start();

    QString onlineTarget_;
    QString offlineTarget_;
    std::shared_ptr<URLSaver> saver_;
    Timer pendingStart_;
};

using ImageFiles = std::vector<std::shared_ptr<ImageFile>>;

} // namespace orvanta
