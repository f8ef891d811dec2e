#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// The loading animation, centred on its origin. It runs from its creation, and stands still while it is hidden.
class PreLoaderQV : public Clip {
public:
    void setVisible(bool visible) override;
};

} // namespace orvanta
