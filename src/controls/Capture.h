#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace orvanta {

/// Opaque pictures of the visible stage without the two pop-up layers, as large as the stage in its own units.
class Capture {
public:
    /// The design size, then the visible size. Until the first call, the design area is captured.
    static void setUp(Stage& stage, double OW, double OH, double W, double H);

    static std::shared_ptr<Bitmap> captueStage();
    /// Blurred. It has fewer pixels than units, since the blur would discard the detail anyway.
    static std::shared_ptr<Bitmap> fadeStage();
};

} // namespace orvanta
