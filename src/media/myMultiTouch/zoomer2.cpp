/*
 * Turns fingers, mouse and wheel on the stage into panning and scaling of registered objects.
 * Touch and mouse events store finger positions; on each frame tick `anim` reduces these to one
 * step, which goes to the objects under its centre. A wheel event skips the tick and gives its
 * step straight to one object. Each object has a wanted offset and a shown one that trails it.
 * Callbacks may register or forget objects in mid-step, so these loops run over copies of the
 * list.
 */
#include "media/myMultiTouch/zoomer2.h"

#include "base/Obj.h"
#include "media/myMultiTouch/TouchData.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

#include <QLineF>

#include <algorithm>

namespace orvanta {

namespace {

/// A tick covers this fraction of the way that is left.
constexpr double easingDivisor = 2;
constexpr double scalePerWheelNotch = 1.2;
// The mouse is kept among the touches under this id, so no touch may carry it.
constexpr int mouseFingerId = std::numeric_limits<int>::min();

struct Switches {
    bool movesX = true;
    bool movesY = true;
    bool scales = true;
} switches;

/// What the fingers did since the last tick.
struct Step {
    QPointF centre;
    QPointF move;
    double scale = 1;
    std::size_t fingers = 0;
};

void announce(EventType type)
{
    Stage::instance().dispatch(type, true);
}

/// One registered object. Offsets count from its rest point.
struct Zoomable {
    Weak<DisplayObject> object;
    QRectF monitor;
    Callback<> onZoomed;
    Callback<> onZoomEnds;
    bool needsTwoFingers = false;
    double highestScale = 1;
    QPointF rest;
    double scale = 1;
    QPointF shownOffset;
    QPointF wantedOffset;
    bool frozen = false;

    // The monitor is in the parent's units, so it is brought to the stage before the test. A
    // frozen object is under nothing, which is how a lock stops both ticks and wheel.
    bool isUnder(QPointF point) const
    {
        if (frozen || !object || !object->stage() || !object->hitTestPoint(point))
            return false;
        const Container* parent = object->parent();
        return QRectF(parent->localToGlobal(monitor.topLeft()), monitor.size() * Obj::getScale(parent)).contains(point);
    }

    void follow(const Step& step)
    {
        // `onZoomed` may drop the last other owner of the object or take it off its parent, hence
        // this share and the test of the parent after panning.
        const auto keepAlive = share(object.get());
        if (!needsTwoFingers || step.fingers > 1)
            pan(step.move);
        if (!object->parent())
            return;

        // The upper bound is applied last, so it wins if it lies below `minZoom`. With an axis
        // held and `scales` off the scale stays as it is, and the shift below comes to zero.
        double newScale = scale;
        if ((switches.movesX && switches.movesY) || switches.scales)
            newScale = std::min(std::max(scale * step.scale, zoomer2::minZoom), highestScale);
        if (step.scale != 1) {
            // The corner's distance from the centre grows with the scale: a corner 100 to the left
            // of it, going from scale 1 to 1.2, shifts by -20. Both offsets take the whole shift,
            // so the gap that is eased stays the same.
            const QPointF corner = object->parent()->localToGlobal(rest + wantedOffset);
            const QPointF shift = (corner - step.centre) * (newScale / scale - 1);
            shownOffset += shift;
            wantedOffset += shift;
        }
        // Clamped with the new scale, as zooming out narrows the range. If the wanted offset then
        // stays put, a gap of 40 shrinks to 20 in this step and to 10 in the next.
        wantedOffset = overMonitor(wantedOffset, newScale);
        shownOffset = overMonitor(shownOffset, newScale);
        shownOffset += (wantedOffset - shownOffset) / easingDivisor;
        show(newScale);
    }

    void pan(QPointF move)
    {
        if (switches.movesX) {
            wantedOffset.rx() += move.x();
            onZoomed();
        }
        if (switches.movesY) {
            wantedOffset.ry() += move.y();
            onZoomed();
        }
    }

    // Keeps the scaled object over the monitor. With the rest point at the monitor's corner and a
    // width of 300, x may run from -300 to 0 at scale 2, and only 0 is left at scale 1. Below
    // scale 1 the lower bound exceeds the upper and wins: at 0.5 x becomes 150.
    QPointF overMonitor(QPointF offset, double atScale) const
    {
        const QPointF highest = monitor.topLeft() - rest;
        return {std::max(std::min(offset.x(), highest.x()), highest.x() - monitor.width() * (atScale - 1)),
                std::max(std::min(offset.y(), highest.y()), highest.y() - monitor.height() * (atScale - 1))};
    }

    void show(double newScale)
    {
        const QPointF position = rest + QPointF(roundHalfUp(shownOffset.x()), roundHalfUp(shownOffset.y()));
        if (std::abs(position.x() - object->x()) > 1 || std::abs(position.y() - object->y()) > 1)
            announce(zoomer2::EVENT_ZOOM_STARTS);
        object->setPosition(position);
        // Called with the new position already set and the old scale still on the object.
        if (newScale != scale)
            onZoomed();
        scale = newScale;
        object->setScale(scale);
    }
};

/// Follows the fingers on the stage, from the first registration to the end of the run.
class Gestures : public Object {
public:
    // An entry whose object has gone holds null, so a null target could match it; the test of
    // `target` rules that out.
    std::shared_ptr<Zoomable> find(const DisplayObject* target) const
    {
        const auto match = std::ranges::find_if(zoomables_, [&](const auto& z) { return z->object.get() == target; });
        return target && match != zoomables_.end() ? *match : nullptr;
    }

    void add(const Zoomable& zoomable)
    {
        listen();
        std::erase_if(zoomables_, [](const auto& other) { return !other->object; });
        // Overwritten in place, so a step that holds this entry sees the new values, and its place
        // in the order for the wheel stays. This also lifts a lock.
        if (const auto known = find(zoomable.object))
            *known = zoomable;
        else
            zoomables_.push_back(std::make_shared<Zoomable>(zoomable));
        zoomable.object->on(Event::REMOVED_FROM_STAGE, this, &Gestures::onRemoved);
    }

    void forget(const DisplayObject* target)
    {
        if (const auto known = find(target)) {
            // A step that is under way holds a copy of the list.
            known->frozen = true;
            std::erase(zoomables_, known);
            removeAllTouches();
        }
    }

private:
    void listen()
    {
        Stage& stage = Stage::instance();
        stage.on(TouchEvent::TOUCH_BEGIN, this, &Gestures::onTouch);
        stage.on(TouchEvent::TOUCH_MOVE, this, &Gestures::onTouch);
        stage.on(TouchEvent::TOUCH_END, this, &Gestures::onTouch);
        stage.on(MouseEvent::MOUSE_DOWN, this, &Gestures::onMouse);
        stage.on(MouseEvent::MOUSE_MOVE, this, &Gestures::onMouse);
        stage.on(MouseEvent::MOUSE_UP, this, &Gestures::onMouse);
        // On its way down, before a scroller around the object can take it.
        stage.on(MouseEvent::MOUSE_WHEEL, this, &Gestures::onWheel, {.capture = true});
        Application::events().on(Application::DEACTIVATE, this, &Gestures::removeAllTouches);
    }

    void onRemoved(const Event& event) { forget(event.currentTargetAs<DisplayObject>()); }

    void onTouch(const TouchEvent& event)
    {
        if (event.type() == TouchEvent::TOUCH_BEGIN)
            begin(event.touchPointID, event.stagePosition);
        else if (event.type() == TouchEvent::TOUCH_MOVE)
            move(event.touchPointID, event.stagePosition);
        else
            end(event.touchPointID);
    }

    // `move` ignores an id that is not down, so it needs no test; `end` would still run `finish`
    // for one, so the release is tested first.
    void onMouse(const MouseEvent& event)
    {
        // The first finger is the pointer too, and is known by then.
        if (event.type() == MouseEvent::MOUSE_DOWN && touches_.empty())
            begin(mouseFingerId, event.stagePosition);
        else if (event.type() == MouseEvent::MOUSE_MOVE)
            move(mouseFingerId, event.stagePosition);
        else if (event.type() == MouseEvent::MOUSE_UP && findTouch(mouseFingerId))
            end(mouseFingerId);
    }

    void onWheel(MouseEvent& event)
    {
        const QPointF point = event.stagePosition;
        // The latest registered match wins, and it alone gets the wheel. `isUnder` must come
        // first, as the later tests use the object that it finds to be there.
        const auto match = std::find_if(zoomables_.rbegin(), zoomables_.rend(), [&](const auto& z) {
            return z->isUnder(point) && (event.ctrlKey || !z->needsTwoFingers) && Obj::getVisible(z->object) &&
                   z->object->stageClip().value_or(z->object->stageBounds()).contains(point) &&
                   Obj::isAccesibleByMouse(z->object, true, point);
        });
        if (match == zoomables_.rend())
            return;
        event.stopPropagation();
        const std::shared_ptr<Zoomable> zoomable = *match;
        announce(zoomer2::EVENT_ZOOM_STARTS);
        // Tested again, because listeners to the announcement may have locked or removed the
        // object. A delta of 2 gives a scale of 1.44, one of -1 about 0.83.
        if (zoomable->isUnder(point))
            zoomable->follow({.centre = point, .scale = std::pow(scalePerWheelNotch, event.delta), .fingers = 2});
        finish();
    }

    TouchData* findTouch(int id)
    {
        const auto match = std::ranges::find(touches_, id, &TouchData::ID);
        return match == touches_.end() ? nullptr : &*match;
    }

    void begin(int id, QPointF point)
    {
        // The fingers are followed on the ticks from the first that comes down to the tick after the last has gone.
        Stage::instance().on(Event::ENTER_FRAME, this, &Gestures::anim);
        touches_.push_back({.ID = id, .position = point});
        if (touches_.size() > 1)
            announce(zoomer2::EVENT_ZOOM_STARTS);
    }

    void move(int id, QPointF point)
    {
        if (TouchData* touch = findTouch(id))
            touch->moveTo(point);
    }

    void end(int id)
    {
        if (const TouchData* touch = findTouch(id))
            touch->removeMarker();
        std::erase_if(touches_, [&](const TouchData& touch) { return touch.ID == id; });
        // The next finger may come down before a tick has seen this one gone.
        lastFingers_ = 0;
        // Going from three fingers to two ends nothing; lifting the last two in turn runs `finish`
        // twice.
        if (touches_.size() < 2)
            finish();
    }

    void removeAllTouches()
    {
        touches_.clear();
        lastFingers_ = 0;
    }

    void finish() const
    {
        announce(zoomer2::EVENT_ZOOM_STOPED);
        for (const auto& zoomable : std::vector(zoomables_))
            zoomable->onZoomEnds();
    }

    /// A finger that comes or goes moves nothing.
    Step measure()
    {
        Step step{.centre = {-1, lastCentre_.y()}, .fingers = touches_.size()};
        const bool sameFingers = std::exchange(lastFingers_, step.fingers) == step.fingers;
        if (step.fingers == 1) {
            step.centre = touches_[0].position;
        } else if (step.fingers > 1) {
            // Only the two fingers that came down first count. A span going from 100 to 110 gives
            // a scale of 1.1; a span of zero is passed over, as it has no ratio.
            const QLineF span(touches_[0].position, touches_[1].position);
            step.centre = span.center();
            if (sameFingers && lastSpan_ > 0 && span.length() > 0)
                step.scale = span.length() / lastSpan_;
            lastSpan_ = span.length();
        }
        if (sameFingers)
            step.move = step.centre - lastCentre_;
        lastCentre_ = step.centre;
        return step;
    }

    // `measure` stores what the next tick compares with, so it runs once here and all objects
    // share its step.
    void anim()
    {
        for (TouchData& touch : touches_)
            touch.updatePermition = true;
        const Step step = measure();
        for (const auto& zoomable : std::vector(zoomables_)) {
            if (zoomable->isUnder(step.centre))
                zoomable->follow(step);
        }
        if (touches_.empty())
            Stage::instance().off(Event::ENTER_FRAME, this, &Gestures::anim);
    }

    std::vector<std::shared_ptr<Zoomable>> zoomables_;
    /// In the order in which they came down.
    std::vector<TouchData> touches_;
    std::size_t lastFingers_ = 0;
    double lastSpan_ = 0;
    /// Its x is -1 while no finger is down.
    QPointF lastCentre_{-1, 0};
};

Gestures& gestures()
{
    static Gestures instance;
    return instance;
}

} // namespace

void zoomer2::zoomAct(DisplayObject* target, const QRectF& monitorRectangle, const Callback<>& onZoomed,
                      const Callback<>& onZoomEnds, bool moveOnlyWithTwoFinger, double MaxZoom)
{
    if (!target || !isSupport())
        return;
    // `maxZoom` is read once here, so a later change leaves registered objects as they are, while
    // `minZoom` is read at each step.
    gestures().add({.object = target,
                    .monitor = monitorRectangle,
                    .onZoomed = onZoomed,
                    .onZoomEnds = onZoomEnds,
                    .needsTwoFingers = moveOnlyWithTwoFinger,
                    .highestScale = std::isnan(MaxZoom) ? maxZoom : MaxZoom,
                    .rest = target->position(),
                    .scale = target->scaleX()});
}

// Goes back at once, without easing or `onZoomed`, and lifts a lock.
void zoomer2::resetZoom(const DisplayObject* target)
{
    const auto zoomable = gestures().find(target);
    if (!zoomable)
        return;
    zoomable->shownOffset = zoomable->wantedOffset = {};
    zoomable->scale = 1;
    zoomable->frozen = false;
    zoomable->object->setPosition(zoomable->rest);
    zoomable->object->setScale(1);
}

void zoomer2::LockTarget(const DisplayObject* target)
{
    if (const auto zoomable = gestures().find(target))
        zoomable->frozen = true;
}

void zoomer2::unLockTarget(const DisplayObject* target)
{
    if (const auto zoomable = gestures().find(target))
        zoomable->frozen = false;
}

void zoomer2::unLoaded(const DisplayObject* target)
{
    gestures().forget(target);
}

// False holds the axis and true frees it again. Both functions write the same `scales` flag, so
// the later call decides.
void zoomer2::deactiveXMoving(bool activation, bool alowScale)
{
    switches.movesX = activation;
    switches.scales = alowScale;
}

void zoomer2::deactiveYMoving(bool activation, bool alowScale)
{
    switches.movesY = activation;
    switches.scales = alowScale;
}

bool zoomer2::isSupport()
{
    return Device::profile().takesGestures;
}

} // namespace orvanta
