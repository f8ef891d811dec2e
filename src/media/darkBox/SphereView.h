#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace orvanta {

/// The far half of a sphere, seen from within and centred on the origin. Its map is twice as wide as it is high
/// (longitude across, latitude down), and as wide as the equator is long, unless the sphere must be larger to cover
/// an area centred on it to its corners. Dragging turns it.
class SphereView : public InteractiveObject {
public:
    explicit SphereView(SharedBitmapData map, QSizeF covered = {}) : map_(std::move(map)), covered_(covered) {}

    const BitmapData& map() const { return *map_; }

protected:
    void init() override;
    QRectF contentBounds() const override;
    bool contentContains(QPointF point) const override;
    void paintContent(const Canvas& canvas) const override;

private:
    double radius() const;
    void turn();
    QImage projected(int side) const;

    SharedBitmapData map_;
    QSizeF covered_;
    /// In radians.
    double yaw_ = 0;
    double pitch_ = 0;
    /// Where the pointer was last seen, while it is pressed.
    std::optional<QPointF> grip_;
    mutable QImage view_;
};

} // namespace orvanta
