#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// The start-up animation, of at least three frames. Its first frame also blocks an outdated version, so it is opaque.
class Intro : public Clip {
public:
    static constexpr EventType FINISHED = "imFinished";

    /// Plays on from where it stands, and watches for its end.
    void play();

protected:
    void init() override;

private:
    void watchFrames();
};

} // namespace orvanta
