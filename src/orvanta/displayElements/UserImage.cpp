/*
 * Shows one picture in the LightImage of its artwork. init() must find that image before load() or
 * loadUserImage() runs, since both end in show(), which uses it.
 */
#include "orvanta/displayElements/UserImage.h"

#include "base/Obj.h"
#include "controls/images/LightImage.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void UserImage::init()
{
    image_ = Obj::findThisClass<LightImage>(this, true);
    if (!image_)
        throw DesignError("The user picture " + name() + " holds no LightImage");
    image_->setUp2(false);
    loadUserImage();
    on(Event::REMOVED_FROM_STAGE, this, &UserImage::stopFollowing);
}

void UserImage::load(const OptionalText& url)
{
    // Before the picture is shown, or the next change of position would replace it.
    stopFollowing();
    show(url.value_or(""));
}

void UserImage::loadUserImage()
{
    WebManager::webDispatcher.on(WebManagerEvent::POSITION_CHANGED, this, &UserImage::showCurrentPosition);
    showCurrentPosition();
}

void UserImage::showCurrentPosition()
{
    show(WebManager::user_image);
}

void UserImage::stopFollowing()
{
    // WebManager's dispatcher is shared, so this object removes only its own listeners.
    WebManager::webDispatcher.offAll(this);
}

void UserImage::show(const QString& url)
{
    // Someone without a picture must not be shown with the previous person's.
    image_->setVisible(!url.isEmpty());
    if (!url.isEmpty())
        image_->setUp(url);
}

} // namespace orvanta
