/*
 * Moves one direction of a scroller tick by tick. Without a finger, coast() changes the velocity
 * by friction, spring-back and snapping, and advance() then adds it to the position and moves the
 * bar; under a finger the velocity is set from outside and advance() alone follows. Offsets run
 * from 0 at rest down to farthestOffset(), whichever edge the content rests on, so the spring-back
 * needs no separate case for reverted content. restsWith() repeats the conditions of a tick and
 * must change along with coast().
 */
#include "controls/ScrollAxis.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr double friction = 0.94;
constexpr double brakingSpeed = 4;
constexpr double braking = 0.8;
constexpr double springDamping = 0.4;
constexpr double springDivisor = 10;
constexpr double rangeTolerance = 1;
/// Motion this small cannot be seen; ending it lets the content come to rest exactly.
constexpr double unnoticeable = 0.01;

constexpr double snapBelowSpeed = 5;
constexpr double snapDivisor = 10;
constexpr double snapPullDamping = 0.7;
constexpr double snapDamping = 0.9;

constexpr double barThickness = 4;
constexpr double barMargin = 1;
constexpr double barInset = barMargin + barThickness;
constexpr double barOpacity = 0.1;
constexpr double barFadeIn = 0.25;
constexpr double barFadeOut = 0.1;

} // namespace

ScrollAxis::ScrollAxis(const Layout& layout) : layout_(layout)
{
    position = restPosition();
    bar_->setAlpha(0);
    drawBar();
}

bool ScrollAxis::isInRange() const
{
    // A mask of 400 with content of 1000 gives a farthest offset of -600, so offsets from -601 to
    // 1 count as in range. Content shorter than the mask always does.
    return farthestOffset() > 0 || (offset() <= rangeTolerance && offset() >= farthestOffset() - rangeTolerance);
}

void ScrollAxis::setContentLength(double length)
{
    if (std::abs(length - layout_.contentLength) < unnoticeable)
        return;
    layout_.contentLength = length;
    drawBar();
}

void ScrollAxis::fadeBarIn()
{
    bar_->setAlpha(std::min(1.0, bar_->alpha() + barFadeIn));
}

void ScrollAxis::coast()
{
    if (std::abs(velocity) < minAvailableScroll)
        bar_->setAlpha(std::max(0.0, bar_->alpha() - barFadeOut));
    else
        fadeBarIn();

    velocity *= friction;
    if (std::abs(velocity) < brakingSpeed)
        velocity *= braking;
    // An exact 0 lets springTo() put the content on the edge and lets restsWith() find rest.
    if (std::abs(velocity) < unnoticeable)
        velocity = 0;

    // Content shorter than the mask meets the second case whenever it is before its start, and so is thrown back.
    if (offset() > 0)
        springTo(0);
    else if (offset() < farthestOffset() && offset() != 0)
        springTo(farthestOffset());

    // Once begun, snapping goes on at any speed until releaseSnap().
    if (layout_.snapStep != 0 && overflows() && (snapping_ || std::abs(velocity) < snapBelowSpeed))
        snap();
}

void ScrollAxis::springTo(double edgeOffset)
{
    const double edge = restPosition() + edgeOffset * direction();
    // Ends the approach exactly on the edge. Before that, from 50 units away at speed 10, the next
    // speed is 10 * 0.4 + 50 / 10 = 9.
    if (velocity == 0 && std::abs(edge - position) < unnoticeable)
        position = edge;
    else
        velocity = velocity * springDamping + (edge - position) / springDivisor;
}

void ScrollAxis::snap()
{
    snapping_ = true;
    // With steps of 100 and enough content, position -260 rounds to -3 steps, so the place is -300
    // and the pull starts at -40 / 10 * 0.7 = -2.8.
    const double steps = roundHalfUp(std::max(farthestOffset(), position * direction()) / layout_.snapStep);
    const double place = std::min(0.0, steps * layout_.snapStep) * direction();
    snapVelocity_ = (snapVelocity_ + (place - position) / snapDivisor) * snapPullDamping;
    velocity = (velocity + snapVelocity_ / snapDivisor) * snapDamping;
}

void ScrollAxis::advance()
{
    position += velocity;
    placeBar();
}

void ScrollAxis::drawBar()
{
    // The bar counts in its parent's bounds, so it stays inside the mask however short the content is.
    const double track = std::max(0.0, maskLength() - 2 * barInset);
    // A mask of 400 and content of 1000 give a track of 390, a bar of 160 and a travel of 230. The
    // floor of 1 keeps empty content from dividing by zero.
    const double length = std::min(track, maskLength() * maskLength() / std::max(1.0, layout_.contentLength));
    barTravel_ = track - length;

    const QSizeF size = isHorizontal() ? QSizeF(length, barThickness) : QSizeF(barThickness, length);
    bar_->graphics().clear();
    bar_->graphics().fillRect({QPointF(), size}, rgb(0, barOpacity), barThickness / 2);
    placeBar();
}

void ScrollAxis::placeBar()
{
    bar_->setPosition(barPlace());
}

QPointF ScrollAxis::barPlace() const
{
    const double scrolled = farthestOffset() < 0 ? std::clamp(offset() / farthestOffset(), 0.0, 1.0) : 0;
    const double place = maskStart() + barInset + barTravel_ * (layout_.reverted ? 1 - scrolled : scrolled);
    return isHorizontal() ? QPointF(place, layout_.mask.top() + barMargin)
                          : QPointF(layout_.mask.right() - barInset, place);
}

bool ScrollAxis::restsWith(double contentLength) const
{
    if (layout_.free && std::abs(contentLength - layout_.contentLength) >= unnoticeable)
        return false;
    if (!movable())
        return true;
    // As coast() and advance() find it: no speed, no bar to fade, no spring back from an end, no snapping.
    const bool inRange = offset() == 0 || (offset() < 0 && offset() >= farthestOffset());
    const bool snaps = layout_.snapStep != 0 && overflows();
    return velocity == 0 && bar_->alpha() == 0 && snapVelocity_ == 0 && !snapping_ && !snaps && inRange &&
           bar_->position() == barPlace();
}

} // namespace orvanta
