/*
 * Keeps a text format from construction and, on init, applies it and measures sample digits, so
 * the empty field starts one line tall.
 */
#include "text/ZKTextField.h"

namespace orvanta {

ZKTextField::ZKTextField(const QColor& color, double size, const QString& Font, TextAlign align, double lineSpacing)
    : format_{.font = Font, .size = size, .color = color, .align = align, .leading = lineSpacing, .url = {}}
{
}

void ZKTextField::init()
{
    TextField::init();
    setDefaultTextFormat(format_);
    setText("1234");
    setHeight(textHeight());
    setText({});
}

} // namespace orvanta
