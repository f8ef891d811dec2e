/*
 * Loads a picture, over HTTP or through the loader, decodes it and lets the subclass arrange it in
 * a zoomable holder. The decoded picture is kept, so a resize rebuilds the holder without loading
 * again.
 */
#include "media/darkBox/PicturePanes.h"

#include "base/BitmapEffects.h"
#include "media/darkBox/SphereView.h"
#include "media/myMultiTouch/zoomer2.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fit.h"
#include "platform/display/Stage.h"

namespace orvanta {

void PicturePane::setUp(const QRectF& newSize)
{
    // Compared before the base class overwrites rect. A mere move keeps the holder and its zoom.
    const bool resized = newSize.size() != rect.size();
    DefaultImage::setUp(newSize);
    if (resized)
        rebuild();
}

void PicturePane::hide()
{
    DefaultImage::hide();
    transfer_.cancel();
    loader_.close();
    // Nothing shows it again, and a hidden picture would still follow the fingers.
    picture_.reset();
    removeAllChildren();
}

void PicturePane::show(const QString& target)
{
    // Stops an earlier load first, so that its picture cannot arrive in place of this one.
    hide();
    DefaultImage::show(target);
    if (target.startsWith("http", Qt::CaseInsensitive))
        transfer_.get(QUrl(target), {this, &PicturePane::onDownloaded});
    else
        loader_.load(target, {this, &PicturePane::onDecoded});
}

void PicturePane::onDownloaded(const HttpResult& result)
{
    loader_.loadBytes(result.body, {this, &PicturePane::onDecoded});
}

void PicturePane::onDecoded(const SharedBitmapData& picture)
{
    picture_ = picture;
    rebuild();
}

void PicturePane::rebuild()
{
    removeAllChildren();
    // Either half may come first: rebuild runs on a resize and again after decoding, and waits for
    // both.
    if (!picture_ || rect.isEmpty())
        return;
    Clip* holder = add<Clip>();
    arrange(*holder, picture_);
    zoomer2::zoomAct(holder, rect);
}

void FlatImage::arrange(Clip& holder, const SharedBitmapData& picture)
{
    fitInto(*holder.add<Bitmap>(picture), rect);
}

void PanoramaImage::arrange(Clip& holder, const SharedBitmapData& picture)
{
    Clip* strip = holder.add<Clip>();
    strip->add<Bitmap>(picture)->setScale(rect.height() / picture->height());
    // A strip 2000 wide in an 800 area may move from -1200 to 0; a strip 500 wide, from 0 to 300.
    // normalized() turns the negative width round, and the zero height prevents vertical movement.
    const QRectF range = QRectF(0, 0, rect.width() - strip->width(), 0).normalized();
    strip->on(MouseEvent::MOUSE_DOWN, strip, [strip, range] { strip->startDrag(range); });
    // On the stage, because the pointer may be released outside the strip.
    Stage::instance().on(MouseEvent::MOUSE_UP, strip, &Clip::stopDrag);
}

void SphereImage::arrange(Clip& holder, const SharedBitmapData& picture)
{
    // An 800 by 550 area gets a map of 3200 by 1600, the two-to-one shape that SphereView expects.
    const double width = 4 * std::max(rect.width(), rect.height());
    const SharedBitmapData stretched = BitmapEffects::changeSize(*picture, width, width / 2, false);
    // It is laid on the sphere's outside, and seen from within.
    const QImage mirrored = stretched->image().convertToFormat(QImage::Format_RGB32).mirrored(true, false);
    // A tall or wide area would leave its corners outside the sphere.
    holder.add<SphereView>(BitmapData::fromImage(mirrored), rect.size())->setPosition(rect.center());
}

} // namespace orvanta
