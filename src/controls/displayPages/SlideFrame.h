#pragma once

#include "platform/display/Clip.h"

#include <algorithm>

namespace orvanta {

/// The frame of a clip that shows how far a row is slid, approached a quarter of the way on each tick.
class SlideFrame {
public:
    /// `fraction` counts from 0, at rest, to 1 or -1, fully slid.
    void aim(const Clip& clip, double fraction)
    {
        wanted_ = toInt32(std::floor(std::min(1.0, std::abs(fraction)) * (clip.totalFrames() - 1))) + 1;
    }
    void step(Clip& clip)
    {
        eased_ += (wanted_ - eased_) / 4;
        clip.gotoAndStop(toInt32(roundHalfUp(eased_)));
    }
    bool hasArrived() const { return std::abs(wanted_ - eased_) < 0.01; }

private:
    int wanted_ = 1;
    double eased_ = 1;
};

} // namespace orvanta
