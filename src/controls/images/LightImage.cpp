/*
 * Shows a picture from an address, encoded bytes or a bitmap. The setUp calls record the source
 * and the box, startLoading() runs once the element is on the stage, load() picks the source, and
 * all three meet in onDecoded(), which leads to show() or fail(). wait_ serves both the delay
 * before a load and the delay before a retry, so stopLoading() cancels either. Leaving the stage
 * frees the shown picture and the held bytes, but keeps the address or the held bitmap for the
 * return.
 */
#include "controls/images/LightImage.h"

#include "base/AnimData.h"
#include "base/BitmapEffects.h"
#include "base/CPUController.h"
#include "base/DeviceImage.h"
#include "base/netManager/URLSaver.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

constexpr qint64 smoothFrameWaitMs = 2'000;
constexpr qint64 retryDelayMs = 10'000;

SharedBitmapData watermarkPicture;

double boxSide(double given, double drawn)
{
    // Zero means the drawn size and a negative side becomes 0, which later means that it follows
    // the picture: with 80 drawn, 0 gives 80, 50 gives 50 and -1 gives 0.
    return given == 0 ? drawn : given > 0 ? given : 0;
}

/// The box in whole units, with the sides that are not fixed taken from the picture.
QSize shownSize(QSizeF box, QSizeF picture)
{
    // One open side keeps the picture's proportions: a box of 100 by 0 and a picture of 400 by 200
    // give 100 by 50.
    if (box.width() == 0 && box.height() == 0)
        box = picture;
    else if (box.height() == 0)
        box.setHeight(picture.height() * box.width() / picture.width());
    else if (box.width() == 0)
        box.setWidth(picture.width() * box.height() / picture.height());
    return {truncated(box.width()), truncated(box.height())};
}

} // namespace

void LightImage::init()
{
    Image::init();
    on(Event::ADDED_TO_STAGE, this, &LightImage::onAddedToStage);
    on(Event::REMOVED_FROM_STAGE, this, &LightImage::onRemovedFromStage);
}

void LightImage::addWaterMark(const QString& file)
{
    DeviceImage::loadFile(
        [] { watermarkPicture = DeviceImage::imageBitmapData ? DeviceImage::imageBitmapData->clone() : nullptr; },
        file);
}

void LightImage::setUpBytes(const Bytes& imageBytes, bool loadInThisArea, double imageW, double imageH, double x,
                            double y, bool copyBytes, bool keepRatio)
{
    // The copy is made before the old content is dropped, and the caller's array is spared,
    // because it may be the very one held now and would otherwise be cleared.
    const Bytes bytes = imageBytes && copyBytes ? makeBytes(*imageBytes) : imageBytes;
    dropContent(imageBytes.get());
    heldBytes_ = bytes;
    setUp({}, loadInThisArea, imageW, imageH, x, y, keepRatio);
}

void LightImage::setUpBitmapData(const SharedBitmapData& imageBitmap, bool loadInThisArea, double imageW, double imageH,
                                 double x, double y, bool copyBitmap, bool keepRatio)
{
    // The same order as for bytes: clone first, then drop the old content but spare the caller's
    // bitmap.
    const SharedBitmapData bitmap = imageBitmap && copyBitmap ? imageBitmap->clone() : imageBitmap;
    dropContent(imageBitmap.get());
    heldBitmap_ = bitmap;
    setUp({}, loadInThisArea, imageW, imageH, x, y, keepRatio);
}

void LightImage::setUp(const OptionalText& imageURL, std::optional<bool> loadInThisArea, double imageW, double imageH,
                       double x, double y, bool keepRatio)
{
    // A null address stands for held content and is ignored if there is none. Repeating the
    // current address does not restart its load.
    if (imageURL ? imageURL == URL : !heldBytes_ && !heldBitmap_)
        return;
    stopLoading();
    loading_ = true;
    started_ = false;
    // setUpBytes() and setUpBitmapData() arrive here with a null address and content just stored,
    // which must survive.
    if (imageURL)
        dropContent();
    URL = imageURL;

    // Image::width() measures the clip itself, where width() could return the previous box. This
    // has to come before the children are removed and the scale is reset.
    box_ = {boxSide(imageW, Image::width()), boxSide(imageH, Image::height())};
    keepsRatio_ = keepRatio;
    fitsInside_ = loadInThisArea.value_or(false) || name().contains(_full);
    removeAllChildren();
    drawBox();
    setScale(1);
    if (x != 0)
        setX(x);
    if (y != 0)
        setY(y);
    if (stage())
        startLoading();
}

void LightImage::dropContent(const void* spared)
{
    if (const Bytes bytes = std::exchange(heldBytes_, nullptr); bytes && bytes.get() != spared)
        bytes->clear();
    if (const SharedBitmapData bitmap = std::exchange(heldBitmap_, nullptr); bitmap && bitmap.get() != spared)
        bitmap->dispose();
}

void LightImage::drawBox()
{
    graphics().clear();
    graphics().fillRect({QPointF(), box_}, backColor_);
}

void LightImage::onAddedToStage()
{
    // Starts what setUp() recorded while the element was off the stage; started_ prevents a second
    // start.
    if (!started_ && (URL || heldBytes_ || heldBitmap_))
        startLoading();
}

void LightImage::onRemovedFromStage()
{
    stopLoading();
    started_ = false;
    releasePicture();
    if (const Bytes bytes = std::exchange(heldBytes_, nullptr))
        bytes->clear();
}

void LightImage::startLoading()
{
    started_ = true;
    if (!CPUController::isSatUp()) {
        load();
        return;
    }
    // The event and the timer compete to call load(), whose stopLoading() cancels the loser, so
    // the load runs once and waits 2 s at the longest.
    CPUController::eventDispatcher().on(CPUEvents::PERVECT_CPU, this, &LightImage::load);
    wait_.start(smoothFrameWaitMs, {this, &LightImage::load});
}

void LightImage::load()
{
    stopLoading();
    if (URL) {
        request_ = make<URLSaver>(true);
        request_->on(URLSaverEvent::LOAD_COMPLETE, this, &LightImage::onCopyReady);
        request_->on(URLSaverEvent::NO_INTERNET, this, &LightImage::fail);
        request_->on(URLSaverEvent::TOO_LARGE, this, &LightImage::refuse);
        request_->load(*URL);
    } else if (heldBytes_) {
        decoder_.loadBytes(*heldBytes_, {this, &LightImage::onDecoded});
    } else if (heldBitmap_) {
        // The temporary holds its own reference, so the bitmap object outlives a change of
        // heldBitmap_ by a listener during the call.
        onDecoded(SharedBitmapData(heldBitmap_));
    }
}

void LightImage::stopLoading()
{
    wait_.stop();
    CPUController::eventDispatcher().offAll(this);
    decoder_.close();
    // The download goes on, and fills the cache.
    if (const auto request = std::exchange(request_, nullptr))
        request->offAll(this);
}

void LightImage::onCopyReady(const URLSaverEvent& event)
{
    decoder_.load(event.offlineTarget, {this, &LightImage::onDecoded});
}

void LightImage::onDecoded(const SharedBitmapData& picture)
{
    if (picture && !picture->rect().isEmpty())
        show(*picture);
    else
        fail();
}

/// Asking again would bring the same answer.
void LightImage::refuse()
{
    dispatch(Event::UNLOAD);
}

void LightImage::fail()
{
    // The retry is set before the event goes out, so a listener that calls setUp() with another
    // address cancels it through stopLoading().
    wait_.start(retryDelayMs, {this, &LightImage::startLoading});
    dispatch(Event::UNLOAD);
}

void LightImage::show(const BitmapData& picture)
{
    const QSize size = shownSize(box_, picture.rect().size());
    // Open sides become fixed here, so a later load of the same content uses this size until
    // setUp() sets a new box.
    box_ = {box_.width() > 0 ? box_.width() : size.width(), box_.height() > 0 ? box_.height() : size.height()};
    drawBox();

    // More than one pixel to the unit keeps the picture sharp on a dense screen.
    const double resolution = std::max(1.0, roundHalfUp(Stage::instance().pixelsPerUnit()));
    // At 2.6 pixels per unit the resolution rounds to 3: a size of 100 by 50 asks for 300 by 150
    // pixels, and the bitmap's scale of 1/3 brings it back to units.
    const QSizeF pixels = QSizeF(size) * resolution;
    const auto resized = BitmapEffects::changeSize(picture, pixels.width(), pixels.height(), keepsRatio_, fitsInside_);
    if (watermarkPicture && watermark_)
        resized->draw(*BitmapEffects::changeSize(*watermarkPicture, pixels.width(), pixels.height(), true, true));

    releasePicture();
    pictureHolder_ = add<Clip>();
    pictureHolder_->add<Bitmap>(resized)->setScale(1 / resolution);
    if (acitvateAnimation && animated) {
        setAlpha(0);
        AnimData::fadeIn(this, {}, animateSpeed);
    }
    loading_ = false;
    dispatch(Event::COMPLETE);
}

void LightImage::releasePicture()
{
    removeChild(std::exchange(pictureHolder_, nullptr));
}

} // namespace orvanta
