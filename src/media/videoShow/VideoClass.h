#pragma once

#include "media/videoShow/VideoClient.h"
#include "media/videoShow/VideoEvents.h"
#include "media/videoShow/VideoPage.h"
#include "platform/media/VideoStream.h"

namespace orvanta {

/// Shows an MP4 video in a web view, and plays any other itself, without controls. Sends VideoEvents.
class VideoClass : public Clip {
public:
    explicit VideoClass(double Width = 0, double Height = 0) : size_(Width, Height) {}

    /// Without `useOnHMLTag` the web view is given an MP4's address itself, in place of a page around it.
    void loadThiwVideo(const QString& videoURL, bool autoPlay = true, double Width = NaN, double Height = NaN,
                       const OptionalText& videoExtention = {}, bool useOnHMLTag = true);
    void unLoad();

    /// These act on the video, not on the clip's frames.
    void play() { setPlaying(true); }
    void pause() { setPlaying(false); }
    bool statusPlay() const { return playing_; }
    /// The share of the video that has been played. Setting it goes to a whole second.
    double seek() const;
    void setSeek(double share);

    bool isLoaded() const { return stream_->info().duration != 0; }
    /// From 0 to 1.
    double loadedStreamPercent() const { return stream_->loadedShare(); }

    const std::shared_ptr<VideoSurface> videoObject = make<VideoSurface>();

protected:
    void init() override;

private:
    void showInWebView(const QString& videoURL, bool insidePage);
    void drawArea();
    void onMetaData();
    void onPlayStatus();
    void setPlaying(bool playing);

    QSizeF size_;
    bool playing_ = false;
    const std::shared_ptr<VideoStream> stream_ = make<VideoStream>(videoObject.get());
    VideoClient client_;
    std::shared_ptr<VideoPage> page_;
};

} // namespace orvanta
