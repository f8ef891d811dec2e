/*
 * Fetches an item's source through a URLSaver and points target at the local copy once it arrives.
 * The source and the copy are remembered separately, so a repeated download reuses the copy and
 * deleteFile can go back to the source.
 */
#include "media/darkBox/ImageFile.h"

#include "base/netManager/URLSaver.h"

namespace orvanta {

ImageFile::ImageFile(QString Target, QString Title, int Type, bool StoreOffline)
    : target(std::move(Target)),
      title(std::move(Title)),
      type(Type),
      storeOffline(StoreOffline || Type == TYPE_PDF),
      sizeLimit(URLSaver::pictureLimit())
{
}

void ImageFile::download(qint64 timeOut)
{
    // After a download the target names the copy, which is no source.
    if (offlineTarget_.isEmpty() || target != offlineTarget_)
        onlineTarget_ = target;
    // A new call replaces a start that is still waiting.
    pendingStart_.stop();
    if (timeOut > 0)
        pendingStart_.start(timeOut, {this, &ImageFile::start});
    else
        start();
}

void ImageFile::start()
{
    if (onlineTarget_.isEmpty())
        return;
    // Completes synchronously, without a transfer.
    if (!offlineTarget_.isEmpty()) {
        target = offlineTarget_;
        dispatch(URLSaverEvent(URLSaverEvent::LOAD_COMPLETE, 1));
        return;
    }

    cansel();
    // The local pointer keeps this saver alive through load() even if a listener replaces saver_.
    const auto saver = saver_ = make<URLSaver>();
    saver->setLimit(sizeLimit);
    for (const EventType passed : {URLSaverEvent::LOADING, URLSaverEvent::NO_INTERNET, URLSaverEvent::TOO_LARGE})
        saver->on(passed, this,
                  [=, this](const URLSaverEvent& event) { dispatch(URLSaverEvent(passed, event.precent)); });
    saver->on(URLSaverEvent::LOAD_COMPLETE, this, [this](const URLSaverEvent& event) {
        targetBytes = event.loadedBytes;
        // Without a copy, target stays at the source and the next download fetches it again.
        if (!event.offlineTarget.isEmpty())
            target = offlineTarget_ = event.offlineTarget;
        dispatch(URLSaverEvent(URLSaverEvent::LOAD_COMPLETE, 1));
    });
    saver->load(onlineTarget_, {}, type == TYPE_PDF ? OptionalText(".pdf") : std::nullopt);
}

void ImageFile::cansel()
{
    pendingStart_.stop();
    if (saver_)
        saver_->cansel();
}

void ImageFile::deleteFile()
{
    cansel();
    if (onlineTarget_.isEmpty())
        return;
    URLSaver::deletFileIfExists(onlineTarget_);
    // A target that was assigned after the download is kept; only one still naming the removed
    // copy returns to the source.
    if (target == std::exchange(offlineTarget_, {}))
        target = onlineTarget_;
}

QString ImageFile::fullTitle() const
{
    // The source is preferred to target, which may name the cached copy. An untitled picture whose
    // source ends in photos/cat becomes cat.jpg.
    const QString name = title.isEmpty() ? (onlineTarget_.isEmpty() ? target : onlineTarget_).section(u'/', -1) : title;
    return isPicture() && !name.endsWith(".jpg") ? name + ".jpg" : name;
}

} // namespace orvanta
