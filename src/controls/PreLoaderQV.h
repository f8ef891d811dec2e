#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// The loading animation, centred on its origin. It runs from its creation, and stands still while it is hidden,
/// while it is off the stage, or while it is on the stage inside something hidden.
class PreLoaderQV : public Clip {
public:
    void setVisible(bool visible) override;

protected:
    void init() override;

private:
    /// Looks on the next tick whether it is seen.
    void wake();
    void followScreen();
    /// Whether the next tick would find it as it is.
    bool caughtUp() const;
    bool isUnseen() const;

    /// Stopped because it is off the stage or something around it is hidden, to run again once it shows.
    bool stoppedUnseen_ = false;
};

} // namespace orvanta
