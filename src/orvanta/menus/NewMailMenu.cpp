/*
 * Collects the buttons of the bar and keeps its two more-menus aside until one of them is shown in
 * the drop-down.
 */
#include "orvanta/menus/NewMailMenu.h"

#include "controls/popForm/PopMenu.h"

namespace orvanta {

void NewMailMenu::init()
{
    TopMenuMovieClip::init();
    // Needed before the first closingButton(), which connects to popMenu.
    popMenu = &dropDown();

    button_sendMC = button("send_mc");
    button_saveMC = button("save_mc");
    button_refreshMC = button("refresh_mc");
    button_attachMC = button("attach_mc");
    button_moreMC = button("more_mc");

    button_doodle_them = closingButton("new_main_1_mc/doodle_them_mc");
    button_fastRefer1 = closingButton("new_main_1_mc/fast_refer_mc");
    button_fastSign1 = closingButton("new_main_1_mc/fast_sign_mc");
    button_fastRefer2 = closingButton("new_main_2_mc/fast_refer_mc");
    button_fastSign2 = closingButton("new_main_2_mc/fast_sign_mc");
    // The menus are detached last, because the paths above lead through them.
    penMenu_ = detach("new_main_1_mc");
    plainMenu_ = detach("new_main_2_mc");
}

Clip* NewMailMenu::closingButton(const QString& path)
{
    Clip* entry = button(path);
    // Connected during init(), ahead of the page's own listeners, so the drop-down closes first.
    entry->on(MouseEvent::CLICK, popMenu, &PopMenu::close);
    return entry;
}

void NewMailMenu::openMenuPen()
{
    popMenu->popUp2({}, {}, {.displayObject = penMenu_});
}

void NewMailMenu::openMenu()
{
    popMenu->popUp2({}, {}, {.displayObject = plainMenu_});
}

} // namespace orvanta
