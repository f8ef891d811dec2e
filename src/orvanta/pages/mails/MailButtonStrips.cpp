/*
 * Draws a button strip at the screen's resolution and wraps the kept pixels in a new Bitmap on
 * each call.
 */
#include "orvanta/pages/mails/MailButtonStrips.h"

#include "base/SharpPicture.h"
#include "platform/display/Stage.h"

namespace orvanta {

std::shared_ptr<Bitmap> MailButtonStrip::exportBitmap()
{
    const double resolution = Stage::instance().pixelsPerUnit();
    // resolution_ starts at 0, so the first call draws.
    if (std::exchange(resolution_, resolution) != resolution)
        pixels_ = sharpPicture(*this, {width(), height()})->bitmapData();
    auto picture = make<Bitmap>(pixels_);
    picture->setScale(1 / resolution);
    return picture;
}

} // namespace orvanta
