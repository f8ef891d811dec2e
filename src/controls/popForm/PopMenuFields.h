#pragma once

#include "platform/values/Value.h"

#include <QStringList>

namespace orvanta {

struct PopMenuFieldTypes {
    enum Kind : unsigned { STRING, DATE, TIME, CLICK, PHONE, RadioButton };

    static PopMenuFieldTypes stringType() { return {STRING}; }
    static PopMenuFieldTypes dateType() { return {DATE}; }
    static PopMenuFieldTypes timeType() { return {TIME}; }

    Kind type = STRING;
};

/// One field of a form.
struct PopFieldData {
    /// The label, and the key of the value in the answer.
    QString tagName;
    QString fieldDefault = {};
    std::optional<QDateTime> fieldDefaultDate = {};
    /// The choices of a choice field.
    QStringList fieldDefaultBooleans = {};
    /// Missing for the kinds that are not typed.
    OptionalText keyBoard = {};
    bool isPassWorld = false;
    bool editable = true;
    /// Shaped; for a date also the solar calendar.
    bool isArabic = true;
    /// With 0, a text that is not editable grows with its content.
    int numLines = 1;
    /// The row's frame: 1 right to left, 2 left to right.
    int languageDirection = 1;
    /// The frame of the row's background: 1 plain, 2 grey, 3 marked as wrong.
    int backColor = 1;
    PopMenuFieldTypes::Kind popFieldType = PopMenuFieldTypes::STRING;
    /// 0 is no limit.
    int maxCharacters = 0;
    /// A typed one-line field: the title of the dialog's button that the return key chooses, if any.
    QString returnChooses = {};
};

/// The fields of one dialog, in display order.
class PopMenuFields {
public:
    void addField(const QString& title, const QString& defaultText = {}, const OptionalText& keyBoard = {},
                  bool isPass = false, bool editable = true, bool isArabic = true, int numLines = 1, int rowFrame = 1,
                  int backFrame = 1, int maxChars = 0);
    /// Answers with the normalised number, or with what was typed when that is no number.
    void addPhoneField(const QString& title, const QString& defaultText = {}, bool isArabic = true, int rowFrame = 1,
                       int backFrame = 1, bool editable = true);
    /// A tap sends PopMenuEvent::FIELD_SELECTED.
    void addClickField(const QString& title, const QString& defaultText = {}, bool isArabic = true, int numLines = 1,
                       int rowFrame = 1, int backFrame = 1);
    void addDateField(const QString& title, const std::optional<QDateTime>& defaultDate = {}, bool editable = true,
                      bool isArabic = true, int rowFrame = 1, int backFrame = 1);
    void addTimeField(const QString& title, const std::optional<QDateTime>& defaultTime = {}, bool editable = true,
                      bool isArabic = true, int rowFrame = 1, int backFrame = 1);
    /// A tap steps to the next choice. The caller's choices are turned into texts, as the answer gives them.
    void addBooleanField(const QString& title, List& choices, const QString& defaultChoice, bool isArabic = true,
                         int rowFrame = 1, int backFrame = 1);

    std::vector<PopFieldData> entries;
};

} // namespace orvanta
