/*
 * Builds the list of a dialog's fields: each call appends one PopFieldData to entries, so the
 * order of the calls is the order on display. addField(), addClickField() and addDateField() fill
 * an entry themselves. The other methods go through one of these and then change the kind of the
 * entry they just added, through entries.back(). What a method leaves out keeps the default that
 * PopFieldData gives it.
 */
#include "controls/popForm/PopMenuFields.h"

namespace orvanta {

namespace {

constexpr int maxPhoneCharacters = 50;

} // namespace

// The kind is left out and so stays STRING. A missing keyboard becomes the text "default", so a
// typed field has one even when the caller names none.
void PopMenuFields::addField(const QString& title, const QString& defaultText, const OptionalText& keyBoard,
                             bool isPass, bool editable, bool isArabic, int numLines, int rowFrame, int backFrame,
                             int maxChars)
{
    entries.push_back({.tagName = title,
                       .fieldDefault = defaultText,
                       .keyBoard = keyBoard.value_or("default"),
                       .isPassWorld = isPass,
                       .editable = editable,
                       .isArabic = isArabic,
                       .numLines = numLines,
                       .languageDirection = rowFrame,
                       .backColor = backFrame,
                       .maxCharacters = maxChars});
}

void PopMenuFields::addPhoneField(const QString& title, const QString& defaultText, bool isArabic, int rowFrame,
                                  int backFrame, bool editable)
{
    // Not a password, one line high, and limited to maxPhoneCharacters.
    addField(title, defaultText, "number", false, editable, isArabic, 1, rowFrame, backFrame, maxPhoneCharacters);
    entries.back().popFieldType = PopMenuFieldTypes::PHONE;
}

void PopMenuFields::addClickField(const QString& title, const QString& defaultText, bool isArabic, int numLines,
                                  int rowFrame, int backFrame)
{
    // No keyboard is set, which marks the field as one that is not typed.
    entries.push_back({.tagName = title,
                       .fieldDefault = defaultText,
                       .isArabic = isArabic,
                       .numLines = numLines,
                       .languageDirection = rowFrame,
                       .backColor = backFrame,
                       .popFieldType = PopMenuFieldTypes::CLICK});
}

void PopMenuFields::addDateField(const QString& title, const std::optional<QDateTime>& defaultDate, bool editable,
                                 bool isArabic, int rowFrame, int backFrame)
{
    // The default goes into fieldDefaultDate and fieldDefault stays empty; without a default both
    // are empty.
    entries.push_back({.tagName = title,
                       .fieldDefaultDate = defaultDate,
                       .editable = editable,
                       .isArabic = isArabic,
                       .languageDirection = rowFrame,
                       .backColor = backFrame,
                       .popFieldType = PopMenuFieldTypes::DATE});
}

void PopMenuFields::addTimeField(const QString& title, const std::optional<QDateTime>& defaultTime, bool editable,
                                 bool isArabic, int rowFrame, int backFrame)
{
    addDateField(title, defaultTime, editable, isArabic, rowFrame, backFrame);
    entries.back().popFieldType = PopMenuFieldTypes::TIME;
}

void PopMenuFields::addBooleanField(const QString& title, List& choices, const QString& defaultChoice, bool isArabic,
                                    int rowFrame, int backFrame)
{
    addClickField(title, defaultChoice, isArabic, 1, rowFrame, backFrame);
    entries.back().popFieldType = PopMenuFieldTypes::RadioButton;
    // Taken by reference, so the caller's own list changes too: a choice given as the number 5 is
    // the text "5" in both lists afterwards.
    for (Value& choice : choices) {
        choice = choice.toText();
        entries.back().fieldDefaultBooleans << choice.toText();
    }
}

} // namespace orvanta
