/*
 * Connects the buttons of a summary form and lets the user take receivers out of a list that it
 * edits in place. The send, move, back and add buttons run the listeners handed in at
 * construction; the remaining one opens a menu of the receivers. The answer goes to remove, which
 * shortens the list, redraws it and only then reports the change.
 */
#include "orvanta/pages/erja/ErjaPage.h"

#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "orvanta/pages/erja/ReceiverList.h"
#include "service/webService/types/LetterReceiverModel.h"

namespace orvanta {

void ErjaPage::init()
{
    ErjaForm::init();
    setUpButton("send_mc", Lang::t("refer_send"), PopLook::primary, actions_.send);
    setUpButton("send_move_mc", Lang::t("refer_move_send"), PopLook::primary, actions_.moveAndSend);
    setUpButton("cansel_mc", Lang::t("back"), PopLook::ordinary, actions_.back);
    Obj::setButton(&part("add_more_mc"), actions_.add);
    Obj::setButton(&part("remove_mc"), {this, &ErjaPage::removeAnOtherRecievr});
    whenOnStage({this, &ErjaPage::fillList});
}

void ErjaPage::removeAnOtherRecievr()
{
    PopEntries entries;
    for (const SharedReceiver& receiver : receivers) {
        // The Code travels as the button's id and is how remove finds the record again; the name
        // is only a label.
        entries.emplace_back(PopButtonData{.title = receiver->ContactName.value_or(""),
                                           .buttonFrame = PopLook::pictureEntry,
                                           .id = receiver->Code,
                                           .buttonImage = QString()});
    }
    Hints::selector({}, Lang::t("select_receiver_to_remove"), entries, {this, &ErjaPage::remove});
}

void ErjaPage::remove(const PopMenuEvent& choice)
{
    const auto chosen = std::ranges::find(receivers, choice.buttonID.toOptionalText(), &LetterReceiverModel::Code);
    // An answer that matches no Code changes nothing and sends no event.
    if (chosen == receivers.end())
        return;
    receivers.erase(chosen);
    fillList();
    dispatch(Event::CHANGE);
}

void ErjaPage::fillList()
{
    part<ReceiverList>("list_mc").setUp(receivers);
}

} // namespace orvanta
