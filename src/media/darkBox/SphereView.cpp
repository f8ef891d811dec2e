/*
 * Draws a sphere from within by working out, for each pixel of a square image, which point of the
 * map it sees. Dragging changes yaw and pitch and empties the cached image, and the next paint
 * projects it again, coarsely while pressed and sharply after release.
 */
#include "media/darkBox/SphereView.h"

#include "platform/display/Stage.h"

#include <numbers>

namespace orvanta {

namespace {

using std::numbers::pi;

/// The pixels across the projection: few while the sphere is being turned, so that it keeps up.
constexpr int turningSide = 480;
// Caps the work, which grows with the square of the side.
constexpr int largestSide = 1600;

} // namespace

void SphereView::init()
{
    on(MouseEvent::MOUSE_DOWN, this, [this] { grip_ = mousePosition(); });
    Stage::instance().on(MouseEvent::MOUSE_MOVE, this, &SphereView::turn);
    Stage::instance().on(MouseEvent::MOUSE_UP, this, [this] {
        grip_.reset();
        invalidatePaint();
    });
}

double SphereView::radius() const
{
    // A 3200 wide map gives about 509. That covers an 800 by 550 area, whose half diagonal is 485,
    // but an 800 by 800 one raises the radius to 566.
    return std::max(map_->width() / (2 * pi), std::hypot(covered_.width(), covered_.height()) / 2);
}

QRectF SphereView::contentBounds() const
{
    return {-radius(), -radius(), 2 * radius(), 2 * radius()};
}

bool SphereView::contentContains(QPointF point) const
{
    return std::hypot(point.x(), point.y()) <= radius();
}

void SphereView::turn()
{
    if (!grip_)
        return;
    // Distance over radius is an angle in radians: 50 units on a radius of 500 turn it by 0.1.
    const QPointF angles = (mousePosition() - *grip_) / radius();
    grip_ = mousePosition();
    // Staying within half a turn either way is what lets projected() keep its map column positive
    // with a fixed offset.
    yaw_ = std::remainder(yaw_ - angles.x(), 2 * pi);
    pitch_ = std::clamp(pitch_ - angles.y(), -pi / 2, pi / 2);
    view_ = {};
    invalidatePaint();
}

void SphereView::paintContent(const Canvas& canvas) const
{
    const int sharp = std::clamp(truncated(canvas.transform.mapRect(contentBounds()).width()), 1, largestSide);
    // A cached image that is wide enough is reused, so a press alone projects nothing. After a
    // drag, release raises the wanted side and the coarse image is replaced.
    if (const int side = grip_ ? std::min(sharp, turningSide) : sharp; view_.width() < side)
        view_ = projected(side);
    QPainter& painter = canvas.inLocalUnits();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(contentBounds(), view_);
}

QImage SphereView::projected(int side) const
{
    QImage view(side, side, QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::transparent);
    const QImage& map = map_->image();
    const double cosine = std::cos(pitch_);
    const double sine = std::sin(pitch_);
    for (int row = 0; row < side; ++row) {
        auto* out = reinterpret_cast<QRgb*>(view.scanLine(row));
        // Samples pixel centres from -1 to 1: with a side of 4, the rows lie at -0.75, -0.25, 0.25
        // and 0.75.
        const double y = (2.0 * row + 1) / side - 1;
        for (int column = 0; column < side; ++column) {
            const double x = (2.0 * column + 1) / side - 1;
            if (x * x + y * y > 1)
                continue;
            const double z = std::sqrt(1 - (x * x + y * y));
            // Rounding can push the sum just past 1, where asin gives NaN.
            const double latitude = std::asin(std::clamp(y * cosine + z * sine, -1.0, 1.0));
            const double longitude = std::atan2(x, z * cosine - y * sine) + yaw_;
            // From within, the map runs from right to left. Two whole turns keep the column positive.
            const int u = int((2.5 - longitude / (2 * pi)) * map.width()) % map.width();
            // Latitude pi/2 would give the row just below the map. Unturned, the middle pixel
            // reads column 1600 and row 800 of a 3200 by 1600 map.
            const int v = std::min(int((0.5 + latitude / pi) * map.height()), map.height() - 1);
            out[column] = reinterpret_cast<const QRgb*>(map.constScanLine(v))[u];
        }
    }
    return view;
}

} // namespace orvanta
