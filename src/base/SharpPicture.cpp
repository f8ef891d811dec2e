/*
 * Draws the subtree enlarged by the screen's pixels per unit, then scales the finished picture
 * back down by the same factor.
 */
#include "base/SharpPicture.h"

#include "platform/display/Stage.h"

namespace orvanta {

std::shared_ptr<Bitmap> sharpPicture(const DisplayObject& source, QSizeF size)
{
    const double resolution = Stage::instance().pixelsPerUnit();
    // At 2 pixels per unit, a width of 10.3 gives 21 pixels, shown 10.5 units wide.
    const auto pixels = BitmapData::capture(
        source, QSize(int(roundHalfUp(size.width() * resolution)), int(roundHalfUp(size.height() * resolution))),
        QTransform::fromScale(resolution, resolution));
    auto picture = make<Bitmap>(pixels);
    picture->setScale(1 / resolution);
    return picture;
}

} // namespace orvanta
