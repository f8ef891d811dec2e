#pragma once

#include "controls/popForm/PopButtonData.h"
#include "controls/popForm/PopMenuEvent.h"
#include "platform/values/Model.h"

/// What the referral page and the pop-up forms both let the user choose from.
namespace orvanta {

class LetterPersonModel;
class ReservedReferTextModel;

namespace NoteKind {
inline constexpr int drawn = 1;
inline constexpr int typed = 2;

constexpr int other(int kind)
{
    return kind == drawn ? typed : drawn;
}
} // namespace NoteKind

namespace ErjaChoices {

/// People, with their codes as ids, under headings that cannot be chosen.
PopEntries contacts(const Models<LetterPersonModel>& people);
/// The first person whose code the answer carries; null when there is none.
std::shared_ptr<LetterPersonModel> chosenContact(const Models<LetterPersonModel>& people, const PopMenuEvent& answer);

PopEntries copyTypes(int look);
/// Empty for an unknown id.
QString copyTypeName(const OptionalText& id);
/// These two list what the session's shared requests hold at present.
PopEntries sendTypes(int look);
PopEntries referTypes(int look);
PopEntries readyTexts(const Models<ReservedReferTextModel>& texts, int look);

/// The chooser of the pop-up forms: a back button, which answers nothing, and after a gap the entries.
void ask(const QString& title, const QString& text, const PopEntries& entries, const PopAnswer& onChosen);

} // namespace ErjaChoices

} // namespace orvanta
