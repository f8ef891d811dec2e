#pragma once

#include "platform/text/TextFormat.h"
#include "platform/views/NativeView.h"

class QLineEdit;
class QTextEdit;

namespace orvanta {

/// A real editor with logical text, on a transparent ground. It reads right to left unless its face is the Latin one
/// or its text is Latin as a whole.
///
/// Sends Event::CHANGE after each edit by the user, KeyboardEvent::KEY_UP, and the events below. A press anywhere else,
/// the back key and hiding the editor all take its focus, before anything else hears of them.
class NativeEditor : public NativeView {
public:
    static constexpr EventType FOCUS_IN = "focusIn";
    static constexpr EventType FOCUS_OUT = "focusOut";
    /// The on-screen keyboard, where there is one, was put away while the editor had the focus.
    static constexpr EventType SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    explicit NativeEditor(bool multiline);

    bool multiline() const;
    /// Lines end in a line feed.
    QString text() const;
    void setText(const QString& text);
    void selectRange(int anchor, int caret);

    /// The face, size in stage units, colour and alignment.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    /// Room around the text of a multi-line editor, in stage units.
    void setPadding(double padding);
    void setEditable(bool editable);
    /// Only a single-line editor can mask its text.
    void setDisplayAsPassword(bool password);
    /// 0 is no limit.
    void setMaxChars(int count);
    /// A hint to the input method: "default", "number", "phone", "url" or "email".
    void setKeyboardType(const QString& type);
    /// Recorded for platforms whose on-screen keyboard can show it.
    QString returnKeyLabel = "default";

    bool hasFocus() const;
    void assignFocus();

protected:
    void init() override;

private:
    class Watcher;

    void scaleChanged() override { setFormat(format_); }
    QWidget* editor() const;
    /// Puts the text where a TextField that fills the viewport draws it.
    void alignWithFields();
    void followDirection();
    void edited();
    void send(Event&& event);

    QPointer<QLineEdit> line_;
    QPointer<QTextEdit> area_;
    TextFormat format_;
    double padding_ = 0;
    int maxChars_ = 0;
};

} // namespace orvanta
