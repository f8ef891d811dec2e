/*
 * Wraps a QLineEdit or a QTextEdit, whichever the constructor chose, so that it looks and behaves
 * like the program's own text fields. What the user does travels from Qt through the watcher or a
 * signal connection to send(), which dispatches it as an event. Changes made by the program block
 * the widget's signals, so that they do not come back as edits. Text, format and padding all feed
 * the same two steps, alignWithFields() for the geometry and followDirection() for the reading
 * direction. The connections are made by init(), so no events are sent before it has run.
 */
#include "platform/views/NativeEditor.h"

#include "platform/artwork/Theme.h"
#include "platform/display/Window.h"
#include "platform/events/Turn.h"
#include "platform/text/Directions.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTextEdit>
#include <QTextFrame>
#include <QTimer>

namespace orvanta {

/// Passes the widget's focus and key events on, for as long as the editor exists.
class NativeEditor::Watcher : public QObject {
public:
    // The parent is the editor widget, which therefore deletes the watcher; connections that use
    // the watcher as their context end with it.
    Watcher(NativeEditor* editor, QObject* parent) : QObject(parent), editor_(editor) {}

    // Only observes: it returns false on every path, so the widget still handles each event
    // itself.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!editor_)
            return false;
        if (event->type() == QEvent::KeyPress) {
            pressedHere_ = true;
        } else if (event->type() == QEvent::KeyRelease && pressedHere_) {
            editor_->send(KeyboardEvent(KeyboardEvent::KEY_UP, keyCodeOf(static_cast<QKeyEvent&>(*event))));
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Reset on every focus change, even one that sends no event, so a key pressed before
            // the change sends no KEY_UP after it.
            pressedHere_ = false;
            // Switching to another window or opening the context menu does not end an edit.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                editor_->send(Event(event->type() == QEvent::FocusIn ? FOCUS_IN : FOCUS_OUT));
        }
        return false;
    }

private:
    Weak<NativeEditor> editor_;
    /// The release of the key that opened this editor is not its own.
    bool pressedHere_ = false;
};

namespace {

/// Qt inverts the pixels under its caret, which blanks the end of a letter that reaches beyond its advance, as the
/// tail of a final yeh does at the left end of a right-to-left line. This one is drawn over the text in the text's
/// colour, where Qt would draw its own, and steady unless the platform blinks carets.
class Caret : public QObject {
public:
    // The editor is the widget that has the focus and the palette; the painted one is where its
    // text appears, which for a text edit is the viewport and for a line edit the editor itself.
    Caret(QWidget* editor, QWidget* painted) : QObject(editor), editor_(editor), painted_(painted)
    {
        // Read before the Hidden style is installed below, which would answer 0.
        width_ = editor->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, editor);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* style = std::make_unique<Hidden>().release();
            // setStyle() does not take ownership, so the parent is what deletes the style.
            style->setParent(editor);
            line->setStyle(style);
        }
        painted->installEventFilter(this);
        if (const int flash = QGuiApplication::styleHints()->cursorFlashTime(); flash > 0) {
            // The flash time covers a whole cycle of on and off: 1000 ms gives a change every 500
            // ms. Without a positive time the timer never starts and shown_ stays true.
            blink_.setInterval(flash / 2);
            // A tick without the focus sets shown_ back to true, so that the caret is visible at
            // once when the focus returns.
            QObject::connect(&blink_, &QTimer::timeout, this, [this] {
                // An editor without the focus shows no caret and needs no paint.
                shown_ = !shown_ || !editor_->hasFocus();
                if (editor_->hasFocus())
                    painted_->update();
            });
            blink_.start();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != painted_ || event->type() != QEvent::Paint || painting_)
            return false;
        // The editor paints first, then the caret goes over it.
        painting_ = true;
        // This delivery comes through the same filter again; painting_ lets it pass to the widget
        // instead of recursing without end.
        QCoreApplication::sendEvent(painted_, event);
        painting_ = false;
        const auto* line = qobject_cast<QLineEdit*>(editor_);
        const bool editable = line ? !line->isReadOnly() : !qobject_cast<QTextEdit*>(editor_)->isReadOnly();
        if (editable && editor_->hasFocus() && shown_) {
            // The rectangle is in the editor's coordinates, while the painter below works in those
            // of the painted widget.
            const QRect place = editor_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QPoint origin = painted_->mapFrom(editor_, place.topLeft());
            // A line edit gives the caret a margin of five pixels on either side.
            const int x = origin.x() + (line ? 5 : 0);
            // Qt allows painting on a widget only during its paint event, which is still being
            // handled here.
            QPainter(painted_).fillRect(QRect(x, origin.y(), width_, place.height()),
                                        editor_->palette().color(QPalette::Text));
        }
        // The widget has already had the event above; returning false would make it paint again,
        // over the caret.
        return true;
    }

private:
    /// Draws Qt's own caret with no width.
    class Hidden : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
        {
            // A line edit has no setter for its caret width, so the style has to answer for it;
            // all other metrics pass through.
            return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
        }
    };

    QWidget* editor_;
    QWidget* painted_;
    int width_ = 1;
    bool shown_ = true;
    bool painting_ = false;
    QTimer blink_;
};

} // namespace

NativeEditor::NativeEditor(bool multiline)
{
    if (multiline) {
        area_ = makeChildWidget<QTextEdit>(frame());
        area_->setAcceptRichText(false);
        area_->setFrameShape(QFrame::NoFrame);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        line_ = makeChildWidget<QLineEdit>(frame());
        line_->setFrame(false);
    }
    // Takes the focus by click or assignFocus(), but not by the Tab key.
    editor()->setFocusPolicy(Qt::ClickFocus);
    if (area_)
        area_->setCursorWidth(0);
    // Owned by the editor.
    std::make_unique<Caret>(editor(), area_ ? area_->viewport() : editor()).release();
    // Only the starting values; they reach the widget when init() calls setFormat().
    format_.size = 30;
    format_.align = TextAlign::Right;
}

void NativeEditor::init()
{
    auto* watcher = std::make_unique<Watcher>(this, editor()).release();
    editor()->installEventFilter(watcher);
    // The two signals differ: textChanged also reports changes made by the program, which is why
    // the setters block signals, while textEdited reports only the user's.
    const Callback<> onEdit{this, &NativeEditor::edited};
    if (area_)
        QObject::connect(area_, &QTextEdit::textChanged, watcher, [onEdit] { onEdit(); });
    else
        QObject::connect(line_, &QLineEdit::textEdited, watcher, [onEdit] { onEdit(); });

    const Callback<> onKeyboard{this, [this] {
                                    // The signal comes both when the keyboard appears and when it
                                    // goes; only the latter, while this editor has the focus, is
                                    // of interest.
                                    if (hasFocus() && !QGuiApplication::inputMethod()->isVisible())
                                        send(Event(SOFT_KEYBOARD_DEACTIVATE));
                                }};
    // The input method belongs to the application and outlives the editor, so the watcher as
    // context is what ends this connection.
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, watcher,
                     [onKeyboard] { onKeyboard(); });

    setKeyboardType("default");
    setContent(editor());
    setFormat(format_);
}

QWidget* NativeEditor::editor() const
{
    // Exactly one of the two is created, and multiline() tells which.
    return area_ ? static_cast<QWidget*>(area_) : line_;
}

bool NativeEditor::multiline() const
{
    return !area_.isNull();
}

QString NativeEditor::text() const
{
    return area_ ? area_->toPlainText() : line_->text();
}

void NativeEditor::setText(const QString& text)
{
    const QSignalBlocker notAnEdit(editor());
    if (area_) {
        area_->setPlainText(text);
        // Line heights are merged into the blocks that exist at the time, so a new text needs them
        // applied again.
        alignWithFields();
    } else {
        line_->setText(text);
    }
    // Comes last, as the direction depends on the text just set.
    followDirection();
}

void NativeEditor::selectRange(int anchor, int caret)
{
    // Both ends are brought into the text first. The caret may lie before the anchor: 5 and 2
    // select three characters backwards, leaving the caret at 2.
    const int length = int(text().size());
    anchor = std::clamp(anchor, 0, length);
    caret = std::clamp(caret, 0, length);
    if (line_) {
        line_->setCursorPosition(anchor);
        line_->cursorForward(true, caret - anchor);
        return;
    }
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
}

void NativeEditor::setFormat(const TextFormat& format)
{
    // Stored first, because alignWithFields() and followDirection() read the format from here.
    format_ = format;
    const QSignalBlocker notAnEdit(editor());
    QPalette palette = editor()->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, format.color);
    palette.setColor(QPalette::Highlight, Theme::color("primary"));
    palette.setColor(QPalette::HighlightedText, Theme::color("white"));
    editor()->setPalette(palette);
    // Qt has only whole pixel sizes; the spacing makes up for the rounding.
    QFont font = qtFontFor(format, scale());
    // For example, size 30 at scale 0.75 asks for 22.5 pixels; a font of 23 pixels then gets a
    // spacing of about 97.8 percent.
    font.setLetterSpacing(QFont::PercentageSpacing, 100 * format.size * scale() / font.pixelSize());
    editor()->setFont(font);
    // Needs the new font in place, since it measures the editor's font.
    alignWithFields();

    // Without AlignAbsolute, Qt would swap left and right in a right-to-left layout.
    const Qt::Alignment alignment = Qt::AlignAbsolute | (format.align == TextAlign::Center ? Qt::AlignHCenter
                                                         : format.align == TextAlign::Left ? Qt::AlignLeft
                                                                                           : Qt::AlignRight);
    if (line_) {
        line_->setAlignment(alignment | Qt::AlignTop);
    } else {
        QTextOption option = area_->document()->defaultTextOption();
        option.setAlignment(alignment);
        area_->document()->setDefaultTextOption(option);
    }
    followDirection();
}

void NativeEditor::followDirection()
{
    // Right-to-left needs both a Persian face and a text that does not read left to right, so this
    // has to run after a change of either.
    const Qt::LayoutDirection direction =
        format_.isPersianFace() && !readsLeftToRight(text()) ? Qt::RightToLeft : Qt::LeftToRight;
    // A blocker restores the state it found, so ending this one leaves the signals blocked for a
    // caller that blocks them too.
    const QSignalBlocker notAnEdit(editor());
    // The attribute tells whether the direction was set explicitly. It is set once even when it
    // already matches, so that the parent's direction is no longer inherited.
    if (editor()->layoutDirection() != direction || !editor()->testAttribute(Qt::WA_SetLayoutDirection))
        editor()->setLayoutDirection(direction);
    // A new direction lays the whole text out again.
    if (QTextOption option = area_ ? area_->document()->defaultTextOption() : QTextOption();
        area_ && option.textDirection() != direction) {
        option.setTextDirection(direction);
        area_->document()->setDefaultTextOption(option);
    }
}

void NativeEditor::setPadding(double padding)
{
    // Kept unscaled and applied by alignWithFields() through setFormat(); it affects the
    // multi-line editor only.
    padding_ = padding;
    setFormat(format_);
}

// Places the first baseline where the face's own ascent puts it, although Qt measures the font
// differently: with the baseline at 30 and a Qt ascent of 27, the text starts 3 pixels down.
void NativeEditor::alignWithFields()
{
    const FontFace& face = FontFace::of(format_);
    const QFontMetricsF metrics(editor()->font());
    const double gutter = TextLayout::gutter * scale();
    const double baseline = gutter + face.ascent() * format_.size * scale();
    if (line_) {
        // A line edit keeps margins of its own, and on the right some room for the caret.
        constexpr QMargins built(2, 1, 4, 0);
        const int side = qRound(gutter);
        // Subtracting the built-in margins makes the sum come out right: a side of 4 leaves 2 to
        // add on the left and 0 on the right.
        line_->setTextMargins(QMargins(side, qRound(baseline) - qRound(metrics.ascent()), side, 0) - built);
        return;
    }

    // This is no step for the user to undo.
    QTextDocument& document = *area_->document();
    // Turning undo off also empties the undo stack, so earlier edits cannot be undone after this.
    document.setUndoRedoEnabled(false);
    // The padding lies around what a field would show; a new text keeps it.
    const double padding = roundHalfUp(padding_ * scale());
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(gutter + padding);
    frame.setTopMargin(baseline - metrics.ascent() + padding);
    document.rootFrame()->setFrameFormat(frame);

    const double lineHeight = ((face.ascent() + face.descent()) * format_.size + format_.leading) * scale();
    QTextBlockFormat block;
    // This height type adds to the natural line height, so only the difference is given: 40 wanted
    // and 36.2 measured make 40 - 37 = 3. It is negative where lines have to move closer.
    block.setLineHeight(lineHeight - std::ceil(metrics.height()), QTextBlockFormat::LineDistanceHeight);
    QTextCursor everything(&document);
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(block);
    document.setUndoRedoEnabled(true);
}

void NativeEditor::setEditable(bool editable)
{
    if (area_)
        area_->setReadOnly(!editable);
    else
        line_->setReadOnly(!editable);
}

void NativeEditor::setDisplayAsPassword(bool password)
{
    // A text edit has no echo mode, so the call changes nothing in a multi-line editor.
    if (line_)
        line_->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void NativeEditor::setMaxChars(int count)
{
    // Zero or less means no limit. A line edit enforces the limit itself, up to 32767 characters,
    // while a text edit has none of its own and is cut in edited(), so a longer text stays until
    // the next edit.
    maxChars_ = count;
    if (line_)
        line_->setMaxLength(count > 0 ? count : std::numeric_limits<qint16>::max());
}

void NativeEditor::setKeyboardType(const QString& type)
{
    static const QHash<QString, Qt::InputMethodHint> hints{{"number", Qt::ImhPreferNumbers},
                                                           {"phone", Qt::ImhDialableCharactersOnly},
                                                           {"url", Qt::ImhUrlCharactersOnly},
                                                           {"email", Qt::ImhEmailCharactersOnly}};
    // Setting the hints replaces them all, so those that belong to password and multi-line input
    // are carried over.
    const Qt::InputMethodHints kept =
        editor()->inputMethodHints() & (Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhMultiLine);
    // A type that is not in the table, such as "default", adds no hint of its own.
    editor()->setInputMethodHints(kept | hints.value(type) | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}

bool NativeEditor::hasFocus() const
{
    return Window::current() && Window::current()->focusWidget() == editor();
}

void NativeEditor::assignFocus()
{
    // The watcher does not filter this reason, so gaining the focus this way sends FOCUS_IN as a
    // click does.
    editor()->setFocus(Qt::OtherFocusReason);
}

void NativeEditor::edited()
{
    if (const qsizetype excess = text().size() - maxChars_; area_ && maxChars_ > 0 && excess > 0) {
        const QSignalBlocker notAnEdit(area_);
        QTextCursor cursor = area_->textCursor();
        // Cuts just before the caret, where the new characters went in: with a limit of 10, a
        // length of 12 and the caret at 7, characters 5 and 6 go and the text after the caret
        // stays. The blocker keeps the removal from calling edited() again.
        cursor.setPosition(std::max(0, cursor.position() - int(excess)), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    followDirection();
    // Sent after the cut and the change of direction, so that listeners find the final text.
    send(Event(Event::CHANGE));
}

void NativeEditor::send(Event&& event)
{
    // Each event from this editor is dispatched within a turn of its own. The lambda refers to the
    // event by reference, so it is valid only during this call.
    runTurn([&] { dispatch(event); });
}

} // namespace orvanta
