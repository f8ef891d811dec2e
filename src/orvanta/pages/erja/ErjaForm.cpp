/*
 * Writes the letter's number at the top of a form and sets up its buttons; without a letter the
 * title is empty. A derived form that overrides init() has to call this one to get the title.
 */
#include "orvanta/pages/erja/ErjaForm.h"

#include "controls/popForm/PopButton.h"
#include "orvanta/pages/mails/SingleMailInterFace.h"
#include "text/TextPutter.h"

namespace orvanta {

void ErjaForm::init()
{
    TextPutter::OnButton(&part<TextField>("mail_title_txt/mail_title_txt"),
                         mail_ ? SingleMailInterFace::letterNumber(*mail_) : QString(), {.replaceWithBitmap = true});
}

void ErjaForm::setUpButton(const QString& name, const QString& title, int look, const Listener& onTap)
{
    PopButton& button = part<PopButton>(name);
    button.setUp(title, 0, look);
    button.on(MouseEvent::CLICK, onTap);
}

} // namespace orvanta
