#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// The strip above a text pad: size, alignment, and one button for the pad's owner.
class TextPadTopMenu : public Clip {
public:
    static constexpr EventType EVENT_SIZE_DECREASE = "EVENT_SIZE_DECREASE";
    static constexpr EventType EVENT_SIZE_INCREASE = "EVENT_SIZE_INCREASE";
    static constexpr EventType EVENT_CHANGE_ALIGNMENT = "EVENT_CHANGE_ALIGNMENT";
    /// Bubbles, unlike the others.
    static constexpr EventType EVENT_USER_OPTION = "EVENT_USER_OPTION";

    /// A width of 0 keeps the designed one.
    explicit TextPadTopMenu(double myWidth = 0, QString userOptionName = {});

protected:
    void init() override;

private:
    void sendOnPress(const QString& buttonName, EventType type);

    double myWidth_;
    QString userOptionName_;
};

} // namespace orvanta
