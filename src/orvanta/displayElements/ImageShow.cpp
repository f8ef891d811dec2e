/*
 * Decodes bytes into a picture, fits it into a masked rectangle and makes it zoomable there. The
 * rectangle must be set before a picture arrives, as it is fitted only then.
 */
#include "orvanta/displayElements/ImageShow.h"

#include "media/myMultiTouch/zoomer2.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fit.h"

namespace orvanta {

void ImageShow::init()
{
    holder_ = add<Clip>();
    window_ = add<Shape>();
    holder_->setMask(share(window_));
}

void ImageShow::setUp(const QRectF& mySize)
{
    area_ = {QPointF(), mySize.size()};
    window_->graphics().clear();
    window_->graphics().fillRect(area_, Qt::black);
}

void ImageShow::loadImage(const QByteArray& bytes)
{
    loader_.loadBytes(bytes, {this, &ImageShow::show});
}

void ImageShow::show(const SharedBitmapData& picture)
{
    if (!picture)
        return;
    // The holder outlives its pictures, so the former one's zoom would carry over to the next.
    zoomer2::resetZoom(holder_);
    holder_->removeAllChildren();
    holder_->graphics().clear();
    holder_->graphics().fillRect(area_, Qt::transparent);
    fitInto(*holder_->add<Bitmap>(picture), area_);
    zoomer2::zoomAct(holder_, area_);
}

} // namespace orvanta
