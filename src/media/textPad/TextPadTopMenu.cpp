/*
 * Wires the strip's artwork to events. The size and alignment buttons report on mouse down, the
 * owner's button on a full click.
 */
#include "media/textPad/TextPadTopMenu.h"

#include "text/TextPutter.h"

namespace orvanta {

TextPadTopMenu::TextPadTopMenu(double myWidth, QString userOptionName)
    : myWidth_(myWidth), userOptionName_(std::move(userOptionName))
{
}

void TextPadTopMenu::init()
{
    auto& option = part<Clip>("add_mc");
    if (myWidth_ != 0) {
        // In a strip 300 wide, an option 80 wide goes to x = 220, so that it ends where the
        // widened back ends.
        option.setX(myWidth_ - option.width());
        part("back_mc").setWidth(myWidth_);
    }
    TextPutter::OnButton(&option.part<TextField>("title_mc/add_txt"), userOptionName_,
                         {.arabic = true, .replaceWithBitmap = true});
    // The label inside then takes no mouse events of its own; the option receives them as a whole.
    option.setMouseChildren(false);
    option.setButtonMode(!userOptionName_.isEmpty());
    option.on(MouseEvent::CLICK, this, [this] { dispatch(EVENT_USER_OPTION, true); });

    sendOnPress("size_n_mc", EVENT_SIZE_DECREASE);
    sendOnPress("size_p_mc", EVENT_SIZE_INCREASE);
    sendOnPress("align_mc", EVENT_CHANGE_ALIGNMENT);
}

void TextPadTopMenu::sendOnPress(const QString& buttonName, EventType type)
{
    auto& button = part<Clip>(buttonName);
    button.setButtonMode(true);
    button.on(MouseEvent::MOUSE_DOWN, this, [this, type] { dispatch(type); });
}

} // namespace orvanta
