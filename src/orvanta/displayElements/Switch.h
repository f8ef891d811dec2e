#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// An upright on/off switch. Its knob "item_mc" is drawn in the off position; the on position is the negative of that
/// y.
class Switch : public Clip {
public:
    bool status = false;

protected:
    void init() override;

private:
    void moveKnob();

    DisplayObject* knob_ = nullptr;
    double offY_ = 0;
};

} // namespace orvanta
