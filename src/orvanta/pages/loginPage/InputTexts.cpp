/*
 * Wraps a single text field as a form input that shows by its frames whether the value is wrong.
 * Taps and keys are passed to the field as focus events, and the end of an edit comes back out as
 * this clip's CHANGE. setUp() has to come before editing, because it lays the input correction on
 * the field.
 */
#include "orvanta/pages/loginPage/InputTexts.h"

#include "base/Obj.h"
#include "text/FarsiInputCorrection.h"

namespace orvanta {

void InputTexts::init()
{
    field_ = Obj::findThisClass<TextField>(this);
    if (!field_)
        throw DesignError("The input " + name() + " holds no text field");
    field_->on(Event::CLOSE, this, [this] { dispatch(Event::CHANGE); });

    // The border and the icon open the edit too.
    setMouseChildren(false);
    on(MouseEvent::CLICK, this, &InputTexts::focus);

    stop();
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        leftStage_ = true;
        off(Event::ENTER_FRAME, this);
    });
}

void InputTexts::setWrong(bool wrong)
{
    wrong_ = wrong;
    // The look changes one frame per tick, and a call during the run just turns it around. With 5
    // frames, a wrong mark set on frame 1 is complete after four ticks.
    if (!leftStage_)
        on(Event::ENTER_FRAME, this, &InputTexts::showWrong);
}

void InputTexts::showWrong()
{
    wrong_ ? nextFrame() : prevFrame();
    if (currentFrame() == (wrong_ ? totalFrames() : 1))
        off(Event::ENTER_FRAME, this, &InputTexts::showWrong);
}

void InputTexts::setUp(bool isPassword, const QString& keyboardType, bool isArabic)
{
    field_->setDisplayAsPassword(isPassword);
    keyboardType_ = keyboardType;
    isArabic_ = isArabic;
    layInput(false);
}

void InputTexts::clearAfterClick()
{
    layInput(true);
}

void InputTexts::layInput(bool asHint)
{
    // The stored keyboard and conversion settings are used again, so turning the text into a hint
    // changes nothing else about the input.
    input_ = FarsiInputCorrection::setUp(
        field_, {.softKeyFormat = keyboardType_, .convertArabic = isArabic_, .clearAfterClicked = asHint});
}

const QString& InputTexts::text() const
{
    return field_->text();
}

void InputTexts::setText(const QString& text)
{
    field_->setText(text);
    field_->dispatch(Event::CHANGE);
}

void InputTexts::focus()
{
    field_->dispatch(FarsiInputCorrection::FOCUS_IN);
}

void InputTexts::focusByKey()
{
    field_->dispatch(FarsiInputCorrection::FOCUS_BY_KEY);
}

bool InputTexts::isEditing() const
{
    return input_ && input_->isEditing();
}

} // namespace orvanta
