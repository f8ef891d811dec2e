/*
 * Drives one video stream from a handful of named artwork clips. A static call hands the path to
 * the newest player, and setup() then replaces both the stream and its surface; the controls stay
 * hidden until the metadata arrive. On entering a frame, the knob either follows the stream's time
 * or, during a drag, follows the pointer and seeks the stream. The button frames double as state:
 * the toggles read the frame now shown to decide what to do next.
 */
#include "media/videoPlayer/myVideoPlayer.h"

#include "base/netManager/URLSaver.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/display/Fit.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

constexpr int pausedFrame = 1;
constexpr int playingFrame = 2;
constexpr int soundFrame = 1;
constexpr int mutedFrame = 2;
/// This close to the end, play starts again from the beginning.
constexpr double replaySeconds = 2;

// Held weakly, so it does not keep a player alive; the static calls test it before use.
Weak<myVideoPlayer> current;

} // namespace

void myVideoPlayer::init()
{
    current = this;
    backGround_ = &part<Clip>("back_mc");
    playButton_ = &part<Clip>("play_mc");
    soundButton_ = &part<Clip>("sound_mc");
    track_ = &part<Clip>("seek_line_mc");
    knob_ = &part<Clip>("seek_mc");
    playButton_->gotoAndStop(pausedFrame);
    soundButton_->gotoAndStop(soundFrame);
    showControls(false);

    for (Clip* handle : {knob_, track_})
        handle->on(MouseEvent::MOUSE_DOWN, this, [this] { dragging_ = true; });
    for (Clip* button : {playButton_, backGround_})
        button->on(MouseEvent::MOUSE_DOWN, this, &myVideoPlayer::togglePlay);
    soundButton_->on(MouseEvent::MOUSE_DOWN, this, &myVideoPlayer::toggleSound);
    // Heard on the stage, because the pointer may have left the knob or the track by the time it
    // is released.
    Stage::instance().on(MouseEvent::MOUSE_UP, this, [this] { dragging_ = false; });
    on(Event::ENTER_FRAME, this, [this] { dragging_ ? followPointer() : followStream(); });
    on(Event::REMOVED_FROM_STAGE, this, &myVideoPlayer::closeStream);
}

void myVideoPlayer::playeMyVideo(const QString& target)
{
    if (!current)
        return;
    current->path_ = URLSaver::localPath(target);
    if (QFileInfo(current->path_).isFile())
        current->setup();
    else
        trace("VIDEO IS NOT EXISTED!!");
}

void myVideoPlayer::close()
{
    if (current)
        current->closeStream();
}

void myVideoPlayer::setup()
{
    // Resets `duration_` too, so the length of the last video is not applied to the next one
    // before its metadata come.
    closeStream();
    removeChild(surface_.get());
    surface_ = make<VideoSurface>();
    surface_->on(MouseEvent::MOUSE_DOWN, this, &myVideoPlayer::togglePlay);
    // It is seen once the metadata have given it its size.
    surface_->setVisible(false);
    addChild(surface_);

    stream_ = make<VideoStream>(surface_.get());
    stream_->on(VideoStream::META_DATA, this, [this] { onMetaData(stream_->info()); });
    stream_->on(VideoStream::PLAY_COMPLETE, this, &myVideoPlayer::onPlayStatus);
    stream_->on(VideoStream::STREAM_ERROR, this, &myVideoPlayer::onPlayStatus);
    if (!path_.isEmpty()) {
        Device::keepsAwake = true;
        stream_->play(path_);
    }
}

void myVideoPlayer::onMetaData(const VideoInfo& info)
{
    duration_ = info.duration;
    if (surface_) {
        fitInto(*surface_, backGround_->boundsInParent());
        surface_->setVisible(true);
    }
    showControls(true);
    playButton_->gotoAndStop(playingFrame);
    soundButton_->gotoAndStop(soundFrame);
    followStream();
}

void myVideoPlayer::onPlayStatus()
{
    setPlaying(false);
}

void myVideoPlayer::showControls(bool shown)
{
    for (Clip* control : {playButton_, soundButton_, track_, knob_})
        control->setVisible(shown);
}

void myVideoPlayer::closeStream()
{
    // Only a player that had a stream lets the device sleep again, so a repeated call changes
    // nothing.
    if (std::exchange(stream_, nullptr))
        Device::keepsAwake = false;
    duration_ = 0;
}

void myVideoPlayer::followStream()
{
    // On a track at x = 100 and 400 wide, 30 s of 120 s puts the knob at 200. The cap keeps it on
    // the track if the time runs past the duration.
    if (stream_ && duration_ > 0)
        knob_->setX(track_->x() + track_->width() * std::min(stream_->time() / duration_, 1.0));
}

void myVideoPlayer::followPointer()
{
    const double x = std::clamp(mouseX(), track_->x(), track_->x() + track_->width());
    // An unmoved pointer ends here, which spares the stream a new seek on every frame of a drag.
    if (!stream_ || duration_ == 0 || x == knob_->x())
        return;
    knob_->setX(x);
    // On that same track, x = 300 seeks to 60 s. The far end would give 120 s and is held at 119,
    // a second short of the end.
    stream_->seek(std::floor(std::min((x - track_->x()) / track_->width() * duration_, duration_ - 1)));
}

void myVideoPlayer::togglePlay()
{
    setPlaying(playButton_->currentFrame() == pausedFrame);
}

void myVideoPlayer::setPlaying(bool playing)
{
    if (!stream_)
        return;
    // In a 60 s video, play at 58.5 s starts over, while play at 57 s goes on from there.
    if (playing && stream_->time() > duration_ - replaySeconds)
        stream_->seek(0);
    playing ? stream_->resume() : stream_->pause();
    Device::keepsAwake = playing;
    playButton_->gotoAndStop(playing ? playingFrame : pausedFrame);
}

void myVideoPlayer::toggleSound()
{
    if (!stream_)
        return;
    const bool mute = soundButton_->currentFrame() == soundFrame;
    stream_->setVolume(mute ? 0 : 1);
    soundButton_->gotoAndStop(mute ? mutedFrame : soundFrame);
}

} // namespace orvanta
