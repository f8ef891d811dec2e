#include "text/FarsiInputCorrection.h"

#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "platform/display/Stage.h"
#include "platform/events/Turn.h"
#include "platform/views/NativeEditor.h"
#include "text/StringFunctions.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

/// The "next" or "done" key of an on-screen keyboard.
constexpr int doneKey = 0x0100000E;
constexpr int doneDelayMs = 1;

EventDispatcher& allInputs()
{
    static EventDispatcher dispatcher;
    return dispatcher;
}

QColor halfwayToWhite(const QColor& color)
{
    return {(color.red() + 255) / 2, (color.green() + 255) / 2, (color.blue() + 255) / 2};
}

} // namespace

std::shared_ptr<FarsiInputCorrection> FarsiInputCorrection::setUp(TextField* textField, InputOptions options)
{
    return make<FarsiInputCorrection>(textField, std::move(options));
}

void FarsiInputCorrection::clear(TextField* textField)
{
    textField->dispatch(Event::REMOVED_FROM_STAGE);
}

FarsiInputCorrection::FarsiInputCorrection(TextField* textField, InputOptions options)
    : oldTextField_(textField), options_(std::move(options))
{
    if (preventConvertor)
        options_.convertArabic = false;
}

FarsiInputCorrection::~FarsiInputCorrection() = default;

void FarsiInputCorrection::init()
{
    if (oldTextField_->stage())
        attach();
    else
        oldTextField_->on(Event::ADDED_TO_STAGE, this, [self = share(this)] { self->attach(); });
}

void FarsiInputCorrection::listen(EventDispatcher& source, EventType type, void (FarsiInputCorrection::*handler)())
{
    source.on(type, attachment_.get(), [this, handler] { (share(this).get()->*handler)(); });
}

void FarsiInputCorrection::attach()
{
    TextField& field = *oldTextField_;
    field.dispatch(REMOVE_OLD_TEXT);
    attachment_ = std::make_unique<Object>();
    field.setAlpha(0);
    if (!options_.justShowNativeText)
        addDisplayCopy();
    addEditor();

    listen(field, FOCUS_IN, &FarsiInputCorrection::focuseOnStageText);
    listen(field, FOCUS_BY_KEY, &FarsiInputCorrection::focusByKey);
    listen(field, Event::CHANGE, &FarsiInputCorrection::followValue);
    listen(field, Event::REMOVED_FROM_STAGE, &FarsiInputCorrection::unLoad);
    // This listener is how the field keeps its input alive.
    field.on(REMOVE_OLD_TEXT, attachment_.get(), [self = share(this)] { self->unLoad(); });

    if (options_.justShowNativeText) {
        editor_->setText(field.text());
        place();
        editor_->setAttached(true);
        listen(field, Event::ENTER_FRAME, &FarsiInputCorrection::place);
    }
}

void FarsiInputCorrection::addDisplayCopy()
{
    TextField& field = *oldTextField_;
    newTextField_ = make<TextField>();
    TextField& copy = *newTextField_;
    copy.setDefaultTextFormat(field.defaultTextFormat());
    copy.setWidth(field.width());
    copy.setHeight(field.height());
    copy.setPosition(field.position());
    copy.setMultiline(field.multiline());
    copy.setWordWrap(field.wordWrap());
    copy.setBorder(field.border());
    copy.setBackground(field.background());
    copy.setMaxChars(field.maxChars());
    field.parent()->addChild(newTextField_);
    refreshDisplay();

    if (options_.clearAfterClicked) {
        field.setText({});
        copy.setDisplayAsPassword(false);
        copy.setTextColor(halfwayToWhite(field.textColor()));
    }
    listen(copy, MouseEvent::CLICK, &FarsiInputCorrection::focuseOnStageText);
    listen(allInputs(), HIDE_OTEHER_TEXTS, &FarsiInputCorrection::commit);
}

void FarsiInputCorrection::addEditor()
{
    const TextField& field = *oldTextField_;
    editor_ = make<NativeEditor>(field.multiline());
    TextFormat format = field.defaultTextFormat();
    if (format.align == TextAlign::None)
        format.align = TextAlign::Center;
    editor_->setFormat(format);
    editor_->setDisplayAsPassword(field.displayAsPassword());
    editor_->setEditable(options_.editableNative);
    if (options_.editableNative) {
        editor_->setMaxChars(field.maxChars());
        editor_->setKeyboardType(options_.softKeyFormat);
        editor_->returnKeyLabel = options_.ReturnLable;
    }

    listen(*editor_, NativeEditor::FOCUS_OUT, &FarsiInputCorrection::commit);
    if (!DevicePrefrence::isIOS())
        listen(*editor_, NativeEditor::SOFT_KEYBOARD_DEACTIVATE, &FarsiInputCorrection::commit);
    if (options_.controllStageChangesTo)
        listen(*editor_, Event::CHANGE, &FarsiInputCorrection::copyLive);
    editor_->on(KeyboardEvent::KEY_UP, attachment_.get(),
                [this](const KeyboardEvent& key) { share(this)->checkKey(key); });
}

void FarsiInputCorrection::followValue()
{
    if (newTextField_ && !editing_) {
        refreshDisplay();
        return;
    }
    // What the user has just typed comes back here, and must not move the caret.
    const QString& value = oldTextField_->text();
    if (value == editor_->text() || (editor_->hasFocus() && value == UnicodeStatic::KaafYe(typedText())))
        return;
    editor_->setText(value);
    if (editing_)
        editor_->selectRange(int(value.size()), int(value.size()));
}

void FarsiInputCorrection::refreshDisplay()
{
    const QString& value = oldTextField_->text();
    newTextField_->setTextColor(oldTextField_->textColor());
    newTextField_->setDisplayAsPassword(oldTextField_->displayAsPassword());
    if (options_.convertArabic || (detectArabic && StringFunctions::isPersian(value)))
        UnicodeStatic::fastUnicodeOnLines(newTextField_.get(), value);
    else
        newTextField_->setText(value);
}

void FarsiInputCorrection::focuseOnStageText()
{
    open(false);
}

void FarsiInputCorrection::focusByKey()
{
    open(true);
}

void FarsiInputCorrection::open(bool selectAll)
{
    if (editing_ || !attachment_)
        return;
    const auto keepAlive = share(this);
    allInputs().dispatch(HIDE_OTEHER_TEXTS);
    Stage::instance().clearFocus();
    // The owner of the edit that has just ended may have removed this field, or opened it.
    if (editing_ || !attachment_)
        return;

    const QString value = oldTextField_->text();
    editor_->setText(value);
    editing_ = true;
    if (newTextField_) {
        newTextField_->setText({});
        editor_->on(Event::ENTER_FRAME, this, &FarsiInputCorrection::place);
    }
    place();
    editor_->setAttached(true);
    editor_->assignFocus();
    editor_->selectRange(selectAll ? 0 : int(value.size()), int(value.size()));
}

void FarsiInputCorrection::place()
{
    // Hiding the editor ends its edit, after which the owner may tear this input down.
    const auto editor = editor_;
    if (!editor)
        return;
    editor->placeOver(*oldTextField_);
    if (newTextField_)
        newTextField_->setPosition(oldTextField_->position());
    else
        editor->setVisible(Obj::isAccesibleByMouse(oldTextField_));
}

QString FarsiInputCorrection::typedText() const
{
    return options_.correctingArabicNumbers ? UnicodeStatic::numberCorrection(editor_->text()) : editor_->text();
}

void FarsiInputCorrection::copyLive()
{
    oldTextField_->setText(UnicodeStatic::KaafYe(typedText()));
    oldTextField_->dispatch(Event::CHANGE);
}

void FarsiInputCorrection::commit()
{
    if (!editing_ && newTextField_)
        return;
    editing_ = false;
    const auto field = share(oldTextField_.get());
    field->setText(typedText());
    if (newTextField_) {
        editor_->off(Event::ENTER_FRAME, this);
        editor_->setAttached(false);
        editor_->setText({});
    }
    field->dispatch(Event::CHANGE);
    field->dispatch(Event::CLOSE);
}

void FarsiInputCorrection::checkKey(const KeyboardEvent& key)
{
    if (key.keyCode != doneKey && (key.keyCode != Keyboard::ENTER || oldTextField_->multiline()))
        return;
    Stage::instance().clearFocus();
    doneCall_.stop();
    if (attachment_ && options_.onDoneFunction)
        doneCall_.start(doneDelayMs, {attachment_.get(), [this] {
                                          if (const auto field = share(oldTextField_.get()))
                                              options_.onDoneFunction(*field);
                                      }});
}

void FarsiInputCorrection::unLoad()
{
    if (!attachment_)
        return;
    keepForTurn(share(this));
    const auto attachment = std::move(attachment_);
    editing_ = false;
    doneCall_.stop();
    allInputs().offAll(attachment.get());
    editor_->offAll(attachment.get());
    editor_->offAll(this);
    editor_->setAttached(false);
    keepForTurn(std::exchange(editor_, nullptr));
    if (const auto copy = std::exchange(newTextField_, nullptr))
        copy->removeFromParent();
    if (TextField* field = oldTextField_) {
        field->setAlpha(1);
        field->offAll(attachment.get());
    }
}

} // namespace orvanta
