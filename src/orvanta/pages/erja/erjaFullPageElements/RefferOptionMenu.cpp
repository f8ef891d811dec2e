/*
 * Folds a group's five options away under a button and sends a change request when one of them is
 * tapped. setUp() fits the parts to the row, restores the folded or unfolded state and ends with
 * update(), which writes the present values. toggle() flips the state and lets animate() run the
 * frames. The state is kept per group number in a set shared by the menus, so a row built anew
 * comes back as it was left.
 */
#include "orvanta/pages/erja/erjaFullPageElements/RefferOptionMenu.h"

#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/displayPages/DynamicLinks.h"
#include "orvanta/pages/erja/ErjaChoices.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferEvent.h"
#include "service/webService/types/LetterReceiverModel.h"

#include <set>

namespace orvanta {

namespace {

struct Line {
    const char* name;
    const char* titleKey;
    EventType request;
};

constexpr Line lines[] = {
    {"copy_type_mc", "copy_type_title", RefferEvent::REFFER_CHANGE_COPY_TYPE},
    {"confidetial_mc", "confidential_type", RefferEvent::REFFER_CHANGE_CONFIDENTIAL},
    {"sendType_mc", "reffer_send_tpe", RefferEvent::REFFER_CHANGE_SEND_TYPE},
    {"refferType_mc", "reffer_type_title", RefferEvent::REFFER_CHANGE_REFFER_TYPE},
    {"date_mc", "reffer_answer_date", RefferEvent::REFFER_CHANGE_ANSWER_DATE},
};

/// Despite its name, the numbers of the groups whose menus are closed.
std::set<int> oppenedMenus;

} // namespace

void RefferOptionMenu::init()
{
    toggle_ = &part<Clip>("more_mc");
    menu_ = &part<Clip>("more_menu_mc");
    background_ = &menu_->part<Clip>("back_mc");
    myW0 = background_->part("back_mc").width();
}

RefferField& RefferOptionMenu::line(const QString& name) const
{
    return menu_->part<RefferField>("container_mc/" + name);
}

void RefferOptionMenu::setUp(double deltaWidth, const LetterReceiverModel& reffferInfo)
{
    const double width = myW0 + deltaWidth;
    background_->part("back_mc").setWidth(width);
    part("rule_mc").setWidth(width);
    myID = reffferInfo.getContentId();
    // A group that is not in the set counts as open, so one seen for the first time starts
    // unfolded.
    menuIsOpen = !oppenedMenus.contains(myID);
    // The first frame is the folded look and the last the unfolded one; a new row jumps there
    // without running the frames.
    for (Clip* clip : {menu_, toggle_})
        clip->gotoAndStop(menuIsOpen ? clip->totalFrames() : 1);
    toggle_->setX(toggle_->x() + deltaWidth);
    Obj::setButton(toggle_, {this, &RefferOptionMenu::toggle});

    for (const auto& [name, titleKey, request] : lines) {
        line(name).setUp(Lang::t(titleKey), {}, width, {.enableContentScroll = false});
        // The event carries the type alone, with -1 and null for number and record, so a listener
        // has to know the group from elsewhere.
        Obj::setButton(&line(name), {this, [this, type = request] { dispatch(RefferEvent(type)); }});
    }
    update(reffferInfo);
}

void RefferOptionMenu::update(const LetterReceiverModel& reffferInfo)
{
    line("copy_type_mc").setText(ErjaChoices::copyTypeName(reffferInfo.CopyTypeKind));
    line("confidetial_mc").setText(Lang::t(reffferInfo.IsConfidential ? "is_confidetial" : "is_not_confidetial"));
    line("sendType_mc").setText(reffferInfo.LetterReferSendTypeName);
    line("refferType_mc").setText(reffferInfo.LetterReferTypeName);
    line("date_mc").setText(reffferInfo.AnswerDate ? Constants::dateToShamsiString(*reffferInfo.AnswerDate) : "");
}

void RefferOptionMenu::toggle()
{
    menuIsOpen = !menuIsOpen;
    if (menuIsOpen)
        oppenedMenus.erase(myID);
    else
        oppenedMenus.insert(myID);
    on(Event::ENTER_FRAME, this, &RefferOptionMenu::animate);
}

void RefferOptionMenu::animate()
{
    const int before = menu_->currentFrame();
    for (Clip* clip : {menu_, toggle_})
        clip->gotoAndStop(clip->currentFrame() + (menuIsOpen ? 1 : -1));
    // A frame number that no longer changes marks the end of the run. The direction is read on
    // each tick, so a tap halfway turns the menu around from where it is. After each real step the
    // rows are asked to lay themselves out again, because height() follows the background.
    if (menu_->currentFrame() == before)
        off(Event::ENTER_FRAME, this, &RefferOptionMenu::animate);
    else
        dispatch(DynamicLinks::UPDATE_LINKS_POSITION, true);
}

} // namespace orvanta
