#pragma once

#include "platform/display/Clip.h"
#include "platform/media/VideoStream.h"

namespace orvanta {

/// Plays a local video file, with a seek bar and buttons for play and sound.
/// The static operations act on the player that was made last.
class myVideoPlayer : public Clip {
public:
    /// A file's URL, an absolute path, or a path inside the application folder.
    static void playeMyVideo(const QString& target);
    static void close();

    /// Opens a new stream on the target.
    void setup();
    /// Null before setup().
    const VideoStream* stream() const { return stream_.get(); }

    void onMetaData(const VideoInfo& info);
    void onPlayStatus();
    void onXMPData() {}

protected:
    void init() override;

private:
    void showControls(bool shown);
    void closeStream();
    void followStream();
    void followPointer();
    void togglePlay();
    void setPlaying(bool playing);
    void toggleSound();

    Clip* backGround_ = nullptr;
    Clip* playButton_ = nullptr;
    Clip* soundButton_ = nullptr;
    Clip* track_ = nullptr;
    Clip* knob_ = nullptr;

    QString path_;
    std::shared_ptr<VideoSurface> surface_;
    std::shared_ptr<VideoStream> stream_;
    /// In seconds; 0 until the metadata have come.
    double duration_ = 0;
    bool dragging_ = false;
};

} // namespace orvanta
