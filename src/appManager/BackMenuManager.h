#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// Plays to its last frame while going back is possible, and back to its first while it is not.
class BackMenuManager : public Clip {
protected:
    void init() override;

    /// It shows while the history holds more entries than this.
    int minHistoryRequired = 1;

private:
    void listen();
    void followHistory();
};

} // namespace orvanta
