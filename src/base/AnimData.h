#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// Fades and frame runs that take one step a tick. A clip has at most one of each.
class AnimData {
public:
    /// The default step of a fade, in opacity per tick.
    static inline double alphaV = 0.05;

    /// A fade ends without its callback when the clip leaves the stage. A step of 0 means alphaV.
    static void fadeIn(DisplayObject* clip, const Callback<>& afterFunc = {}, double step = 0);
    static void fadeOut(DisplayObject* clip, const Callback<>& afterFunc = {}, double step = 0);
    /// Stops the fade where it stands.
    static void cansel(DisplayObject* clip);
    static void deleteDataAbout(DisplayObject* clip) { cansel(clip); }

    static void rewind(Clip* clip);
    static void forward(Clip* clip);
};

} // namespace orvanta
