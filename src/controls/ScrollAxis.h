#pragma once

#include "platform/display/Graphics.h"

#include <array>

namespace orvanta {

/// One direction of a scroller: where the content stands, how it moves, and the bar that shows it.
/// Lengths are in the units of the target's parent, speeds in those units per tick.
class ScrollAxis {
public:
    /// Flings start above this speed, and the bar fades out below it.
    static constexpr double minAvailableScroll = 20;

    struct Layout {
        Qt::Orientation orientation;
        QRectF mask;
        double contentLength = 0;
        bool movable = false;
        /// The content's length follows the target's.
        bool free = false;
        /// The content extends back from its position, and rests against the mask's far edge.
        bool reverted = false;
        /// 0 for no snapping.
        double snapStep = 0;
    };

    explicit ScrollAxis(const Layout& layout);

    bool movable() const { return layout_.movable; }
    bool isFree() const { return layout_.free; }
    bool overflows() const { return movable() && layout_.contentLength > maskLength(); }
    /// False while the content is pulled past an end.
    bool isInRange() const;
    double along(QPointF point) const { return isHorizontal() ? point.x() : point.y(); }
    double maskStart() const { return along(layout_.mask.topLeft()); }
    /// The position of content that has not been scrolled.
    double restPosition() const { return maskStart() + (layout_.reverted ? maskLength() : 0); }
    const std::shared_ptr<Shape>& bar() const { return bar_; }

    void setContentLength(double length);
    void fadeBarIn();
    void releaseSnap() { snapping_ = false; }
    /// One tick without a finger: friction, spring-back and snapping change the velocity.
    void coast();
    /// Applies the velocity, and moves the bar along.
    void advance();
    /// Whether a tick without a finger, with content of that length, would leave the axis and its bar as they are.
    bool restsWith(double contentLength) const;
    /// All that a tick may change; a tick that changes none of it leaves the axis at rest.
    std::array<double, 6> motion() const
    {
        return {position, velocity, bar_->alpha(), snapVelocity_, double(snapping_), layout_.contentLength};
    }

    double position = 0;
    double velocity = 0;

private:
    bool isHorizontal() const { return layout_.orientation == Qt::Horizontal; }
    double maskLength() const { return isHorizontal() ? layout_.mask.width() : layout_.mask.height(); }
    double direction() const { return layout_.reverted ? -1 : 1; }
    /// 0 at rest, falling to farthestOffset() as the content is scrolled to its end.
    double offset() const { return (position - restPosition()) * direction(); }
    double farthestOffset() const { return maskLength() - layout_.contentLength; }
    void springTo(double edgeOffset);
    void snap();
    void drawBar();
    void placeBar();
    QPointF barPlace() const;

    Layout layout_;
    std::shared_ptr<Shape> bar_ = make<Shape>();
    double barTravel_ = 0;
    double snapVelocity_ = 0;
    bool snapping_ = false;
};

} // namespace orvanta
