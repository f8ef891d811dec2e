#pragma once

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace orvanta {

/// Pictures of display objects. Each is made at `resolution` pixels to the unit and shown at the original's size.
class CaptueBitmap {
public:
    /// Hides the field and lays strips over it that show what its parent drew there. Gives the last strip.
    static Bitmap* captureBigTextFields(TextField* CapturableArea, double resolution = 1);
    /// Removes the field's strips and shows the field again.
    static void deleteCapturedBigText(DisplayObject* displayedObject);

    /// Transparent; what lies left of or above the target's origin is cut.
    static std::shared_ptr<Bitmap> capture(const DisplayObject* target, double resolution = 1);
    /// Opaque and whole, positioned to replace the target in its parent.
    static std::shared_ptr<Bitmap> capture2(const DisplayObject* target, double resolution = 1);
    /// Transparent and whole, without the target's scale and rotation, and `moreWidth` pixels larger each way.
    static std::shared_ptr<Bitmap> capture3(const DisplayObject* target, double resolution = 1, double moreWidth = 0);
};

} // namespace orvanta
