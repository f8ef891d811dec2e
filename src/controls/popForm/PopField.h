#pragma once

#include "controls/popForm/PopFieldInterface.h"
#include "controls/popForm/PopMenuFields.h"

namespace orvanta {

class FarsiInputCorrection;

struct PopFieldOptions {
    /// The default text is only a hint.
    bool clearDefault = false;
    /// A tap steps to the next choice.
    bool radioMode = false;
    QString returnKey = "default";
    /// Runs when the return key ends the typing.
    Callback<void(TextField&)> onTyped = {};
};

/// A row with a text: typed, fixed, or one of several choices. Sends Event::CHANGE when the text changes.
class PopField : public PopFieldInterface {
public:
    void setUp(const PopFieldData& field, const PopFieldOptions& options = {});

    /// Ignores null.
    void update(const Value& value) override;
    Value data() const override;
    /// In logical order.
    QString text() const;
    void setText(const QString& text);
    TextField* textField() const { return textField_; }

    void colorChange(int frame) { changeColor(frame); }
    void activateKeyBoard();
    /// False when the text was none of the choices.
    bool switchRadioButton();

    /// The value is the normalised phone number, where the text is one.
    bool phoneControl = false;

private:
    void setLines(int count);
    void fitToText();
    void showFixedText();

    TextField* textField_ = nullptr;
    Clip* background_ = nullptr;
    /// Null unless the row is editable.
    Weak<FarsiInputCorrection> input_;
    QStringList choices_;
    /// The text of a row that is not editable, whose field holds it shaped.
    OptionalText fixedText_;
    bool isArabic_ = true;
    bool radioMode_ = false;
};

} // namespace orvanta
