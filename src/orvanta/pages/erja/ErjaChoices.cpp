/*
 * Turns people, copy types, send types, refer types and ready texts into lists of pop-up buttons,
 * and shows such a list behind a back button. Where a choice has an id, the button carries it, so
 * that callers can read the answer's buttonID instead of its title. chosenContact() and
 * copyTypeName() lead from an id back to the person or the name.
 */
#include "orvanta/pages/erja/ErjaChoices.h"

#include "base/Constants.h"
#include "content/Lang.h"
#include "controls/PopMenu2.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta::ErjaChoices {

namespace {

// Holds references, so the table does not depend on the constants being initialised before it, as
// copies would.
struct CopyType {
    const QString& id;
    const QString& name;
};

const CopyType knownCopyTypes[] = {
    {Constants::copy_type_orginal_id, Constants::copy_type_orginal},
    {Constants::copy_type_copy_id, Constants::copy_type_copy},
    {Constants::copy_type_BlindCarbonCopy_id, Constants::copy_type_BlindCarbonCopy},
};

// A missing title becomes an empty one, and an entry without an id carries an empty Value.
PopButtonData entry(const OptionalText& title, int look, Value id = {})
{
    return {.title = title.value_or(""), .buttonFrame = look, .id = std::move(id)};
}

} // namespace

PopEntries contacts(const Models<LetterPersonModel>& people)
{
    PopEntries entries;
    for (const auto& person : people) {
        PopButtonData button = entry(person->shownName(), PopLook::pictureEntry, person->Code);
        button.buttonImage = person->getSenderImage().value_or("");
        // A record without a code serves as a heading: it has nothing to answer with, so it cannot
        // be selected.
        if (!person->Code) {
            button.buttonFrame = PopLook::heading;
            button.selectable = false;
        }
        entries.emplace_back(std::move(button));
    }
    return entries;
}

std::shared_ptr<LetterPersonModel> chosenContact(const Models<LetterPersonModel>& people, const PopMenuEvent& answer)
{
    const auto person = std::ranges::find(people, OptionalText(answer.buttonID.toText()), &LetterPersonModel::Code);
    return person == people.end() ? nullptr : *person;
}

PopEntries copyTypes(int look)
{
    PopEntries entries;
    for (const CopyType& type : knownCopyTypes)
        entries.emplace_back(entry(type.name, look, type.id));
    return entries;
}

QString copyTypeName(const OptionalText& id)
{
    // An id without a value equals none of the known ones and so ends in the empty name.
    for (const CopyType& type : knownCopyTypes) {
        if (type.id == id)
            return type.name;
    }
    return {};
}

PopEntries sendTypes(int look)
{
    PopEntries entries;
    for (const auto& type : WebManager::data_foriatCatcher->data)
        entries.emplace_back(entry(type->Name, look, type->LetterReferSendTypeId));
    return entries;
}

PopEntries referTypes(int look)
{
    PopEntries entries;
    for (const auto& type : WebManager::data_folders_kartabl->data)
        entries.emplace_back(entry(type->Name, look, type->Id));
    return entries;
}

PopEntries readyTexts(const Models<ReservedReferTextModel>& texts, int look)
{
    PopEntries entries;
    // Ready texts have no id, so the choice is known by its title alone.
    for (const auto& text : texts)
        entries.emplace_back(entry(text->Text, look));
    return entries;
}

void ask(const QString& title, const QString& text, const PopEntries& entries, const PopAnswer& onChosen)
{
    PopEntries buttons{Lang::t("back"), QString()};
    buttons.insert(buttons.end(), entries.begin(), entries.end());
    // The callback is captured by value, because the answer comes after ask() has returned.
    const auto onAnswer = [onChosen](const PopMenuEvent& answer) {
        // Back is told apart by its title, so no entry may bear the same title: its choice would
        // not be passed on.
        if (answer.buttonTitle != Lang::t("back"))
            onChosen(answer);
    };
    PopMenu2::popUp(title, {}, {.mainTXT = text, .buttonList = buttons}, 0, {wholeRun(), onAnswer});
}

} // namespace orvanta::ErjaChoices
