#pragma once

#include "content/PageData.h"

namespace orvanta {

/// What a page or a top bar implements to receive its page. It is on the stage by then, and may keep and change the
/// data.
class DisplayPageInterface {
public:
    virtual void setUp(const SharedPage& pageData) = 0;

protected:
    ~DisplayPageInterface() = default;
};

} // namespace orvanta
