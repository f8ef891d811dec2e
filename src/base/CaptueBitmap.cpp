#include "base/CaptueBitmap.h"

#include "base/Obj.h"

namespace orvanta {

namespace {

constexpr double maxStripPixels = 4000;

/// A strip is named after its field and its number, which cannot tell strip 1 of "title2" from strip 21 of "title".
/// The strip therefore also knows its field.
class Strip : public Bitmap {
public:
    Strip(const DisplayObject& field, int number) : fieldName(field.name())
    {
        setName("addedImage_havetoremove_" + fieldName + QString::number(number));
    }

    const QString fieldName;
};

/// Shows the source from `origin` on, in a bitmap of `pixels`.
void drawInto(Bitmap& bitmap, const DisplayObject& source, QPointF origin, QSizeF pixels, double resolution,
              bool transparent = true)
{
    const auto data = BitmapData::create(pixels.width(), pixels.height(), transparent);
    data->draw(source, QTransform::fromScale(resolution, resolution).translate(-origin.x(), -origin.y()));
    bitmap.setBitmapData(data);
    bitmap.setScale(1 / resolution);
}

} // namespace

Bitmap* CaptueBitmap::captureBigTextFields(TextField* CapturableArea, double resolution)
{
    TextField& field = *CapturableArea;
    Container& container = *field.parent();
    const auto mask = container.mask();
    container.setMask(nullptr);
    deleteCapturedBigText(&field);

    std::vector<std::shared_ptr<Strip>> strips;
    double top = 0;
    do {
        const double height = std::max(1.0, std::ceil(std::min(field.height() - top, maxStripPixels / resolution)));
        const auto& strip = strips.emplace_back(make<Strip>(field, int(strips.size()) + 1));
        strip->setPosition({field.x(), field.y() + top});
        drawInto(*strip, container, strip->position(), QSizeF(field.width(), height) * resolution, resolution);
        // Short lines and the slack below the text leave much of a strip clear.
        strip->trim();
        top += std::max(1, truncated(height * resolution)) / resolution;
    } while (top < field.height());

    for (const auto& strip : strips)
        container.addChild(strip);
    container.setMask(mask);
    field.setVisible(false);
    return strips.back().get();
}

void CaptueBitmap::deleteCapturedBigText(DisplayObject* displayedObject)
{
    if (const Container* container = displayedObject->parent()) {
        for (const auto& child : Container::Children(container->children())) {
            if (auto* strip = dynamic_cast<Strip*>(child.get()); strip && strip->fieldName == displayedObject->name())
                Obj::remove(strip);
        }
    }
    displayedObject->setVisible(true);
}

std::shared_ptr<Bitmap> CaptueBitmap::capture(const DisplayObject* target, double resolution)
{
    auto bitmap = make<Bitmap>();
    drawInto(*bitmap, *target, {}, QSizeF(target->width(), target->height()) * resolution, resolution);
    return bitmap;
}

std::shared_ptr<Bitmap> CaptueBitmap::capture2(const DisplayObject* target, double resolution)
{
    auto bitmap = make<Bitmap>();
    drawInto(*bitmap, *target, target->localBounds().topLeft(), QSizeF(target->width(), target->height()) * resolution,
             resolution, false);
    bitmap->setPosition(target->boundsInParent().topLeft());
    return bitmap;
}

std::shared_ptr<Bitmap> CaptueBitmap::capture3(const DisplayObject* target, double resolution, double moreWidth)
{
    const QRectF bounds = target->localBounds();
    auto bitmap = make<Bitmap>();
    drawInto(*bitmap, *target, bounds.topLeft(), bounds.size() * resolution + QSizeF(moreWidth, moreWidth), resolution);
    return bitmap;
}

} // namespace orvanta
