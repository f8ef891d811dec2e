/*
 * Finds the object under each pointer or touch report and dispatches the matching event to it
 * inside a turn. The first finger down becomes the primary touch and also drives move, press and
 * release, so mouse listeners work with touch as well. A drag begun by startDrag is carried on by
 * move until stopDrag.
 */
#include "platform/display/StageInput.h"

#include "platform/display/Stage.h"
#include "platform/events/Turn.h"

#include <algorithm>

namespace orvanta {

namespace {

/// Who answers for a hit on this object's own drawing.
InteractiveObject* receiverOf(DisplayObject* hit)
{
    auto* receiver = dynamic_cast<InteractiveObject*>(hit);
    if (!receiver)
        receiver = hit->parent();
    // The walk goes all the way up, so the outermost ancestor with mouseChildren off wins over
    // nearer ones.
    for (Container* ancestor = receiver->parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->mouseChildren())
            receiver = ancestor;
    }
    return receiver;
}

QPointF inParentUnits(const DisplayObject& object, QPointF stagePoint)
{
    return object.parent() ? object.parent()->globalToLocal(stagePoint) : stagePoint;
}

} // namespace

InteractiveObject& StageInput::targetAt(QPointF point)
{
    // A hit on something that ignores the mouse falls through to what lies below it in the nearest ancestor that
    // does not, and failing that to the ancestor itself.
    Container* fallback = &Stage::instance();
    const std::vector<DisplayObject*> hits = Stage::instance().objectsUnderPoint(point);
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        // Hits are read from the top down. One outside the fallback lies beneath an object that
        // has already caught the point, so the search ends.
        if (!fallback->contains(*hit))
            break;
        InteractiveObject* receiver = receiverOf(*hit);
        if (receiver->mouseEnabled())
            return *receiver;
        Container* ancestor = receiver->parent();
        // Stopping at the current fallback means it can only move inwards, never back to a wider
        // ancestor.
        while (ancestor && ancestor != fallback && !ancestor->mouseEnabled())
            ancestor = ancestor->parent();
        fallback = ancestor ? ancestor : fallback;
    }
    return *fallback;
}

bool StageInput::showsHandCursor() const
{
    const InteractiveObject* object = &targetAt(position_);
    while (object && !object->buttonMode())
        object = object->parent();
    return object != nullptr;
}

void StageInput::press(QPointF point)
{
    position_ = point;
    pressed_ = true;
    runTurn([&] {
        pressedObject_ = &targetAt(point);
        pressedObject_->dispatch(MouseEvent(MouseEvent::MOUSE_DOWN, point));
    });
}

void StageInput::move(QPointF point)
{
    position_ = point;
    runTurn([&] {
        // The dragged object moves before the target is looked up, so the hit test finds it in its
        // new place.
        if (DisplayObject* dragged = drag_.object) {
            QPointF place = inParentUnits(*dragged, point) + drag_.offset;
            if (const auto& bounds = drag_.bounds) {
                place = {std::clamp(place.x(), bounds->left(), bounds->right()),
                         std::clamp(place.y(), bounds->top(), bounds->bottom())};
            }
            dragged->setPosition(place);
        }
        targetAt(point).dispatch(MouseEvent(MouseEvent::MOUSE_MOVE, point));
    });
}

void StageInput::release(QPointF point, bool mayClick)
{
    position_ = point;
    pressed_ = false;
    runTurn([&] {
        // A handler of MOUSE_UP may destroy the target or take it off the stage, so it is held
        // weakly and tested again before the click.
        const Weak<InteractiveObject> target = &targetAt(point);
        const bool clicks = mayClick && target.get() == pressedObject_.get();
        pressedObject_ = nullptr;
        target->dispatch(MouseEvent(MouseEvent::MOUSE_UP, point));
        if (clicks && target && target->stage())
            target->dispatch(MouseEvent(MouseEvent::CLICK, point));
    });
}

void StageInput::wheel(QPointF point, int notches, bool ctrlKey)
{
    position_ = point;
    MouseEvent event(MouseEvent::MOUSE_WHEEL, point);
    event.delta = notches;
    event.ctrlKey = ctrlKey;
    runTurn([&] { targetAt(point).dispatch(event); });
}

void StageInput::sendTouch(EventType type, int id, QPointF point)
{
    runTurn([&] { targetAt(point).dispatch(TouchEvent(type, id, point, primaryTouch_ == id)); });
}

void StageInput::beginTouch(int id, QPointF point)
{
    // A new primary touch is chosen only when no finger is down: if the first of two lifts, the
    // second does not take over the pointer.
    if (touches_++ == 0) {
        primaryTouch_ = id;
        move(point);
    }
    sendTouch(TouchEvent::TOUCH_BEGIN, id, point);
    if (primaryTouch_ == id)
        press(point);
}

void StageInput::moveTouch(int id, QPointF point)
{
    sendTouch(TouchEvent::TOUCH_MOVE, id, point);
    if (primaryTouch_ == id)
        move(point);
}

void StageInput::endTouch(int id, QPointF point, bool mayClick)
{
    touches_ = std::max(0, touches_ - 1);
    sendTouch(TouchEvent::TOUCH_END, id, point);
    if (primaryTouch_ == id) {
        // Reset only after TOUCH_END has gone out, since sendTouch compares the id to mark the
        // event as primary.
        primaryTouch_.reset();
        release(point, mayClick);
    }
}

void StageInput::startDrag(DisplayObject& object, std::optional<QRectF> bounds)
{
    // The offset keeps the grabbed point under the pointer: an object at (50, 50) grabbed at (60,
    // 55) gets (-10, -5), and a move to (100, 100) puts it at (90, 95).
    drag_ = {&object, object.position() - inParentUnits(object, position_), bounds};
    // std::clamp in move needs its lower bound first, so a rectangle of negative width or height
    // is turned round.
    if (bounds)
        drag_.bounds = bounds->normalized();
}

void StageInput::stopDrag(const DisplayObject& object)
{
    // A call for an object other than the dragged one leaves the drag running.
    if (drag_.object == &object)
        drag_ = {};
}

} // namespace orvanta
