#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Clock.h"
#include "platform/values/Value.h"

namespace orvanta {

class NativeEditor;
class TextPadTopMenu;

/// A multi-line editor under a menu. Its size and alignment are the user's, shared by all pads and kept across runs.
///
/// Sends Event::CHANGE for each edit and each setText(). The text lives only while the pad is on the stage.
/// The editor follows the pad, is clipped as the pad is, and hides while something covers it.
class TextPad : public Clip {
public:
    /// Only the size of the area counts. The name labels the button that sends TextPadTopMenu::EVENT_USER_OPTION.
    explicit TextPad(const QRectF& area, QString myOptionName = {});

    /// Lines end in a line feed. Empty while the pad is off the stage.
    QString text() const;
    /// Off the stage the text, and the event, wait for the pad's arrival.
    void setText(const QString& text);
    void setVisible(bool visible) override;

protected:
    void init() override;

private:
    void setUp();
    void unLoad();
    void followPlace();
    void onTick();
    void reposeTextArea();
    void changeSize(double change);
    void switchAlign();

    QSizeF size_;
    QString optionName_;
    TextPadTopMenu* topMenu_ = nullptr;
    std::shared_ptr<NativeEditor> textArea_;
    OptionalText waitingText_;
    Timer placing_;
};

} // namespace orvanta
