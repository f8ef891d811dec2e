/*
 * Sends a video down one of two paths. On Android a local address becomes a black area that opens
 * the system's player when pressed; otherwise a page is built around the address and loaded in a
 * web view. A load unloads its predecessor first, and so does leaving the stage.
 */
#include "media/videoShow/StageVideo.h"

#include "base/DevicePrefrence.h"
#include "base/netManager/URLSaver.h"
#include "platform/device/Launcher.h"
#include "platform/views/WebView.h"

namespace orvanta {

void StageVideo::init()
{
    on(Event::REMOVED_FROM_STAGE, this, &StageVideo::unLoad);
}

void StageVideo::loadThiwVideo(const QString& videoURL, bool, double Width, double Height, const OptionalText&)
{
    unLoad();
    address_ = videoURL;
    // NaN keeps that side as the constructor or an earlier load left it.
    size_ = {std::isnan(Width) ? size_.width() : Width, std::isnan(Height) ? size_.height() : Height};
    const bool forSystemPlayer = VideoPage::isLocal(videoURL) && DevicePrefrence::isAndroid();
    graphics().clear();
    graphics().fillRect({QPointF(), size_}, forSystemPlayer ? Qt::black : Qt::transparent);
    setButtonMode(forSystemPlayer);
    if (forSystemPlayer)
        return on(MouseEvent::MOUSE_DOWN, this, &StageVideo::openInSystemPlayer);

    page_ = make<VideoPage>(this);
    page_->view().loadString(VideoPage::markupFor(videoURL, VideoPage::Ground::Black));
}

void StageVideo::unLoad()
{
    // Otherwise a web video loaded after a local one would still open the system's player on a
    // press.
    off(MouseEvent::MOUSE_DOWN, this, &StageVideo::openInSystemPlayer);
    page_.reset();
}

void StageVideo::openInSystemPlayer()
{
    Launcher::openFile(URLSaver::localPath(address_));
}

} // namespace orvanta
