#pragma once

#include "platform/display/Clip.h"
#include "platform/text/TextField.h"

namespace orvanta {

/// The tools of a handwriting pad. A tool's name gives its thickness: "pen_mc5", "erase_mc25".
/// The first pen among the children is chosen at the start.
class DrawPadMenu : public Clip {
public:
    static constexpr EventType EVENT_DRAG = "EVENT_DRAG";
    static constexpr EventType EVENT_REFRESH = "EVENT_REFRESH";
    static constexpr EventType EVENT_PEN = "EVENT_PEN";
    static constexpr EventType EVENT_ERASER = "EVENT_ERASER";
    static constexpr EventType EVENT_FULL = "EVENT_FULL";

    /// A width of 0 keeps the designed one.
    explicit DrawPadMenu(double myWidth = 0) : myWidth_(myWidth) {}

    void setEnableFullScreenButton(bool enabled);

    /// Every pen is black.
    const quint32 color = 0;
    /// Of the chosen tool.
    double thickness = 0;

protected:
    void init() override;

private:
    void buttonDispatcher(const Event& press);
    /// False when the button is no tool of that kind.
    bool choose(DisplayObject& button, const QString& namePrefix, const QString& hintKey);

    double myWidth_;
    TextField* hint_ = nullptr;
};

class DrawPadTopMenu : public DrawPadMenu {
public:
    using DrawPadMenu::DrawPadMenu;
};

/// Its origin is its bottom right corner.
class DrawPadBottomMenu : public DrawPadMenu {
public:
    using DrawPadMenu::DrawPadMenu;
};

} // namespace orvanta
