/*
 * Puts off a picture's download until its box is in view. setUp() replaces the loader, and on the
 * stage a check on each ENTER_FRAME compares the box with the shared rectangle; the first overlap
 * ends the check and starts the load.
 */
#include "controls/images/ImageBox.h"

#include "controls/images/ImageLoader.h"

namespace orvanta {

void ImageBox::init()
{
    Image::init();
    // Must be read before the scale is reset and the children are removed, as both change the
    // measured size.
    drawnSize_ = {width(), height()};
    setScale(1);
    removeAllChildren();
    graphics().fillRect({QPointF(), drawnSize_}, Qt::transparent);
    // The loader empties itself on leaving the stage, so each return has to load again.
    on(Event::ADDED_TO_STAGE, this, &ImageBox::watch);
    on(Event::REMOVED_FROM_STAGE, this, [this] { off(Event::ENTER_FRAME, this, &ImageBox::loadWhenInView); });
}

void ImageBox::setUp(const OptionalText& imageURL, std::optional<bool> loadInThisArea, double imageW, double imageH,
                     double, double, bool)
{
    removeChild(loader_);
    loader_ = add<ImageLoader>(imageW == 0 ? drawnSize_.width() : imageW, imageH == 0 ? drawnSize_.height() : imageH,
                               loadInThisArea.value_or(true));
    // The box reports the tap; its loader would report it a second time.
    loader_->setMouseEnabled(false);
    URL = imageURL;
    if (stage())
        watch();
}

void ImageBox::watch()
{
    if (loader_)
        on(Event::ENTER_FRAME, this, &ImageBox::loadWhenInView);
}

void ImageBox::loadWhenInView()
{
    if (stageRectangle_ && !stageRectangle_->intersects(stageBounds()))
        return;
    off(Event::ENTER_FRAME, this, &ImageBox::loadWhenInView);
    loader_->load(URL.value_or(QString()));
}

} // namespace orvanta
