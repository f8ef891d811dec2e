/*
 * Keeps the latest frame and draws it unscaled; a new frame invalidates the bounds, since they
 * follow its size.
 */
#include "platform/media/VideoSurface.h"

#include "platform/display/Canvas.h"

namespace orvanta {

void VideoSurface::setFrame(const QImage& frame)
{
    frame_ = frame;
    invalidateBounds();
}

void VideoSurface::paintContent(const Canvas& canvas) const
{
    QPainter& painter = canvas.inLocalUnits();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, frame_);
}

} // namespace orvanta
