/*
 * Shows a picture by way of a local copy: URLSaver fetches the address, PictureLoader decodes the
 * copy in the background, and the result is scaled into the box. After load(), the events of
 * saver_ and the decoder's callback drive the steps, which end in IMAGE_LOADED or
 * IMAGE_URL_NOT_FOUNDS. unload() clears the box and stops both stages, and runs before a new
 * start, before decoding and on leaving the stage.
 */
#include "controls/images/ImageLoader.h"

#include "base/BitmapEffects.h"
#include "base/Obj.h"
#include "base/netManager/URLSaver.h"
#include "platform/display/Bitmap.h"

namespace orvanta {

ImageLoader::ImageLoader(double myWidth, double myHeight, bool loadInThisArea, const ClassInfo* preLoaderClass,
                         bool resizeBitmap)
    : size_(myWidth, myHeight),
      fitsInside_(loadInThisArea),
      resizesBitmap_(resizeBitmap),
      preLoaderClass_(preLoaderClass),
      saver_(make<URLSaver>(true))
{
}

void ImageLoader::init()
{
    on(MouseEvent::CLICK, this, [this] { dispatch(ImageEvent(ImageEvent::IMAGE_SELECTED, imageURL_)); });
    on(Event::REMOVED_FROM_STAGE, this, &ImageLoader::unload);
    saver_->on(URLSaverEvent::LOAD_COMPLETE, this, &ImageLoader::onCopyReady);
    saver_->on(URLSaverEvent::LOADING, this, &ImageLoader::onProgress);
    saver_->on(URLSaverEvent::NO_INTERNET, this, &ImageLoader::fail);
    saver_->on(URLSaverEvent::TOO_LARGE, this, &ImageLoader::fail);
}

void ImageLoader::load(const QString& url)
{
    imageURL_ = onlineURL_ = url;
    if (stage())
        start();
    else
        on(Event::ADDED_TO_STAGE, this, &ImageLoader::start);
}

void ImageLoader::deleteImageIfItsCashed()
{
    URLSaver::deletFileIfExists(onlineURL_);
}

void ImageLoader::start()
{
    off(Event::ADDED_TO_STAGE, this, &ImageLoader::start);
    unload();
    if (onlineURL_.isEmpty())
        dispatch(IMAGE_URL_NOT_FOUNDS);
    else if (!saver_->load(onlineURL_))
        showPreLoader();
}

void ImageLoader::unload()
{
    if (preLoader_)
        Obj::remove(preLoader_.get());
    removeAllChildren();
    saver_->cansel();
    loader.close();
}

void ImageLoader::showPreLoader()
{
    // unload() takes the clip off the display but leaves preLoader_ set, so later downloads show
    // no loading clip.
    if (preLoader_ || !preLoaderClass_)
        return;
    preLoader_ = std::dynamic_pointer_cast<DisplayObject>(preLoaderClass_->create());
    addChild(preLoader_)->setPosition({size_.width() / 2, size_.height() / 2});
}

void ImageLoader::onProgress(const URLSaverEvent& event)
{
    // The cast gives null both without a loading clip and for one that does not implement
    // ProgressDisplay; progress is then dropped.
    if (auto* display = dynamic_cast<ProgressDisplay*>(preLoader_.get()))
        display->setUp(event.precent);
}

void ImageLoader::onCopyReady(const URLSaverEvent& event)
{
    unload();
    // Taps report the local copy from here on, while onlineURL_ keeps the address that
    // deleteImageIfItsCashed() needs.
    imageURL_ = event.offlineTarget;
    loader.load(event.offlineTarget, {this, &ImageLoader::onDecoded});
}

void ImageLoader::onDecoded(const SharedBitmapData& picture)
{
    if (!picture) {
        fail();
        return;
    }
    if (resizesBitmap_ && !size_.isEmpty())
        add<Bitmap>(BitmapEffects::changeSize(*picture, size_.width(), size_.height()));
    else
        place(picture);
    dispatch(IMAGE_LOADED);
}

void ImageLoader::place(const SharedBitmapData& picture)
{
    // For a 100 by 100 box and a 200 by 400 picture the factors are 0.5 and 0.25. Fitting takes
    // 0.25 and shows 50 by 100; covering takes 0.5 and shows 100 by 200, placed at y = -50.
    const double across = size_.width() == 0 ? 1 : size_.width() / picture->width();
    const double down = size_.height() == 0 ? 1 : size_.height() / picture->height();
    Bitmap* bitmap = add<Bitmap>(picture);
    bitmap->setScale(fitsInside_ ? std::min(across, down) : std::max(across, down));

    // Open sides are filled in after scaling, since they take the scaled size. They stay fixed for
    // later pictures.
    if (size_.width() == 0)
        size_.setWidth(bitmap->width());
    if (size_.height() == 0)
        size_.setHeight(bitmap->height());
    bitmap->setPosition({(size_.width() - bitmap->width()) / 2, (size_.height() - bitmap->height()) / 2});
}

void ImageLoader::fail()
{
    saver_->cansel();
    // The copy may be what failed to decode, so it must not be kept for the next load().
    deleteImageIfItsCashed();
    dispatch(IMAGE_URL_NOT_FOUNDS);
}

} // namespace orvanta
