#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// A clip that reports a fixed size, whatever its children measure. A side of 0 is the drawn one.
class MovieClipDynamic : public Clip {
public:
    explicit MovieClipDynamic(double fakeW = 0, double fakeH = 0) : fakeW_(fakeW), fakeH_(fakeH) {}

    double width() const override { return fakeW_ != 0 ? fakeW_ : Clip::width(); }
    double height() const override { return fakeH_ != 0 ? fakeH_ : Clip::height(); }

private:
    double fakeW_;
    double fakeH_;
};

} // namespace orvanta
