#pragma once

#include "platform/events/EventDispatcher.h"

namespace orvanta {

/// How far one of the platform's own views is scrolled: follows a drag, glides on after a fling and eases the wheel.
/// Sends Event::CHANGE whenever it moves.
class ScrollOffset : public EventDispatcher {
public:
    /// What one notch of the wheel scrolls, in stage units.
    static constexpr double wheelStep = 160;

    double value() const { return value_; }
    double limit() const { return limit_; }
    /// The offset stays between 0 and this.
    void setLimit(double limit);
    void jumpTo(double value);
    void easeBy(double distance);

    void press(double y);
    void moveTo(double y);
    void release();
    /// Whether the last press has moved too far to be a tap.
    bool wasDragged() const { return dragged_; }

private:
    void glideTo(double target, double sharePerTick);
    void step();
    void set(double value);

    double value_ = 0;
    double limit_ = 0;
    double target_ = 0;
    double sharePerTick_ = 1;
    bool pressed_ = false;
    bool dragged_ = false;
    double pressY_ = 0;
    double lastY_ = 0;
    qint64 lastMoveMs_ = 0;
    double travelSinceLastMove_ = 0;
    double unitsPerMs_ = 0;
};

} // namespace orvanta
