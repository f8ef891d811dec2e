/*
 * Fixes a text field's format and height when it is made, and shows weekday names in such a field.
 */
#include "controls/diagrams/calender/CalenderText.h"

#include "platform/display/Graphics.h"
#include "text/TextPutter.h"

namespace orvanta {

CalenderText::CalenderText(quint32 color, double size, const QString& font, TextAlign align, double lineSpacing)
{
    setDefaultTextFormat({.font = font, .size = size, .color = rgb(color), .align = align, .leading = lineSpacing});
    // Digits stand in for a line of text while its height is measured; the field is emptied once
    // the height is set.
    setText("1234");
    TextField::setHeight(textHeight());
    setText({});
}

void CalenderTitle::init()
{
    text_ = add<CalenderText>(CalenderConstants::Color_TitleText, CalenderConstants::Font_size_titles);
}

void CalenderTitle::setUp(const QString& title)
{
    TextPutter::OnButton(text_, title, {.arabic = true, .replaceWithBitmap = true, .useCash = true});
}

} // namespace orvanta
