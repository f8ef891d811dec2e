#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace orvanta {

/// Shows the latest frame of a video or a camera, one pixel to the unit, smoothed.
class VideoSurface : public InteractiveObject {
public:
    const QImage& frame() const { return frame_; }
    void setFrame(const QImage& frame);
    void clear() { setFrame({}); }

protected:
    QRectF contentBounds() const override { return frame_.rect(); }
    void paintContent(const Canvas& canvas) const override;

private:
    QImage frame_;
};

} // namespace orvanta
