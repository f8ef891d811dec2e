/*
 * Turns presses on the children of a tool bar into events for its owner to act on. init()
 * stretches the artwork and picks the first pen; after that a press runs through
 * buttonDispatcher(), where choose() both recognises a tool and selects it.
 */
#include "media/drawPad/DrawPadMenu.h"

#include "content/Lang.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr quint32 chosenTint = 0x888888;

} // namespace

void DrawPadMenu::init()
{
    auto& back = part("back_mc");
    hint_ = findPart<TextField>("hint_txt");
    // The hint moves by the width gained: with artwork 640 wide and myWidth_ 800 it goes 160 to
    // the right. The ground is widened afterwards, or the difference would be 0.
    if (myWidth_ != 0) {
        if (hint_)
            hint_->setX(hint_->x() + myWidth_ - back.width());
        back.setWidth(myWidth_);
    }

    for (const auto& child : children()) {
        if (auto* button = dynamic_cast<Clip*>(child.get()); button && button != &back)
            button->setButtonMode(true);
    }
    for (const auto& child : children()) {
        if (choose(*child, "pen_mc", "pen"))
            break;
    }

    on(MouseEvent::MOUSE_DOWN, this, &DrawPadMenu::buttonDispatcher);
    if (auto* fullScreen = findPart("full_screen_mc"))
        fullScreen->on(MouseEvent::CLICK, this, [this] { dispatch(EVENT_FULL); });
}

void DrawPadMenu::setEnableFullScreenButton(bool enabled)
{
    if (auto* fullScreen = findPart("full_screen_mc"))
        fullScreen->setVisible(enabled);
}

void DrawPadMenu::buttonDispatcher(const Event& press)
{
    DisplayObject& button = *press.targetAs<DisplayObject>();
    if (button.name() == u"move_mc")
        dispatch(EVENT_DRAG);
    else if (button.name() == u"refresh_mc")
        dispatch(EVENT_REFRESH);
    else if (choose(button, "pen_mc", "pen"))
        dispatch(EVENT_PEN);
    else if (choose(button, "erase_mc", "eraser"))
        dispatch(EVENT_ERASER);
}

// Takes the prefix out of the name and reads the rest as a number: "pen_mc5" leaves 5, while
// "erase_mc25" tried as a pen stays whole and is no number. A refusal changes nothing, so the
// kinds can be tried in turn.
bool DrawPadMenu::choose(DisplayObject& button, const QString& namePrefix, const QString& hintKey)
{
    const double named = textToNumber(QString(button.name()).remove(namePrefix));
    if (std::isnan(named))
        return false;
    thickness = named;
    for (const auto& child : children())
        child->setTint(std::nullopt);
    button.setTint(rgb(chosenTint));
    if (hint_)
        hint_->setText(UnicodeStatic::convert(Lang::t(hintKey)));
    return true;
}

} // namespace orvanta
