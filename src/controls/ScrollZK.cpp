/*
 * Scrolls a display object behind a mask by drag, fling and wheel, with one ScrollAxis for each
 * direction. Setup waits until the target is on the stage; from then on ticks and pointer moves
 * both lead to step(), which samples the pointer during a press or lets the axes coast, and then
 * places the target. Nested scrollers settle who owns a drag by events: an inner one asks those
 * around it to let go, and the one that takes the drag locks the others until the release. Ticks
 * stop at rest, so changes made between them must call wake().
 */
#include "controls/ScrollZK.h"

#include "base/Obj.h"
#include "platform/display/Stage.h"
#include "platform/events/Turn.h"

#include <QLineF>

#include <algorithm>
#include <tuple>

namespace orvanta {

namespace {

/// Stage units that the pointer must travel before a press becomes a drag.
constexpr double minScrollToLock = 10;
constexpr qint64 flingHistoryMs = 100;
constexpr double mouseWheelSpeed = 8;
constexpr double scrollInSpeed = 100;

QPointF pointerPosition()
{
    return Stage::instance().input().position();
}

ScrollAxis::Layout layoutOf(Qt::Orientation orientation, const DisplayObject& target, const QRectF& mask,
                            const ScrollOptions& options)
{
    const bool across = orientation == Qt::Horizontal;
    const QSizeF content = options.targetArea ? options.targetArea->size() : QSizeF(target.width(), target.height());
    const double length = across ? content.width() : content.height();
    const bool free = across ? options.freeScrollOnTarget_LR : options.freeScrollOnTarget_TD;
    // A free axis is movable even while its content fits, as the target may grow later. A fixed
    // one moves only if the target area is longer than the mask, and never without a target area.
    // Only the horizontal axis can snap.
    return {.orientation = orientation,
            .mask = mask,
            .contentLength = length,
            .movable = free || (options.targetArea && length > (across ? mask.width() : mask.height())),
            .free = free,
            .reverted = across ? options.growsLeftward : options.revertY,
            .snapStep = across ? options.stepSize : 0};
}

void tellContainersInside(const DisplayObject& object, Event& event)
{
    const auto* container = dynamic_cast<const Container*>(&object);
    if (!container)
        return;
    // Goes over a copy of the child list, as a listener may add or remove children while the event
    // is sent. The object itself is not told, only the containers below it.
    for (const auto& child : Container::Children(container->children())) {
        if (dynamic_cast<Container*>(child.get())) {
            child->dispatch(event);
            tellContainersInside(*child, event);
        }
    }
}

} // namespace

// An axis position is where the corner of the target area stands, not the target's own origin.
// With an area that starts at y 30, a position of 100 puts the target at y 70.
ScrollZK::ScrollZK(DisplayObject* target, const QRectF& maskArea, const ScrollOptions& options)
    : target_(target),
      maskArea_(maskArea),
      contentOrigin_(options.targetArea.value_or(QRectF()).topLeft()),
      activeEffect_(options.activeEffect),
      horizontal_(layoutOf(Qt::Horizontal, *target, maskArea, options)),
      vertical_(layoutOf(Qt::Vertical, *target, maskArea, options))
{
}

void ScrollZK::init()
{
    mask_->graphics().fillRect(maskArea_, Qt::transparent);
    clickBlocker_->graphics().fillRect(maskArea_, Qt::transparent);
    clickBlocker_->setVisible(false);

    // This listener is also the target's share of the scroller, until unLoad() removes it.
    target_->on(THEMP_LOCK, this, [self = share(this)] { self->lockTemporarily(); });
    target_->on(LOCK_SCROLL_TILL_MOUSE_UP, this, &ScrollZK::lockTillMouseUp);
    target_->on(ScrollZKEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT, this, &ScrollZK::lockTillMouseUp);
    if (target_->stage())
        setUpTheScroller();
    else
        target_->on(Event::ADDED_TO_STAGE, this, &ScrollZK::setUpTheScroller);
}

void ScrollZK::setUpTheScroller()
{
    if (!target_)
        return;
    target_->off(Event::ADDED_TO_STAGE, this);
    // Sent before this scroller listens for the same event further down; the other way round it
    // would unload itself.
    target_->dispatch(KILL_OLD_SCROLLER);
    // The mask clips at once, so that no frame shows the whole content, and joins the tree after this event.
    target_->setMask(mask_);
    maskTimer_.start(0, {this, &ScrollZK::addMaskToParent});
    reset();

    parent_ = target_->parent();
    // The blocker and the bars lie inside the mask anyway. Held by it, they have only the scrolled area painted again
    // when they change.
    clickBlocker_->setMask(mask_);
    parent_->addChild(clickBlocker_);
    for (const ScrollAxis* axis : {&horizontal_, &vertical_}) {
        if (axis->movable()) {
            axis->bar()->setMask(mask_);
            parent_->addChild(axis->bar());
        }
    }

    parent_->on(MouseEvent::MOUSE_DOWN, this, &ScrollZK::startScroll);
    Stage::instance().on(MouseEvent::MOUSE_WHEEL, this, &ScrollZK::onWheel);
    // Heard on the stage, so that a release outside the mask also ends the drag.
    Stage::instance().on(MouseEvent::MOUSE_UP, this, &ScrollZK::onMouseUp);
    target_->on(ScrollZKEvent::TRY_TO_SCROLL, this, &ScrollZK::onInnerPress);
    target_->on(Event::REMOVED_FROM_STAGE, this, &ScrollZK::unLoad);
    // A free axis follows the target's length, which changes with what is on the screen.
    Stage::instance().followChanges({this, &ScrollZK::wake}, {this, &ScrollZK::caughtUp});
    // The wake() within reset() did nothing, because parent_ was not yet set.
    wake();
    target_->on(KILL_OLD_SCROLLER, this, &ScrollZK::unLoad);

    if (scrollEffect_ && activeEffect_)
        stepSlide(scrollInSpeed, scrollInSpeed);
    step();
}

void ScrollZK::addMaskToParent()
{
    // The timer fires after setup has returned, when the target may have lost its parent.
    if (target_ && target_->parent())
        target_->parent()->addChild(mask_);
}

void ScrollZK::unLoad()
{
    // Emptying target_ first makes a second call, also one that comes from within this one, return
    // at once.
    DisplayObject* target = std::exchange(target_, nullptr);
    if (!target)
        return;
    // The listeners removed at the end hold a share of this scroller, perhaps the last; without
    // this one it could be destroyed while the method still runs.
    keepForTurn(shared_from_this());
    maskTimer_.stop();
    stopFloat();

    Stage::instance().offAll(this);
    if (Container* parent = std::exchange(parent_, nullptr))
        parent->offAll(this);
    for (DisplayObject* masked : std::initializer_list<DisplayObject*>{
             target, clickBlocker_.get(), horizontal_.bar().get(), vertical_.bar().get()}) {
        // A mask that someone else has set since then stays.
        if (masked->mask() == mask_)
            masked->setMask(nullptr);
    }
    mask_->removeFromParent();
    clickBlocker_->removeFromParent();
    horizontal_.bar()->removeFromParent();
    vertical_.bar()->removeFromParent();
    target->offAll(this);
}

void ScrollZK::reset()
{
    setAbsolutePose(horizontal_.restPosition(), vertical_.restPosition());
    clickBlocker_->setVisible(false);
}

void ScrollZK::stopFloat()
{
    horizontal_.velocity = vertical_.velocity = 0;
    press_.reset();
}

void ScrollZK::stepSlide(double vx, double vy)
{
    horizontal_.velocity += vx;
    vertical_.velocity += vy;
    wake();
}

void ScrollZK::setPose(double x, double y)
{
    setAbsolutePose(maskArea_.x() + x, maskArea_.y() + y);
}

void ScrollZK::setAbsolutePose(double x, double y)
{
    stopFloat();
    if (!target_)
        return;
    wake();
    // NaN leaves that direction where it is, though its speed has been stopped like the other's.
    if (!std::isnan(x)) {
        horizontal_.position = x;
        target_->setX(x - contentOrigin_.x());
    }
    if (!std::isnan(y)) {
        vertical_.position = y;
        target_->setY(y - contentOrigin_.y());
    }
}

bool ScrollZK::canScroll(QPointF point) const
{
    return target_ && parent_ && !isLocked() && (horizontal_.overflows() || vertical_.overflows()) &&
           parent_->stageTransform().mapRect(maskArea_).contains(point) && Obj::getVisible(target_);
}

void ScrollZK::onWheel(const MouseEvent& event)
{
    // What lies under a pop-up or the drawer is not under the pointer.
    const QPointF point = event.stagePosition;
    bool reached = canScroll(point) && Obj::isAccesibleByMouse(parent_, true, point);
    // The margins of a wide window, beside the design's width, scroll what reaches to their edge, unless something
    // lies over either place.
    const QPointF edge(std::clamp(point.x(), 0.0, Stage::designSize.width() - 1), point.y());
    reached = reached || (edge != point && canScroll(edge) && Obj::isAccesibleByMouse(parent_, true, edge) &&
                          Obj::isAccesibleByMouse(parent_, true, point));
    // The size of the wheel's delta does not matter, only its sign: a positive one adds 8 to the
    // speed toward the start of content that is not reverted.
    if (reached)
        stepSlide(0, event.delta > 0 ? mouseWheelSpeed : -mouseWheelSpeed);
}

void ScrollZK::startScroll()
{
    if (unlockOnFirstClick_)
        unLock();
    // A drag is never a tap, also where the content cannot move.
    if (target_ && parent_ && parent_->stageTransform().mapRect(maskArea_).contains(pointerPosition())) {
        // Kept apart from press_, which exists only where the content can scroll, so that the
        // blocker also rises over content that fits.
        dragFrom_ = pointerPosition();
        Stage::instance().on(MouseEvent::MOUSE_MOVE, this, &ScrollZK::onPointerMove);
    }
    if (!canScroll(pointerPosition()))
        return;
    wake();
    // While origin is set the drag has not been taken yet. The scale turns pointer movement on the
    // stage into the parent's units.
    press_ = Press{.timeMs = Clock::elapsedMs(),
                   .origin = pointerPosition(),
                   .previous = pointerPosition(),
                   .scale = Obj::getScale(parent_)};
    Stage::instance().on(MouseEvent::MOUSE_MOVE, this, &ScrollZK::onPointerMove);
}

void ScrollZK::stopScroll()
{
    // Takes in the last movement before the release. The events that this sends may end the press,
    // hence the second check before fling().
    if (press_)
        step();
    if (press_)
        fling();
    press_.reset();
    Stage::instance().off(MouseEvent::MOUSE_MOVE, this);
}

void ScrollZK::onMouseUp()
{
    dragFrom_.reset();
    stopScroll();
    clickBlocker_->setVisible(false);
    endGestureLock();
}

void ScrollZK::onInnerPress(const ScrollZKEvent& event)
{
    // An inner scroller free only up and down leaves the press to an outer one free only sideways,
    // since both flags differ. If either flag is the same, as with two vertical lists, the outer
    // one lets go.
    const bool crosswise =
        event.freeScrollOnTarget_TD != vertical_.isFree() && event.freeScrollOnTarget_LR != horizontal_.isFree();
    if (press_ && !crosswise)
        stopScroll();
}

void ScrollZK::onPointerMove()
{
    // What inside takes the drag for itself, a row sliding aside or a drawing, has locked this scroller.
    if (dragFrom_ && !isLocked() && QLineF(*dragFrom_, pointerPosition()).length() > minScrollToLock) {
        dragFrom_.reset();
        clickBlocker_->setVisible(true);
    }
    if (press_)
        step();
}

void ScrollZK::wake()
{
    if (target_ && parent_)
        target_->on(Event::ENTER_FRAME, this, &ScrollZK::onTick, {.follows = true});
}

bool ScrollZK::caughtUp() const
{
    // As onTick() would find it.
    if (!target_ || isLocked())
        return true;
    // A held press needs ticks even without movement, for sampling the pointer.
    if (press_)
        return false;
    const bool placed = (!horizontal_.movable() || target_->x() == horizontal_.position - contentOrigin_.x()) &&
                        (!vertical_.movable() || target_->y() == vertical_.position - contentOrigin_.y());
    return placed && horizontal_.restsWith(target_->width()) && vertical_.restsWith(target_->height());
}

void ScrollZK::onTick()
{
    const auto rest = [this] {
        if (target_)
            target_->off(Event::ENTER_FRAME, this, &ScrollZK::onTick);
    };
    // A locked scroller gives up its ticks; unLock() and endGestureLock() call wake() to get them
    // back.
    if (isLocked() || !target_)
        return rest();
    const auto motion = [this] {
        return std::tuple(horizontal_.motion(), vertical_.motion(), target_->position(), press_.has_value());
    };
    // Taken before the lengths are updated, so that a target that only changed its size also
    // counts as motion.
    const auto before = motion();
    if (horizontal_.isFree())
        horizontal_.setContentLength(target_->width());
    if (vertical_.isFree())
        vertical_.setContentLength(target_->height());
    // Content that has shrunk to fit during the press has nothing left to drag.
    if (press_ && !horizontal_.overflows() && !vertical_.overflows())
        stopScroll();
    step();
    // Without a finger, a tick that moved nothing is followed by others like it.
    if (target_ && !press_ && motion() == before)
        rest();
}

void ScrollZK::step()
{
    if (isLocked())
        return;
    // Read once, so that a step whose press ends while sampling does not coast as well.
    const bool pressed = press_.has_value();
    if (pressed)
        sampleDrag();
    for (ScrollAxis* axis : {&horizontal_, &vertical_}) {
        if (!axis->movable())
            continue;
        if (!pressed)
            axis->coast();
        axis->advance();
    }
    placeTarget();
}

void ScrollZK::placeTarget()
{
    // Checked again, as events sent during sampling may have unloaded the scroller.
    if (target_ && horizontal_.movable())
        target_->setX(horizontal_.position - contentOrigin_.x());
    if (target_ && vertical_.movable())
        target_->setY(vertical_.position - contentOrigin_.y());
}

void ScrollZK::sampleDrag()
{
    horizontal_.releaseSnap();
    const QPointF pointer = pointerPosition();
    const double across = follow(horizontal_, pointer);
    const double down = follow(vertical_, pointer);
    // Either call of follow() may have ended the press through its events.
    if (!press_)
        return;
    press_->history.push_back({{across, down}, Clock::elapsedMs()});
    press_->previous = pointer;
}

/// Gives the movement that counts toward a fling. The events that it sends may end the press.
double ScrollZK::follow(ScrollAxis& axis, QPointF pointer)
{
    if (!press_ || !axis.movable())
        return 0;
    if (!press_->origin) {
        axis.fadeBarIn();
        axis.velocity = axis.along(pointer - press_->previous) / press_->scale;
        return axis.velocity;
    }
    // Tests the previous sample, so the drag is taken one sample after the threshold is passed.
    // Pressed at 100 and sampled at 105, 112 and 118, it is taken at 118, where 112 is 12 away.
    // The whole 18 counts toward a fling, but the velocity is still 0, so the content does not
    // jump.
    if (std::abs(axis.along(press_->previous - *press_->origin)) > minScrollToLock) {
        const double sincePress = axis.along(pointer - *press_->origin) / press_->scale;
        takeDrag();
        return sincePress;
    }
    // A finger laid on moving content holds it still, and the scrollers around are asked to let go
    // before any drag is certain.
    axis.velocity = 0;
    parent_->dispatch(eventWithAxes(ScrollZKEvent::TRY_TO_SCROLL, true));
    return 0;
}

void ScrollZK::takeDrag()
{
    press_->origin.reset();
    // A flick so short that the release itself takes it must lock nobody: no further release would free them.
    if (!Stage::instance().input().isPressed())
        return;
    ScrollZKEvent notice = eventWithAxes(ScrollZKEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT, false);
    tellContainersInside(*target_, notice);
    clickBlocker_->setVisible(true);
    // Bubbles up from the parent, past this scroller's own target, and so locks the scrollers
    // around it but not itself. The listeners told just before may have unloaded it, hence the
    // check.
    if (parent_)
        parent_->dispatch(LOCK_SCROLL_TILL_MOUSE_UP, true);
}

void ScrollZK::fling()
{
    const qint64 nowMs = Clock::elapsedMs();
    // Turns the time into ticks, to give an average per tick. If there were 30 ticks in a second,
    // 100 ms would make 3, and 90 units of movement a speed of 30, enough for a fling. A very
    // short press gives 0 ticks, which the average below counts as 1.
    const qint64 ticks = std::min(flingHistoryMs, nowMs - press_->timeMs) * Clock::ticksPerSecond / 1000;
    QPointF movement;
    // Goes back from the newest sample and stops at the first one too old, so a finger that rests
    // before the release flings nothing.
    for (auto sample = press_->history.rbegin();
         sample != press_->history.rend() && sample->timeMs > nowMs - flingHistoryMs; ++sample)
        movement += sample->movement;

    const QPointF average = movement / double(std::max<qint64>(1, ticks));
    for (ScrollAxis* axis : {&horizontal_, &vertical_}) {
        if (std::abs(axis->along(average)) > ScrollAxis::minAvailableScroll)
            axis->velocity += axis->along(average);
    }
}

ScrollZKEvent ScrollZK::eventWithAxes(EventType type, bool bubbles) const
{
    return ScrollZKEvent(type, bubbles, false, vertical_.isFree(), horizontal_.isFree());
}

void ScrollZK::lock(bool unlockOnFirstClick)
{
    // Unlike a gesture lock, this one outlasts the release: it ends with unLock(), or with the
    // next press if that was asked for, and that press can already drag.
    unlockOnFirstClick_ = unlockOnFirstClick;
    locked_ = true;
    halt();
}

void ScrollZK::unLock()
{
    locked_ = false;
    wake();
    endGestureLock();
    // Needed here too, because endGestureLock() returns early when there was no gesture lock.
    Stage::instance().off(MouseEvent::MOUSE_MOVE, this);
}

void ScrollZK::halt()
{
    stopFloat();
    clickBlocker_->setVisible(false);
    horizontal_.bar()->setAlpha(0);
    vertical_.bar()->setAlpha(0);
}

void ScrollZK::lockTillMouseUp()
{
    // Before setup no listener waits for the release, so a lock taken now would not end with it.
    if (!parent_)
        return;
    lockedForGesture_ = true;
    halt();
}

void ScrollZK::lockTemporarily()
{
    if (!parent_)
        return;
    // Does not halt: the speeds and bars are kept, and the motion goes on from there once the lock
    // ends by UN_LOCK_SCROLL or a release.
    lockedForGesture_ = true;
    Stage::instance().on(UN_LOCK_SCROLL, this, &ScrollZK::endGestureLock);
}

void ScrollZK::endGestureLock()
{
    if (!std::exchange(lockedForGesture_, false))
        return;
    wake();
    Stage::instance().off(UN_LOCK_SCROLL, this);
    Stage::instance().off(MouseEvent::MOUSE_MOVE, this);
}

} // namespace orvanta
