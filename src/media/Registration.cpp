#include "media/Registration.h"

#include "controls/Registration.h"
#include "media/drawPad/DrawPadMenu.h"
#include "media/drawPad/FullScreenDrawPad.h"
#include "media/textPad/TextPadTopMenu.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerMediaClasses()
{
    registerControlClasses();
    Classes::add<DrawPadBottomMenu>("drawPad.DrawPadBottomMenu");
    Classes::add<DrawPadTopMenu>("drawPad.DrawPadTopMenu");
    Classes::add<FullScreenDrawPad>("orvanta.FullScreenDrawPad");
    Classes::add<TextPadTopMenu>("textPad.TextPadTopMenu");
}

} // namespace orvanta
