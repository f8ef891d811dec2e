#include "platform/media/VideoStream.h"

#include "platform/events/Turn.h"
#include "platform/net/Address.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace orvanta {

struct VideoStream::Player {
    QVideoSink sink;
    std::optional<QAudioOutput> audio;
    QMediaPlayer media;
    /// Receives the signals, queued: a listener may close the stream, which the player must not be in the middle of.
    QObject receiver;
};

VideoStream::VideoStream(VideoSurface* surface) : surface_(surface) {}

VideoStream::~VideoStream() = default;

void VideoStream::play(const QString& address)
{
    close();
    player_ = std::make_unique<Player>();
    // A player whose sound has nowhere to go would not show the picture either.
    if (!QMediaDevices::audioOutputs().isEmpty())
        player_->media.setAudioOutput(&player_->audio.emplace());
    player_->media.setVideoSink(&player_->sink);
    setVolume(volume_);
    connectPlayer();
    player_->media.setSource(addressToUrl(address));
    player_->media.play();
}

void VideoStream::connectPlayer()
{
    const auto connect = [this](auto* sender, auto signal, auto handler) {
        QObject::connect(sender, signal, &player_->receiver, handler, Qt::QueuedConnection);
    };
    connect(&player_->sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
        // Frames that queued up behind a slow turn are skipped.
        if (frame.isValid() && (frame == player_->sink.videoFrame() || info_.width == 0))
            showFrame(frame.toImage());
    });
    connect(&player_->media, &QMediaPlayer::durationChanged, [this] { announceInfo(); });
    connect(&player_->media, &QMediaPlayer::errorOccurred, [this] { send(STREAM_ERROR); });
    connect(&player_->media, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && !std::exchange(ended_, true))
            send(PLAY_COMPLETE);
    });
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
        player_->media.pause();
}

void VideoStream::resume()
{
    if (!player_)
        return;
    ended_ = false;
    player_->media.play();
}

void VideoStream::seek(double seconds)
{
    if (!player_)
        return;
    // At the end the player has stopped, and a stopped player starts from the beginning.
    if (std::exchange(ended_, false))
        player_->media.pause();
    player_->media.setPosition(toInt32(std::max(0.0, seconds) * 1000));
    send(SEEK_POINT);
}

double VideoStream::time() const
{
    return ended_ ? info_.duration : player_ ? double(player_->media.position()) / 1000 : 0;
}

double VideoStream::loadedShare() const
{
    if (!player_ || info_.duration == 0)
        return 0;
    return player_->media.source().isLocalFile() ? 1 : player_->media.bufferProgress();
}

void VideoStream::setVolume(double volume)
{
    volume_ = volume;
    if (player_ && player_->audio)
        player_->audio->setVolume(float(volume));
}

void VideoStream::showFrame(const QImage& frame)
{
    if (surface_)
        surface_->setFrame(frame);
    info_.width = frame.width();
    info_.height = frame.height();
    announceInfo();
}

void VideoStream::announceInfo()
{
    if (info_.duration > 0 || info_.width == 0 || player_->media.duration() <= 0)
        return;
    info_.duration = double(player_->media.duration()) / 1000;
    send(META_DATA);
}

void VideoStream::send(EventType type)
{
    runTurn([&] {
        keepForTurn(weak_from_this().lock());
        dispatch(type);
    });
}

} // namespace orvanta
