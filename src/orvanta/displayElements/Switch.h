#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// An upright on/off switch. Its knob "item_mc" is drawn in the off position; the on position is the negative of that
/// y.
class Switch : public Clip {
public:
    bool status() const { return status_; }
    void setStatus(bool value);

protected:
    void init() override;

private:
    void moveKnob();

    bool status_ = false;
    DisplayObject* knob_ = nullptr;
    double offY_ = 0;
    /// Once off the stage, it moves no more.
    bool left_ = false;
};

} // namespace orvanta
