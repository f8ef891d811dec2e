/*
 * Maps dotted names to the media classes, after registerControlClasses has added the shared
 * controls. WebOpener has no entry here because DarkBox adds that pane itself in code.
 */
#include "media/Registration.h"

#include "controls/Registration.h"
#include "media/darkBox/DarkBox.h"
#include "media/darkBox/PicturePanes.h"
#include "media/drawPad/DrawPadMenu.h"
#include "media/drawPad/FullScreenDrawPad.h"
#include "media/textPad/TextPadTopMenu.h"
#include "media/videoPlayer/myVideoPlayer.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerMediaClasses()
{
    registerControlClasses();
    Classes::add<BinaryFile>("darkBox.BinaryFile");
    Classes::add<DarkBox>("darkBox.DarkBox");
    Classes::add<FlatImage>("darkBox.FlatImage");
    Classes::add<PanoramaImage>("darkBox.PanoramaImage");
    Classes::add<SphereImage>("darkBox.SphereImage");
    Classes::add<VideoImage>("darkBox.VideoImage");
    Classes::add<DrawPadBottomMenu>("drawPad.DrawPadBottomMenu");
    Classes::add<DrawPadTopMenu>("drawPad.DrawPadTopMenu");
    // The name is a plain string key that need not follow the header's folder: this one starts
    // with orvanta, unlike the two drawPad menus above.
    Classes::add<FullScreenDrawPad>("orvanta.FullScreenDrawPad");
    Classes::add<TextPadTopMenu>("textPad.TextPadTopMenu");
    Classes::add<myVideoPlayer>("videoPlayer.myVideoPlayer");
}

} // namespace orvanta
