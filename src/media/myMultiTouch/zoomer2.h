#pragma once

#include "platform/display/DisplayObject.h"

namespace orvanta {

/// Pinch to zoom and drag to pan, for any number of objects. The mouse is one finger, and the wheel is a pinch;
/// over an object that leaves one finger to its owner, the wheel pinches only with Ctrl.
class zoomer2 {
public:
    /// Both are sent on the stage.
    static constexpr EventType EVENT_ZOOM_STARTS = "zoomStarted";
    static constexpr EventType EVENT_ZOOM_STOPED = "zoomingStoped";

    /// The highest scale of an object that names none, and the lowest of all.
    static inline double maxZoom = 3;
    static inline double minZoom = 1;

    /// Registers the target, anew if need be, until it leaves the stage. Its present position is its rest point.
    /// It is kept over `monitorRectangle`, given in its parent's units: normally its own bounds at rest.
    /// `onZoomed` follows each step; `onZoomEnds` each lifted finger, wherever it was, that leaves fewer than two.
    static void zoomAct(DisplayObject* target, const QRectF& monitorRectangle, const Callback<>& onZoomed = {},
                        const Callback<>& onZoomEnds = {}, bool moveOnlyWithTwoFinger = false, double MaxZoom = NaN);

    /// These ignore an object that is not registered.
    static void resetZoom(const DisplayObject* target);
    static void LockTarget(const DisplayObject* target);
    static void unLockTarget(const DisplayObject* target);
    /// Forgets the object and every finger that is down.
    static void unLoaded(const DisplayObject* target);

    /// For all objects. Scaling stays on while both axes move.
    static void deactiveXMoving(bool activation = false, bool alowScale = false);
    static void deactiveYMoving(bool activation = false, bool alowScale = false);

    static bool isSupport();
};

} // namespace orvanta
