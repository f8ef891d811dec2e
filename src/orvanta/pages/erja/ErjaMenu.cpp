/*
 * Holds one set of referral settings in the val_ fields and shows them in its clips and labels. A
 * chooser writes its field and then calls showLabels() or showDeadline(), which redraw from the
 * fields, so the display follows the values and not the other way round. The choosers are pop-ups
 * that answer later through callbacks bound to this menu. Send types are loaded again before they
 * are offered, while the other lists are shown as they stand.
 */
#include "orvanta/pages/erja/ErjaMenu.h"

#include "base/Obj.h"
#include "base/dataManager/SavedDatas2.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/ClockSelector.h"
#include "orvanta/pages/erja/DateSelector.h"
#include "service/webServiceManager/WebManager.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

const QString noteKindKey = "last_input_interface";
// Stands for "no type" in the list alone: chooseReferType() turns it into an empty Value, and
// showLabels() turns that back into this id.
constexpr int noReferType = -1;

/// The frames of both switches; the note's is on while the pen is chosen.
constexpr int switchFrame(bool on)
{
    return on ? 2 : 1;
}

/// Leaves the label as it is when no entry has that id.
void showTitleOf(const Value& id, const PopEntries& entries, TextField& label)
{
    for (const PopEntry& entry : entries) {
        // std::get throws for any other kind of entry, so the lists given here may hold
        // PopButtonData only, as those of ErjaChoices do; ask() adds its plain texts later, to a
        // list of its own.
        if (const auto& choice = std::get<PopButtonData>(entry); choice.id == id) {
            label.setText(UnicodeStatic::convert(choice.title));
            return;
        }
    }
}

PopEntries referTypesOrNone()
{
    PopEntries entries = ErjaChoices::referTypes(PopLook::choice);
    entries.insert(entries.begin(),
                   PopButtonData{.title = Lang::t("no_refer_type"), .buttonFrame = PopLook::choice, .id = noReferType});
    return entries;
}

} // namespace

void ErjaMenu::init()
{
    const auto switchNoteKind = [this] { setNoteKind(NoteKind::other(val_input_area_type)); };
    Obj::setButton(&part("pen_text_mc"), {this, switchNoteKind});
    Obj::setButton(&part("mahramane_mc"), {this, &ErjaMenu::toggleConfidential});
    Obj::setButton(&part("date_back_mc"), {this, &ErjaMenu::chooseDate});
    Obj::setButton(&part("clock_back_mc"), {this, &ErjaMenu::chooseTime});
    Obj::setButton(&part("letter_type_button"), {this, &ErjaMenu::chooseCopyType});
    Obj::setButton(&part("foriat_type_button"), {this, &ErjaMenu::loadSendTypes});
    Obj::setButton(&part("erja_type_button"), {this, &ErjaMenu::chooseReferType});

    // Anything but a stored "typed", a missing value included, gives the drawn kind. This also
    // saves the kind again and dispatches CHANGE during init().
    setNoteKind(SavedDatas2::load(noteKindKey).toNumber() == NoteKind::typed ? NoteKind::typed : NoteKind::drawn);
    showLabels();
    showDeadline();
}

void ErjaMenu::setType(PickerType type)
{
    // Hides the switch but leaves the value of val_mahramane as it is.
    if (type == PickerType::LetterReceivers)
        part("mahramane_mc").setVisible(false);
}

void ErjaMenu::setNoteKind(int kind)
{
    val_input_area_type = kind;
    part<Clip>("pen_text_mc").gotoAndStop(switchFrame(kind == NoteKind::drawn));
    SavedDatas2::save(noteKindKey, QString::number(kind));
    // Sent after the field is set, so that listeners find the new kind in it.
    dispatch(Event::CHANGE);
}

void ErjaMenu::toggleConfidential()
{
    val_mahramane = !val_mahramane;
    showLabels();
}

void ErjaMenu::showLabels()
{
    part<Clip>("mahramane_mc").gotoAndStop(switchFrame(val_mahramane));
    showTitleOf(val_letterType, ErjaChoices::copyTypes(PopLook::choice), part<TextField>("letter_type"));
    // While the send types are not loaded, no entry matches and the label keeps its text.
    showTitleOf(val_LetterReferSendTypeId, ErjaChoices::sendTypes(PopLook::choice), part<TextField>("foriat_type"));
    showTitleOf(val_referType.isNull() ? noReferType : val_referType, referTypesOrNone(),
                part<TextField>("refet_type"));
}

void ErjaMenu::showDeadline()
{
    const bool isSet = val_due_date.has_value();
    markDeadlineButtons(*this, isSet);

    TextField& date = part<TextField>("date_txt/date_txt");
    TextField& time = part<TextField>("clock_mc/clock_mc");
    date.setText(isSet ? Constants::dateToShamsiString(*val_due_date, false)
                       : UnicodeStatic::convert(Lang::t("due_date")));
    // The format has no leading zeros: five past nine shows as "9:5".
    time.setText(isSet ? val_due_date->toString("H:m") : UnicodeStatic::convert(Lang::t("clock")));
}

void ErjaMenu::chooseDate()
{
    // Opening the picker already sets the deadline to the present moment, and it stays if the user
    // goes back. Clearing the date in the picker removes it.
    if (!val_due_date) {
        val_due_date = Clock::now();
        showDeadline();
    }
    DateSelector::popUp(Lang::t("due_date"), {this, &ErjaMenu::takeDeadline}, &tellFailure, &PopMenu2::close,
                        val_due_date);
}

void ErjaMenu::chooseTime()
{
    // markDeadlineButtons() keeps the clock button off while there is no date, so a tap on it
    // finds a deadline to change.
    ClockSelector::popUp({this, &ErjaMenu::takeDeadline}, &PopMenu2::close, val_due_date);
}

void ErjaMenu::takeDeadline(const std::optional<QDateTime>& deadline)
{
    // Serves both the date and the clock picker. An empty answer clears the deadline, and
    // showDeadline() then switches the clock button off again.
    val_due_date = deadline;
    PopMenu2::close();
    showDeadline();
}

void ErjaMenu::chooseCopyType()
{
    const auto take = [this](const PopMenuEvent& choice) {
        val_letterType = choice.buttonID.toText();
        showLabels();
    };
    // A preset copy type shows from now on, even if the user goes back.
    showLabels();
    ErjaChoices::ask(Lang::t("select_letter_type"), {}, ErjaChoices::copyTypes(PopLook::choice), {this, take});
}

void ErjaMenu::loadSendTypes()
{
    const auto fail = [this](const WebEvent& failure) {
        // The request is shared by the session, and others load it too, such as
        // ErjaManager::erja(). Handlers left on it would open this chooser, or tell a failure, for
        // a loading that was not asked for here.
        WebManager::data_foriatCatcher->offAll(this);
        tellFailure(failure);
    };
    // Holds the user until the answer comes; the chooser then opens on the same PopMenu2.
    PopMenu2::popUp(Lang::t("please_wait"));
    WebManager::data_foriatCatcher->on(Event::COMPLETE, this, &ErjaMenu::chooseSendType);
    WebManager::data_foriatCatcher->on(WebEvent::FAILED, this, fail);
    WebManager::data_foriatCatcher->load();
}

void ErjaMenu::chooseSendType()
{
    const auto take = [this](const PopMenuEvent& choice) {
        val_LetterReferSendTypeId = toInt32(choice.buttonID.toNumber());
        showLabels();
    };
    // Taken off on success as well, so that each tap on the button attaches its handlers afresh
    // and gets one chooser.
    WebManager::data_foriatCatcher->offAll(this);
    ErjaChoices::ask(Lang::t("select_foriat"), {}, ErjaChoices::sendTypes(PopLook::choice), {this, take});
}

void ErjaMenu::chooseReferType()
{
    const auto take = [this](const PopMenuEvent& choice) {
        // The id -1 becomes an empty Value, so the field holds either a real type's id or nothing.
        val_referType = choice.buttonID.toNumber() == noReferType ? Value() : choice.buttonID;
        showLabels();
    };
    ErjaChoices::ask(Lang::t("select_refer_type"), {}, referTypesOrNone(), {this, take});
}

} // namespace orvanta
