/*
 * Runs the bar in which a note is typed, swapping its send button for a loading animation between
 * wait() and reset(), while its owner does the sending.
 */
#include "orvanta/pages/mails/yaddasht/YaddashtSend.h"

#include "content/Lang.h"
#include "controls/popForm/PopButton.h"
#include "text/FarsiInputCorrection.h"

namespace orvanta {

void YaddashtSend::init()
{
    inputTF = &part<TextField>("input_txt");
    sendBTN = &part<PopButton>("send_btn");
    preLoader_ = &part<Clip>("preLoader_mc");
    part("box_mc").on(MouseEvent::CLICK, this, [this] { inputTF->dispatch(FarsiInputCorrection::FOCUS_IN); });
}

void YaddashtSend::setUp(const QRectF& area)
{
    DisplayObject& background = part("back_mc");
    background.setWidth(area.width());
    // x is measured from the bar's middle, so a background 600 wide runs from -300 to 300.
    background.setX(-area.width() / 2);
    sendBTN->setUp(Lang::t("new_yaddasht"), 0, PopLook::send);
    preLoader_->setPosition(sendBTN->position());
    reset(false);
    FarsiInputCorrection::setUp(inputTF, {.clearAfterClicked = true});
}

const QString& YaddashtSend::text() const
{
    return inputTF->text();
}

void YaddashtSend::wait()
{
    sendBTN->setVisible(false);
    preLoader_->setVisible(true);
}

void YaddashtSend::reset(bool clear)
{
    sendBTN->setVisible(true);
    preLoader_->setVisible(false);
    if (clear) {
        inputTF->setText({});
        // Tells the field's listeners that its text has been emptied from code.
        inputTF->dispatch(Event::CHANGE);
    }
}

} // namespace orvanta
