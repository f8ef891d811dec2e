#include "base/SharpPicture.h"

#include "platform/display/Stage.h"

namespace orvanta {

std::shared_ptr<Bitmap> sharpPicture(const DisplayObject& source, QSizeF size)
{
    const double resolution = Stage::instance().pixelsPerUnit();
    const auto pixels =
        BitmapData::create(roundHalfUp(size.width() * resolution), roundHalfUp(size.height() * resolution), false);
    pixels->draw(source, QTransform::fromScale(resolution, resolution));
    auto picture = make<Bitmap>(pixels);
    picture->setScale(1 / resolution);
    return picture;
}

} // namespace orvanta
