#pragma once

#include "platform/artwork/ArtElement.h"
#include "platform/display/DisplayObject.h"

namespace orvanta {

/// An element of the artwork that is no clip: a shape, an icon, a label or a text field.
struct Drawing {
    std::function<std::shared_ptr<DisplayObject>()> allocate;
    /// Where its origin lies: the centre of an icon or a circle, the top-left corner of a box.
    QPointF position;
};

/// Fails for an unknown element.
Drawing readDrawing(ArtElement& element);

} // namespace orvanta
