#include "platform/display/Canvas.h"

#include "platform/values/Numbers.h"

namespace orvanta {

QPainter& Canvas::prepared(const QTransform& toPixels) const
{
    painter->setTransform(toPixels * pixelsToPainter);
    painter->setOpacity(opacity);
    return *painter;
}

void Canvas::noteText(const QString& text, bool visualOrder, const QRectF& localArea) const
{
    if (!texts || text.isEmpty())
        return;
    if (const QRectF area = transform.mapRect(localArea) & clip; !area.isEmpty())
        texts->push_back({text, visualOrder, area});
}

QRectF snappedToPixels(const QRectF& rect)
{
    // A hairline keeps one pixel.
    const auto side = [](double from, double to) {
        return std::max(roundHalfUp(to) - roundHalfUp(from), to - from > 0.2 ? 1.0 : 0.0);
    };
    return {roundHalfUp(rect.left()), roundHalfUp(rect.top()), side(rect.left(), rect.right()),
            side(rect.top(), rect.bottom())};
}

} // namespace orvanta
