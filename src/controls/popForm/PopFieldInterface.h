#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Value.h"
#include "text/TextPutter.h"

namespace orvanta {

/// A labelled row of a form, with its origin at the top centre. Its frames are its layouts.
class PopFieldInterface : public Clip {
public:
    virtual void update(const Value&) {}
    virtual Value data() const { return {}; }
    const QString& title() const { return myTitle_; }

    /// The frames of the background are its colours.
    void changeColor(int frame);

protected:
    void init() override { stop(); }
    void setUpRow(const QString& newTitle, int rowFrame, int backFrame, const ButtonTextOptions& label);
    void resendChange() { dispatch(Event::CHANGE); }

    /// Makes the input take digits, starting from the number or else empty, with the placeholder showing.
    static void setUpNumberInput(TextField& input, std::optional<int> number, const QString& placeholder, bool shaped);
    /// Nothing when the input is empty, no number, or outside the range, ends included.
    static std::optional<int> numberIn(const TextField& input, int least, int most);

private:
    QString myTitle_;
};

} // namespace orvanta
