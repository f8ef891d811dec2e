#pragma once

#include "media/videoShow/VideoPage.h"
#include "platform/values/Value.h"

namespace orvanta {

/// Shows a video in a web view. On Android a local file goes to the system's player instead, on a press.
class StageVideo : public Clip {
public:
    explicit StageVideo(double Width = 0, double Height = 0) : size_(Width, Height) {}

    /// The page's own controls start the video, so `autoPlay` and `videoExtention` have no effect.
    void loadThiwVideo(const QString& videoURL, bool autoPlay = true, double Width = NaN, double Height = NaN,
                       const OptionalText& videoExtention = {});
    void unLoad();

protected:
    void init() override;

private:
    void openInSystemPlayer();

    QSizeF size_;
    QString address_;
    std::shared_ptr<VideoPage> page_;
};

} // namespace orvanta
