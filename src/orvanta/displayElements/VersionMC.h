#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// Shows the application's version in its first text field.
class VersionMC : public Clip {
protected:
    void init() override;
};

} // namespace orvanta
