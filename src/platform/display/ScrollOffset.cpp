/*
 * Keeps a value between 0 and a limit and moves it by drag, fling or wheel; set() alone changes it
 * and sends CHANGE. glideTo listens to ENTER_FRAME, step covers a fixed share of the remaining way
 * each tick, and jumpTo stops that.
 */
#include "platform/display/ScrollOffset.h"

#include "platform/events/Clock.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

constexpr double tapSlack = 16;
/// A finger that has rested this long before it lifts flings nothing.
constexpr qint64 restMs = 80;
/// A mouse reports moves more often than the clock can time them.
constexpr qint64 shortestSampleMs = 8;
constexpr double wheelSharePerTick = 0.35;
constexpr double flingSharePerTick = 0.06;

} // namespace

void ScrollOffset::setLimit(double limit)
{
    limit_ = std::max(0.0, limit);
    target_ = std::min(target_, limit_);
    set(value_);
}

void ScrollOffset::jumpTo(double value)
{
    off(Event::ENTER_FRAME, this, &ScrollOffset::step);
    set(value);
    target_ = value_;
}

void ScrollOffset::easeBy(double distance)
{
    // During a wheel glide further notches extend its target, so two quick ones of 160 from 0 aim
    // at 320. After a fling they start from the current value.
    const bool addsUp = sharePerTick_ == wheelSharePerTick;
    glideTo((addsUp ? target_ : value_) + distance, wheelSharePerTick);
}

void ScrollOffset::press(double y)
{
    jumpTo(value_);
    pressed_ = true;
    dragged_ = false;
    pressY_ = lastY_ = y;
    lastMoveMs_ = Clock::elapsedMs();
    unitsPerMs_ = travelSinceLastMove_ = 0;
}

void ScrollOffset::moveTo(double y)
{
    if (!pressed_)
        return;
    dragged_ = dragged_ || std::abs(y - pressY_) > tapSlack;
    const double distance = std::exchange(lastY_, y) - y;
    travelSinceLastMove_ += distance;
    if (const qint64 passedMs = Clock::elapsedMs() - lastMoveMs_; passedMs >= shortestSampleMs) {
        unitsPerMs_ = std::exchange(travelSinceLastMove_, 0) / double(passedMs);
        lastMoveMs_ += passedMs;
    }
    jumpTo(value_ + distance);
}

void ScrollOffset::release()
{
    // Each step covers 0.06 of the way left, so dividing the speed per tick by 0.06 makes the
    // first step match the finger: 12 units a tick give a target 200 away.
    if (std::exchange(pressed_, false) && dragged_ && Clock::elapsedMs() - lastMoveMs_ < restMs)
        glideTo(value_ + unitsPerMs_ * 1000 / Clock::ticksPerSecond / flingSharePerTick, flingSharePerTick);
}

void ScrollOffset::glideTo(double target, double sharePerTick)
{
    target_ = std::clamp(target, 0.0, limit_);
    sharePerTick_ = sharePerTick;
    on(Event::ENTER_FRAME, this, &ScrollOffset::step);
}

void ScrollOffset::step()
{
    // Shares of a shrinking distance never quite arrive, so the last unit is jumped, which also
    // ends the listening.
    if (std::abs(target_ - value_) < 1)
        jumpTo(target_);
    else
        set(std::lerp(value_, target_, sharePerTick_));
}

void ScrollOffset::set(double value)
{
    value = std::clamp(value, 0.0, limit_);
    if (std::exchange(value_, value) != value)
        dispatch(Event::CHANGE);
}

} // namespace orvanta
