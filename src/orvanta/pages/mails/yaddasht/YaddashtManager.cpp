/*
 * Asks for a reply note in a popup form, and sends gathered notes to the server. The form's answer
 * goes to takeAnswer(), which hands a typed note to the receiver or, when the field was empty,
 * shows the form again. Keeping the notes is left to the receiver.
 */
#include "orvanta/pages/mails/yaddasht/YaddashtManager.h"

#include "base/Constants.h"
#include "content/Lang.h"
#include "controls/PopMenu1.h"
#include "orvanta/TellFailure.h"
#include "service/webService/webCallers/LetterRequests.h"

namespace orvanta {

namespace {

/// The add button's place in the form. Its title would not do: a listed note may read the same.
const Value addButtonId = 0;

void takeAnswer(const PopMenuEvent& answer, const YaddashtManager::NoteReceiver& onNewNote)
{
    if (answer.buttonID != addButtonId)
        return;
    // The field is found by its translated label, so the key has to be the one used in
    // showMyYaddashts().
    if (const QString note = answer.field[Lang::t("new_yaddasht_field")].toText(); !note.isEmpty()) {
        onNewNote(note);
        return;
    }
    Hints::show(Lang::t("no_yaddasht_entered"));
    YaddashtManager::showMyYaddashts({}, onNewNote);
}

} // namespace

void YaddashtManager::showMyYaddashts(const QStringList& notes, const NoteReceiver& onNewNote)
{
    PopMenuContent form{.mainTXT = Lang::t("yaddasht_ha"),
                        .buttonList = {Lang::t("new_yaddasht"), Lang::t("back"), QString()}};
    form.fieldDatas.emplace().addField(Lang::t("new_yaddasht_field"), {}, {}, false, true, true,
                                       Constants::yaddashtFieldsHeight);
    // Appended after the fixed buttons, so that the add button stays at place 0.
    for (const QString& note : notes)
        form.buttonList.emplace_back(PopButtonData{.title = note, .buttonFrame = PopLook::note});
    PopMenu1::popUp({}, {}, form, 0,
                    {wholeRun(), [onNewNote](const PopMenuEvent& answer) { takeAnswer(answer, onNewNote); }});
}

void YaddashtManager::sendTheseYaddashts(const QStringList& notes, const OptionalText& letterCode)
{
    for (const QString& note : notes) {
        // Each note has a request of its own, so one failure does not hold back the others.
        const auto request = make<AddLetterResponseReq>();
        request->on(WebEvent::FAILED, &tellFailure);
        request->load(letterCode, note);
    }
}

} // namespace orvanta
