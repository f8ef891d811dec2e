#pragma once

#include "base/ClickBlocker.h"
#include "controls/ScrollAxis.h"
#include "controls/ScrollZKEvent.h"
#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

struct ScrollOptions {
    /// The content, in the target's own units. An axis that is not free moves only when this exceeds the mask.
    std::optional<QRectF> targetArea;
    /// A free axis always moves, and measures the target again on every tick.
    bool freeScrollOnTarget_TD = false;
    bool freeScrollOnTarget_LR = false;
    /// Takes the scroll-in kick while ScrollZK::showScrollEfect() is on.
    bool activeEffect = true;
    /// The content grows upward from the target's origin, and rests on the mask's bottom.
    bool revertY = false;
    /// Has no effect.
    bool revertX = false;
    /// The content grows leftward from the target's origin, and rests on the mask's right edge.
    bool growsLeftward = false;
    /// The horizontal snap step; 0 for none.
    double stepSize = 0;
};

/// Scrolls a display object inside a rectangle of its parent, with flings, spring-back and fading bars.
///
///     make<ScrollZK>(rows, area, ScrollOptions{.freeScrollOnTarget_TD = true});
///
/// The target keeps its scroller, which starts once the target is on the stage and ends for good when the target
/// leaves it or gets a newer one. Nested scrollers give way to each other through events on the display tree.
class ScrollZK : public EventDispatcher {
public:
    /// Bubbles from a scroller that takes a drag; stops every scroller that it passes until the release.
    static constexpr EventType LOCK_SCROLL_TILL_MOUSE_UP = "LOCK_SCROLL_TILL_MOUSE_UP";
    /// Holds every scroller that it bubbles through until the release, or until UN_LOCK_SCROLL reaches the stage.
    static constexpr EventType THEMP_LOCK = "THEMP_LOCK";
    static constexpr EventType UN_LOCK_SCROLL = "UN_LOCK_SCROLL";

    ScrollZK(DisplayObject* target, const QRectF& maskArea, const ScrollOptions& options = {});

    /// Stops and stands still until unLock(), or with `unlockOnFirstClick` until the next press.
    void lock(bool unlockOnFirstClick = false);
    void unLock();
    /// Stands still, keeping its speed and the press.
    void thempLock() { locked_ = true; }
    /// Locked until unLock(): no press, drag or wheel moves the content, only setPose() and setAbsolutePose().
    bool isLockedUntilUnlocked() const { return locked_ && !unlockOnFirstClick_; }

    /// Back to the start.
    void reset();
    void stopFloat();
    /// Adds to the speed.
    void stepSlide(double vx = 0, double vy = 0);
    /// Puts the content's corner this far from the mask's corner; NaN leaves an axis where it is.
    void setPose(double x = NaN, double y = NaN);
    /// The same in the parent's units.
    void setAbsolutePose(double x = NaN, double y = NaN);
    /// False while the content is pulled past an end.
    bool isInRange() const { return horizontal_.isInRange() && vertical_.isInRange(); }
    void unLoad();

    static void showScrollEfect(bool value = true) { scrollEffect_ = value; }
    static bool lastScrollEffect() { return scrollEffect_; }

protected:
    void init() override;

private:
    static constexpr EventType KILL_OLD_SCROLLER = "KILL_OLD_SCROLLER";

    struct Sample {
        QPointF movement;
        qint64 timeMs;
    };
    struct Press {
        qint64 timeMs;
        /// In stage units; forgotten once the drag is taken.
        std::optional<QPointF> origin;
        QPointF previous;
        /// Stage units to one of the parent's.
        double scale;
        std::vector<Sample> history;
    };

    void setUpTheScroller();
    void addMaskToParent();
    bool isLocked() const { return locked_ || lockedForGesture_; }
    /// Whether the next tick would leave the content and its bars where they are, as the screen is now.
    bool caughtUp() const;
    /// At a point of the stage.
    bool canScroll(QPointF point) const;
    void onWheel(const MouseEvent& event);

    void startScroll();
    void stopScroll();
    void onMouseUp();
    void onInnerPress(const ScrollZKEvent& event);
    void onPointerMove();
    /// Listens to the ticks until the content rests again.
    void wake();
    void onTick();
    void step();
    void sampleDrag();
    double follow(ScrollAxis& axis, QPointF pointer);
    void takeDrag();
    void fling();
    void placeTarget();
    ScrollZKEvent eventWithAxes(EventType type, bool bubbles) const;

    void halt();
    void lockTillMouseUp();
    void lockTemporarily();
    void endGestureLock();

    static inline bool scrollEffect_ = false;

    Weak<DisplayObject> target_;
    /// Null before the set-up and after unloading.
    Weak<Container> parent_;
    QRectF maskArea_;
    /// Where the content begins inside the target.
    QPointF contentOrigin_;
    bool activeEffect_;
    ScrollAxis horizontal_;
    ScrollAxis vertical_;
    std::shared_ptr<Shape> mask_ = make<Shape>();
    /// Covers the content during a drag, so that the release clicks nothing.
    std::shared_ptr<Clip> clickBlocker_ = make<ClickBlocker>();
    Timer maskTimer_;
    std::optional<Press> press_;
    /// Where a press under the mask began, until it has become a drag.
    std::optional<QPointF> dragFrom_;
    /// The owner's lock outlasts the locks that gestures around or inside the target put on and take off.
    bool locked_ = false;
    bool lockedForGesture_ = false;
    bool unlockOnFirstClick_ = false;
};

} // namespace orvanta
