#pragma once

#include "controls/popForm/PopMenu.h"

namespace orvanta {

/// A pop-up of the main window, which lays a blurred picture of the stage behind its dialog.
class PopSkin : public PopMenu {
protected:
    void init() override;
    void takeSnapshot();

    Clip* fadeArea_ = nullptr;

private:
    void dropSnapshot();
};

} // namespace orvanta
