#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class FarsiInputCorrection;
class TextField;

/// An editable field of the sign-in form. Its frames lead from the normal look to the wrong one.
/// Sends Event::CHANGE when an edit ends.
class InputTexts : public Clip {
public:
    void setUp(bool isPassword = false, const QString& keyboardType = "default", bool isArabic = true);
    /// Turns the present text into a hint, which leaves the value empty.
    void clearAfterClick();

    const QString& text() const;
    void setText(const QString& text);
    /// Its frames run to the look on the following ticks.
    void setWrong(bool wrong);

    /// Opens the edit, as a tap does.
    void focus();
    /// Opens the edit with the text selected, as Tab does.
    void focusByKey();
    bool isEditing() const;

protected:
    void init() override;

private:
    void layInput(bool asHint);
    void showWrong();

    TextField* field_ = nullptr;
    Weak<FarsiInputCorrection> input_;
    QString keyboardType_ = "default";
    bool isArabic_ = true;
    bool wrong_ = false;
    /// Once off the stage it follows nothing more.
    bool leftStage_ = false;
};

} // namespace orvanta
