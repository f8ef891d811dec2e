#pragma once

#include "platform/media/MediaPlugin.h"
#include "platform/media/VideoSurface.h"

namespace orvanta {

struct VideoInfo {
    double width = 0;
    double height = 0;
    /// In seconds.
    double duration = 0;
};

/// Plays one video, with its sound, onto a surface. It runs in real time, whatever the clock does.
class VideoStream : public EventDispatcher {
public:
    /// The first frame is on the surface, and info() is known.
    static constexpr EventType META_DATA = "metaData";
    static constexpr EventType SEEK_POINT = "seekPoint";
    static constexpr EventType PLAY_COMPLETE = "playComplete";
    static constexpr EventType STREAM_ERROR = "streamError";

    explicit VideoStream(VideoSurface* surface);
    ~VideoStream() override;

    /// A URL or an absolute path.
    void play(const QString& address);
    /// The others do nothing while no video is open.
    void close();
    void pause();
    void resume();
    void seek(double seconds);

    const VideoInfo& info() const { return info_; }
    /// In seconds.
    double time() const;
    /// From 0 to 1.
    double loadedShare() const;
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    void connectPlayer();
    void showFrame(const QImage& frame);
    void announceInfo();
    void send(EventType type);

    Weak<VideoSurface> surface_;
    std::unique_ptr<VideoPlayer> player_;
    VideoInfo info_;
    double volume_ = 1;
    bool ended_ = false;
};

} // namespace orvanta
