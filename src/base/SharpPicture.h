#pragma once

#include "platform/display/Bitmap.h"

namespace orvanta {

/// An opaque picture of the top left part of a subtree, black where nothing is drawn.
///
/// It has the screen's own resolution, so it is copied there pixel for pixel and is as sharp as its source. Its size
/// in stage units is the given one, rounded to whole screen pixels.
std::shared_ptr<Bitmap> sharpPicture(const DisplayObject& source, QSizeF size);

} // namespace orvanta
