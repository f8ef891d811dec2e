#include "orvanta/ImageManager.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PreLoaderQV.h"
#include "controls/images/ImageLoader.h"
#include "orvanta/ZoomWindow.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

namespace {

void reportFailure()
{
    PopMenu1::close();
    Hints::noInternet();
}

} // namespace

void ImageManager::show(const QString& imageURL, const QString& subject)
{
    const auto box = make<ImageLoader>(imageW, imageH, true, Classes::find(typeid(PreLoaderQV)));
    // The box may report while the pop-up is still opening, when closing it would come too early.
    box->on(ImageLoader::IMAGE_URL_NOT_FOUNDS, box.get(), [shown = box.get()] { after(0, {shown, reportFailure}); });
    box->load(imageURL);
    PopMenu1::popUp(subject, {},
                    {.buttonList = {Lang::t("back")}, .displayObject = makeZoomWindow(box, {imageW, imageH})});
}

} // namespace orvanta
