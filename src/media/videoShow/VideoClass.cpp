/*
 * Shows a video in a web view or on its own stream, chosen by whether the address or the given
 * extension mentions mp4. On the stream's route, reports come back through `client_`, wired in
 * init(); the metadata then fit the surface into the area and announce the video as loaded. Each
 * load unloads first, so the two routes do not run side by side.
 */
#include "media/videoShow/VideoClass.h"

#include "base/netManager/URLSaver.h"
#include "platform/device/Log.h"
#include "platform/display/Fit.h"
#include "platform/views/WebView.h"

namespace orvanta {

namespace {

// A local file that exists becomes an encoded file URL, so "my film.mp4" ends in "my%20film.mp4".
// If no file is found, the address is traced and goes on unchanged.
QString resolved(const QString& address)
{
    if (!VideoPage::isLocal(address))
        return address;
    if (const QString path = URLSaver::localPath(address); QFileInfo(path).isFile())
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    trace("****The video location may be wrong : " + address);
    return address;
}

} // namespace

void VideoClass::init()
{
    client_.OnMetaData = {this, &VideoClass::onMetaData};
    client_.OnPlayStatus = {this, &VideoClass::onPlayStatus};
    client_.listenTo(*stream_);
    stream_->on(VideoStream::STREAM_ERROR, this, [this] { dispatch(VideoEvents(VideoEvents::VIDEO_NOT_FOUND)); });
    addChild(videoObject);
    on(Event::REMOVED_FROM_STAGE, this, &VideoClass::unLoad);
}

void VideoClass::loadThiwVideo(const QString& videoURL, bool autoPlay, double Width, double Height,
                               const OptionalText& videoExtention, bool useOnHMLTag)
{
    unLoad();
    size_ = {std::isnan(Width) ? size_.width() : Width, std::isnan(Height) ? size_.height() : Height};
    if (videoURL.contains(".mp4", Qt::CaseInsensitive) || (videoExtention && videoExtention->contains("mp4")))
        return showInWebView(resolved(videoURL), useOnHMLTag);
    playing_ = autoPlay;
    stream_->play(resolved(videoURL));
}

void VideoClass::unLoad()
{
    stream_->close();
    videoObject->clear();
    page_.reset();
}

double VideoClass::seek() const
{
    // The check also keeps the division away from a duration of 0.
    return isLoaded() ? std::clamp(stream_->time() / stream_->info().duration, 0.0, 1.0) : 0;
}

void VideoClass::setSeek(double share)
{
    // Half of a 45 s video is 22.5 s, which seeks to 22.
    if (isLoaded())
        stream_->seek(std::floor(std::clamp(share, 0.0, 1.0) * stream_->info().duration));
}

void VideoClass::showInWebView(const QString& videoURL, bool insidePage)
{
    drawArea();
    page_ = make<VideoPage>(this);
    if (insidePage)
        page_->view().loadString(VideoPage::markupFor(videoURL, VideoPage::Ground::Plain));
    else
        page_->view().loadURL(videoURL);
}

void VideoClass::drawArea()
{
    graphics().clear();
    graphics().fillRect({QPointF(), size_}, Qt::transparent);
}

void VideoClass::onMetaData()
{
    // The stream was started even without autoplay. It is held only now, because setPlaying()
    // leaves the stream alone until the duration is known.
    if (!playing_)
        pause();
    if (!size_.isEmpty()) {
        drawArea();
        fitInto(*videoObject, {QPointF(), size_});
    }
    dispatch(VideoEvents(VideoEvents::VIDEO_LOADED));
    dispatch(VideoEvents(VideoEvents::VIDEO_STATUS_CHANGED, playing_));
}

void VideoClass::onPlayStatus()
{
    // Rewinding before the pause leaves the video at its start, ready for play().
    setSeek(0);
    pause();
}

void VideoClass::setPlaying(bool playing)
{
    if (isLoaded()) {
        playing ? stream_->resume() : stream_->pause();
        playing_ = playing;
    }
    // Sent even with nothing loaded; the event then carries the state as it was.
    dispatch(VideoEvents(VideoEvents::VIDEO_STATUS_CHANGED, playing_));
}

} // namespace orvanta
