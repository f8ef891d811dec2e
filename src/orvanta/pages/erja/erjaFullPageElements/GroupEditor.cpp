/*
 * Opens the dialogs for a group's settings and its drawing, writes the answers straight into the
 * record and announces each change through one shared dispatcher. The simple choices go through
 * select; the answer date takes two dialogs, the day picker and then the clock, and either can
 * clear the date. Callbacks hold the record itself and are bound to wholeRun() instead of a row,
 * so an answer still arrives after the row that asked is gone.
 */
#include "orvanta/pages/erja/erjaFullPageElements/GroupEditor.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "media/drawPad/FullScreenDrawPad.h"
#include "orvanta/pages/erja/ClockSelector.h"
#include "orvanta/pages/erja/DateSelector.h"
#include "orvanta/pages/erja/ErjaChoices.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferEvent.h"
#include "service/webService/types/LetterReceiverModel.h"

namespace orvanta {

namespace {

constexpr quint32 paperColor = 0xFFFFFF;

void announce(const SharedReceiver& record, EventType type = GroupEditor::OPTIONS_CHANGED)
{
    // The record goes along as a shared pointer, and listeners compare that pointer to tell
    // whether the change is theirs.
    GroupEditor::changes.dispatch(RefferEvent(type, false, record->getContentId(), record));
}

void select(const SharedReceiver& record, const QString& titleKey, const PopEntries& entries,
            void (*apply)(LetterReceiverModel&, const PopMenuEvent&))
{
    // Captured by value, the shared pointer keeps the record alive for as long as the menu may
    // answer. apply is a plain function pointer, so the lambdas passed in capture nothing and work
    // only on their two arguments.
    const auto onChosen = [record, apply](const PopMenuEvent& choice) {
        apply(*record, choice);
        announce(record);
    };
    Hints::selector(Lang::t(titleKey), {}, entries, {wholeRun(), onChosen});
}

void finishWithDate(const SharedReceiver& record, const std::optional<QDateTime>& date)
{
    // An empty date clears the answer date; this is the common end for a chosen time and for
    // clearing.
    record->AnswerDate = date;
    announce(record);
    PopMenu2::close();
}

Callback<> dateClearer(const SharedReceiver& record)
{
    return {wholeRun(), [record] { finishWithDate(record, {}); }};
}

void chooseAnswerTime(const SharedReceiver& record, const QDateTime& day)
{
    // The day is stored before the clock opens, so it is kept if the user leaves the clock without
    // choosing a time. A chosen time then replaces the whole value.
    record->AnswerDate = day;
    announce(record);
    const auto onTime = [record](const QDateTime& time) { finishWithDate(record, time); };
    ClockSelector::popUp({wholeRun(), onTime}, dateClearer(record), day);
}

} // namespace

void GroupEditor::chooseCopyType(const SharedReceiver& record)
{
    select(
        record, "select_letter_type", ErjaChoices::copyTypes(PopLook::plainChoice),
        [](LetterReceiverModel& group, const PopMenuEvent& choice) { group.CopyTypeKind = choice.buttonID.toText(); });
}

void GroupEditor::toggleConfidential(const SharedReceiver& record)
{
    record->IsConfidential = !record->IsConfidential;
    announce(record);
}

void GroupEditor::chooseSendType(const SharedReceiver& record)
{
    select(record, "select_foriat", ErjaChoices::sendTypes(PopLook::plainChoice),
           [](LetterReceiverModel& group, const PopMenuEvent& choice) {
               // Name and id come from the same entry and are set together, so that the label
               // shown matches the id.
               group.LetterReferSendTypeName = choice.buttonTitle;
               group.LetterReferSendTypeId = toUint32(choice.buttonID.toNumber());
           });
}

void GroupEditor::chooseReferType(const SharedReceiver& record)
{
    select(record, "select_refer_type", ErjaChoices::referTypes(PopLook::plainChoice),
           [](LetterReceiverModel& group, const PopMenuEvent& choice) {
               group.LetterReferTypeName = choice.buttonTitle;
               group.LetterReferTypeId = choice.buttonID;
           });
}

void GroupEditor::chooseAnswerDate(const SharedReceiver& record)
{
    const DateAnswer onDay(wholeRun(), [record](const std::optional<QDateTime>& day) {
        // A day leads on to the clock; an answer without one clears the date and closes the menu.
        if (day)
            chooseAnswerTime(record, *day);
        else
            finishWithDate(record, {});
    });
    // The picker has a back button of its own; the entry serves the back key and the close mark.
    PopMenu2::popUp(
        Lang::t("due_date"), {},
        {.buttonList = {PopButtonData{.title = Lang::t("back"), .buttonFrame = PopLook::hidden}},
         .displayObject = make<DateSelector>(onDay, nullptr, dateClearer(record), record->AnswerDate, false)});
}

void GroupEditor::drawNote(const SharedReceiver& record)
{
    const auto onDone = [record] {
        // A pad left empty holds no note, and one emptied takes the note away.
        if (FullScreenDrawPad::isBlank()) {
            // A blank pad over a record without a drawing is no change, so nothing is announced.
            if (!record->getPenRefferContent())
                return;
            record->setPenRefferContent(nullptr);
        } else if (const SharedBitmapData drawing = FullScreenDrawPad::exportBitmap(false, false)) {
            record->setPenRefferContent(drawing);
        } else {
            // Without an exported picture the record keeps the drawing it had.
            return;
        }
        // A type of its own, so that the note redraws its picture and the options menu is left
        // alone.
        announce(record, DRAWING_CHANGED);
    };
    FullScreenDrawPad::edit(paperColor, {}, record->getPenRefferContent(), {wholeRun(), onDone});
}

} // namespace orvanta
