#pragma once

#include "platform/display/DisplayObject.h"

namespace orvanta {

/// One finger that is down.
struct TouchData {
    int ID = 0;
    /// On the stage.
    QPointF position;
    /// Set on every tick and cleared by a move, so that the marker moves at most once a tick.
    bool updatePermition = true;
    /// A marker that shows the finger, for debugging.
    Weak<DisplayObject> debugTarget;

    void moveTo(QPointF point)
    {
        position = point;
        if (std::exchange(updatePermition, false) && debugTarget)
            debugTarget->setPosition(point);
    }

    void removeMarker() const
    {
        if (debugTarget)
            debugTarget->removeFromParent();
    }
};

} // namespace orvanta
