/*
 * Wraps the plug-in's player and turns its callbacks into events. Each play() starts with a fresh
 * player, which is given the remembered volume and the callbacks before it plays. Frames go to the
 * surface, and the first of them together with the duration, in whichever order they come, lets
 * META_DATA out once. The ended flag marks that the player ran to its end, and resuming or seeking
 * clears it.
 */
#include "platform/media/VideoStream.h"

#include "platform/events/Turn.h"
#include "platform/net/Address.h"

namespace orvanta {

VideoStream::VideoStream(VideoSurface* surface) : surface_(surface) {}

VideoStream::~VideoStream() = default;

void VideoStream::play(const QString& address)
{
    close();
    const MediaPlugin* media = MediaPlugin::get();
    if (!media) {
        send(STREAM_ERROR);
        return;
    }
    player_ = media->player();
    setVolume(volume_);
    connectPlayer();
    player_->play(addressToUrl(address));
}

void VideoStream::connectPlayer()
{
    player_->onFrame = [this](const QImage& frame) { showFrame(frame); };
    player_->onDuration = [this] { announceInfo(); };
    player_->onError = [this] { send(STREAM_ERROR); };
    player_->onEnd = [this] {
        // Only the first end counts until resume(), seek() or close() clears the flag.
        if (!std::exchange(ended_, true))
            send(PLAY_COMPLETE);
    };
}

void VideoStream::close()
{
    player_.reset();
    info_ = {};
    ended_ = false;
}

void VideoStream::pause()
{
    if (player_ && !ended_)
        player_->pause();
}

void VideoStream::resume()
{
    if (!player_)
        return;
    ended_ = false;
    player_->resume();
}

void VideoStream::seek(double seconds)
{
    if (!player_)
        return;
    // At the end the player has stopped, and a stopped player starts from the beginning.
    if (std::exchange(ended_, false))
        player_->pause();
    // 2.5 seconds become 2500 ms, and a negative time becomes 0.
    player_->setPositionMs(toInt32(std::max(0.0, seconds) * 1000));
    send(SEEK_POINT);
}

double VideoStream::time() const
{
    return ended_ ? info_.duration : player_ ? double(player_->positionMs()) / 1000 : 0;
}

double VideoStream::loadedShare() const
{
    if (!player_ || info_.duration == 0)
        return 0;
    return player_->isLocal() ? 1 : player_->bufferProgress();
}

void VideoStream::setVolume(double volume)
{
    volume_ = volume;
    if (player_)
        player_->setVolume(volume);
}

void VideoStream::showFrame(const QImage& frame)
{
    if (surface_)
        surface_->setFrame(frame);
    info_.width = frame.width();
    info_.height = frame.height();
    // Frames that queued up behind a slow turn are skipped, once one has shown.
    player_->takesEveryFrame = info_.width == 0;
    announceInfo();
}

void VideoStream::announceInfo()
{
    // A duration already set means META_DATA has gone out; otherwise both a frame and a length are
    // needed.
    if (info_.duration > 0 || info_.width == 0 || player_->durationMs() <= 0)
        return;
    info_.duration = double(player_->durationMs()) / 1000;
    send(META_DATA);
}

void VideoStream::send(EventType type)
{
    runTurn([&] {
        // A listener may let go of the stream, which must outlive the dispatch.
        keepForTurn(weak_from_this().lock());
        dispatch(type);
    });
}

} // namespace orvanta
