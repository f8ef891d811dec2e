/*
 * Looks up the buttons of the bar once the base class has set it up, and passes pop-up requests on
 * to the drop-down.
 */
#include "orvanta/menus/InboxMenu1.h"

#include "controls/popForm/PopMenu.h"

namespace orvanta {

void InboxMenu1::init()
{
    TopMenuMovieClip::init();
    button_erjaMC = button("erja_mc");
    button_attachMC = button("attached_mc");
    button_erjaatMC = button("erjaat_mc");
    button_moreMC = button("more_mc");
}

void InboxMenu1::popUp(const PopMenuContent& content, PopAnswer onButtonSelects)
{
    dropDown().popUp2({}, {}, content, 0, std::move(onButtonSelects));
}

} // namespace orvanta
