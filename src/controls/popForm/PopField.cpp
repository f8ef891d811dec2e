/*
 * Runs a form row whose text is typed, fixed or stepped through choices. setUp() comes first, as
 * it finds the field that setText() writes to. It also settles where the text lives: an editable
 * row keeps it in the field, any other in fixedText_, and text() and setText() follow that. A
 * typed change and a call of setText() both reach the row's listeners through the field's CHANGE
 * event.
 */
#include "controls/popForm/PopField.h"

#include "base/Obj.h"
#include "text/FarsiInputCorrection.h"
#include "text/StringFunctions.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr quint32 borderColor = 0xD92C5C;
constexpr double textMargin = 10;

} // namespace

void PopField::setUp(const PopFieldData& field, const PopFieldOptions& options)
{
    choices_ = field.fieldDefaultBooleans;
    radioMode_ = options.radioMode;
    isArabic_ = field.isArabic;
    setUpRow(field.tagName, field.languageDirection, field.backColor, {.arabic = true, .useCash = true});

    background_ = &part<Clip>("back_mc");
    textField_ = &part<TextField>("txt_txt");
    textField_->on(Event::CHANGE, this, &PopField::resendChange);
    textField_->setMaxChars(field.maxCharacters);
    if (textField_->border())
        textField_->setBorder(rgb(borderColor));
    textField_->setDisplayAsPassword(field.isPassWorld);
    textField_->setMouseEnabled(field.editable);

    const bool grows = !field.editable && field.numLines == 0;
    // Set before setLines() and fitToText(), which measure a field that must already break its
    // lines.
    textField_->setMultiline(grows || field.numLines > 1);
    textField_->setWordWrap(textField_->multiline());
    if (field.numLines > 1)
        setLines(field.numLines);
    background_->setVisible(field.editable || grows);

    if (field.editable) {
        // A row set up again as editable would otherwise go on answering with its old fixed text.
        fixedText_.reset();
        textField_->setText(field.fieldDefault);
        input_ = FarsiInputCorrection::setUp(textField_, {.softKeyFormat = field.keyBoard.value_or("default"),
                                                          .clearAfterClicked = options.clearDefault,
                                                          .ReturnLable = options.returnKey,
                                                          .onDoneFunction = options.onTyped});
        // The line of text alone is too low for a finger.
        background_->on(MouseEvent::CLICK, this, &PopField::activateKeyBoard);
    } else {
        fixedText_ = field.fieldDefault;
        showFixedText();
        if (grows)
            fitToText();
    }
    if (radioMode_)
        Obj::setButton(this, {this, &PopField::switchRadioButton});
}

void PopField::setLines(int count)
{
    // Sample lines give the height: a count of 3 measures three lines of "A". The real text must
    // come afterwards, as the field is emptied again.
    textField_->setText(QStringList(count, "A").join(u'\n'));
    fitToText();
    textField_->setText({});
}

/// The background's origin is its centre.
void PopField::fitToText()
{
    // May be negative, which shrinks the row. With a text 50 high in a field of 40, field and
    // background gain 20, and the background moves down 10 so that its top edge stays put.
    const double gained = textField_->textHeight() + textMargin - textField_->height();
    textField_->setHeight(textField_->height() + gained);
    background_->setHeight(background_->height() + gained);
    background_->setY(background_->y() + gained / 2);
}

void PopField::showFixedText()
{
    if (isArabic_)
        UnicodeStatic::fastUnicodeOnLines(textField_, fixedText_);
    else
        textField_->setText(*fixedText_);
}

void PopField::update(const Value& value)
{
    if (!value.isNull())
        setText(value.toText());
}

Value PopField::data() const
{
    const QString number = phoneControl ? PhoneNumberEditor::clearPhoneNumber(text()) : text();
    // A result of "false" from clearPhoneNumber() is not passed on as the value; the text itself
    // is returned instead.
    return number == u"false" ? text() : number;
}

QString PopField::text() const
{
    return fixedText_.value_or(textField_ ? textField_->text() : QString());
}

void PopField::setText(const QString& text)
{
    if (fixedText_) {
        fixedText_ = text;
        showFixedText();
    } else {
        textField_->setText(text);
    }
    textField_->dispatch(Event::CHANGE);
}

void PopField::activateKeyBoard()
{
    if (input_ && !radioMode_)
        input_->focuseOnStageText();
}

bool PopField::switchRadioButton()
{
    if (choices_.isEmpty())
        return false;
    // A text outside the choices gives -1, so the step lands on the first choice; from the last of
    // three, (2 + 1) % 3 wraps to 0.
    const qsizetype current = choices_.indexOf(text());
    setText(choices_[(current + 1) % choices_.size()]);
    return current >= 0;
}

} // namespace orvanta
