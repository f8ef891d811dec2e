#pragma once

#include "platform/display/DisplayObject.h"

namespace orvanta {

/// Scales an object, up or down and keeping its proportions, into the middle of an area of its parent.
inline void fitInto(DisplayObject& object, const QRectF& area)
{
    const QRectF own = object.localBounds();
    if (own.isEmpty())
        return;
    const double scale = std::min(area.width() / own.width(), area.height() / own.height());
    object.setScale(scale);
    object.setPosition(area.center() - own.center() * scale);
}

} // namespace orvanta
