/*
 * Binds the parts of the letter's tab strip to fields and marks the current tab by its frame.
 */
#include "orvanta/pages/mails/MailMenuButtons.h"

namespace orvanta {

void MailMenuButtons::init()
{
    const auto button = [this](const char* name) {
        Clip& clip = part<Clip>(name);
        clip.setButtonMode(true);
        clip.setMouseChildren(false);
        return &clip;
    };
    viewMailMC = button("view_mc");
    attachesButton = button("attaches_mc");
    erjaatButton = button("erjaat_mc");
    yaddashtButton = button("yaddasht_mc");
    erjaButton = button("erja_mc");
    moreButton = button("more_mc");
}

void MailMenuButtons::select(const Clip* tab)
{
    // The erja and more buttons aren't tabs here: passing either one sends all four back to frame
    // 1.
    for (Clip* button : {viewMailMC, attachesButton, erjaatButton, yaddashtButton})
        button->gotoAndStop(button == tab ? button->frameOf(u"current") : 1);
}

} // namespace orvanta
