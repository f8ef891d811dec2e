#pragma once

#include "platform/display/Stage.h"

namespace orvanta {

/// Detects fast horizontal swipes over areas of the stage.
class MouseDrag {
public:
    /// `sens` is the speed that counts as a swipe, in stage units per millisecond.
    static void setUp(Stage& stage, double sens = 0.7);
    static void reset();
    /// A swipe to the left calls `next`, one to the right `previous`. No area means anywhere.
    static void addFunctions(const Callback<>& next, const Callback<>& previous, std::optional<QRectF> area = {});
};

} // namespace orvanta
