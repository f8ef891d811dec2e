#pragma once

#include "controls/popForm/PopMenuContent.h"
#include "controls/popForm/PopMenuEvent.h"
#include "orvanta/menus/TopMenuMovieClip.h"

namespace orvanta {

/// The bar of an opened letter. The page gives its buttons their actions.
class InboxMenu1 : public TopMenuMovieClip {
public:
    /// Opens the bar's drop-down.
    void popUp(const PopMenuContent& content = {}, PopAnswer onButtonSelects = {});

    Clip* button_erjaMC = nullptr;
    Clip* button_attachMC = nullptr;
    Clip* button_erjaatMC = nullptr;
    Clip* button_moreMC = nullptr;

protected:
    void init() override;
};

} // namespace orvanta
