#include "platform/display/Canvas.h"

#include "platform/values/Numbers.h"

#include <algorithm>

namespace orvanta {

QPainter& Canvas::prepared(const QTransform& toPixels) const
{
    // Each change of the painter's state costs it work, and most objects are painted in the state of the one before.
    if (const QTransform wanted = toPixels * pixelsToPainter; painter->worldTransform() != wanted)
        painter->setTransform(wanted);
    if (painter->opacity() != opacity)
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

void Canvas::fillUncovered(const QRect& pixels, const QBrush& brush) const
{
    QPainter& painter = inPixels();
    if (!occlusion) {
        painter.fillRect(pixels, brush);
        return;
    }
    for (const QRect& rect : occlusion->uncovered(pixels))
        painter.fillRect(rect, brush);
}

QRegion Occlusion::uncovered(const QRect& area) const
{
    QRegion left(area);
    const auto later = std::ranges::upper_bound(opaque_, counted_, {}, &Cover::order);
    for (auto cover = later; cover != opaque_.end() && !left.isEmpty(); ++cover) {
        if (cover->pixels.intersects(area))
            left -= cover->pixels;
    }
    return left;
}

void Occlusion::endOfObject(int object)
{
    if (ends_.size() <= std::size_t(object))
        ends_.resize(std::size_t(object) + 1);
    ends_[std::size_t(object)] = counted_;
}

bool Occlusion::hides(int object, const QRect& pixels) const
{
    if (std::size_t(object) >= ends_.size())
        return false;
    const auto later = std::ranges::upper_bound(opaque_, ends_[std::size_t(object)], {}, &Cover::order);
    return std::any_of(later, opaque_.end(), [&](const Cover& cover) { return cover.pixels.contains(pixels); });
}

QRectF snappedToPixels(const QRectF& rect)
{
    // A box keeps its edges on the pixels nearest to them, so that boxes side by side meet. A thin bar, a rule above
    // all, keeps the thickness that its size gives it wherever it lies, so that rules of one weight look alike; a
    // hairline keeps one pixel.
    constexpr double thinPixels = 3;
    const auto side = [](double from, double to) {
        const double length = to - from;
        const double least = length > 0.2 ? 1.0 : 0.0;
        return std::max(length < thinPixels ? roundHalfUp(length) : roundHalfUp(to) - roundHalfUp(from), least);
    };
    return {roundHalfUp(rect.left()), roundHalfUp(rect.top()), side(rect.left(), rect.right()),
            side(rect.top(), rect.bottom())};
}

} // namespace orvanta
