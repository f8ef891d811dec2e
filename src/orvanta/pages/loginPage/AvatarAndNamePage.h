#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class TitleText;

/// A header with the name and the department of the current position.
class AvatarAndNamePage : public Clip {
protected:
    void init() override;

private:
    void showPosition();

    TitleText* name_ = nullptr;
    TitleText* department_ = nullptr;
};

} // namespace orvanta
