#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// A button that opens the page whose id is its own instance name. An unnamed one does nothing.
class ContentNameDispatcher : public Clip {
public:
    /// The name of a button that goes back instead.
    static inline const QString backButtonDispatcher = "backButtonDispatcher";

protected:
    void init() override;

    /// The history level of its link; "home" always has level 0.
    int defaultLevel = 1;
    /// Creates the page again even when it is the one on screen.
    bool refresh = false;

private:
    void openPage();
};

} // namespace orvanta
