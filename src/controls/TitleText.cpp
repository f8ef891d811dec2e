/*
 * Finds the title's text field once, then passes each text to TextPutter, as a button caption or
 * as a wrapped area. init() has to come before the other methods, since they all work on field_.
 */
#include "controls/TitleText.h"

#include "base/Obj.h"
#include "text/TextPutter.h"

namespace orvanta {

void TitleText::init()
{
    // The named field wins, so artwork with several fields can mark the one for the title.
    field_ = findPart<TextField>("text_txt");
    if (!field_)
        field_ = Obj::findThisClass<TextField>(this);
    if (!field_)
        throw DesignError("The title " + name() + " holds no text field");
    field_->setMultiline(false);
    // Whatever the artwork holds would otherwise show until the first setUp().
    field_->setText({});
}

void TitleText::setUp(const OptionalText& title, bool arabicText, bool splitIfToLong, double resolution,
                      bool replaceWithBitmap)
{
    TextPutter::OnButton(field_, title,
                         {.arabic = arabicText,
                          .replaceWithBitmap = replaceWithBitmap,
                          .useCash = true,
                          .captureResolution = resolution,
                          .splitTheExtraText = splitIfToLong});
}

void TitleText::setUpMultiline(const OptionalText& content, bool arabicText, double resolution)
{
    TextPutter::onTextArea(field_, content,
                           {.arabic = arabicText, .replaceWithBitmap = true, .captureResolution = resolution});
}

} // namespace orvanta
