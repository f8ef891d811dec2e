#pragma once

#include "controls/displayPages/DynamicLinks.h"

namespace orvanta {

/// The list of the user's positions. It keeps the row gap that it starts with; lists built after it have none.
class LoginLinkData : public DynamicLinks {
protected:
    void init() override
    {
        DynamicLinks::init();
        deltaY = 0;
    }
};

} // namespace orvanta
