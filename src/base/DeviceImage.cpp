/*
 * Fetches a picture from the camera, the gallery or a path, tells its format by its leading bytes,
 * and shrinks it when it exceeds the requested box. Each request overwrites the one shared
 * `request`; accept() then reports the raw bytes at once or sends them through
 * resizeLoadedImage(), decode() and shrink(). Results travel through the static fields of
 * DeviceImage, so these must be set before the callback runs. saveImageToGallery() uses neither
 * `request` nor those fields.
 */
#include "base/DeviceImage.h"

#include "base/BitmapEffects.h"
#include "platform/device/Log.h"
#include "platform/events/Background.h"
#include "platform/media/Camera.h"
#include "platform/media/Gallery.h"
#include "platform/storage/Files.h"

namespace orvanta {

namespace {

constexpr QSizeF defaultBox{1024, 768};
constexpr int shrunkQuality = 70;

struct Request {
    Callback<> onReady;
    Callback<> onFailed;
    QSizeF box;
    /// Owns the answer of the decoder, so that a later request never gets this one's picture.
    std::unique_ptr<Object> decoding;
} request;

/// Empty for a format that is not accepted.
QString suffixOf(const QByteArray& picture)
{
    if (picture.startsWith("\xFF\xD8"))
        return "jpg";
    if (picture.startsWith("\x89PNG"))
        return "png";
    // Four characters suffice, since GIF87a and GIF89a both begin with them.
    return picture.startsWith("GIF8") ? "gif" : "";
}

// `done` gets null both for a format that is not accepted and for a picture that cannot be
// decoded. The job captures `picture` by value because it runs after this call.
void decode(const QByteArray& picture, const Callback<void(const SharedBitmapData&)>& done)
{
    inBackground<SharedBitmapData>(
        [picture] { return suffixOf(picture).isEmpty() ? nullptr : BitmapData::decode(picture); }, done);
}

void fail()
{
    trace("File cannot load");
    request.onFailed();
}

void shrink(const SharedBitmapData& picture)
{
    if (!picture)
        return fail();
    const QSizeF box = request.box;
    // Comparing with NaN is false, so a box lacking one side could still pass the test below on
    // the other and hand NaN to changeSize().
    const bool hasBox = !std::isnan(box.width()) && !std::isnan(box.height());
    DeviceImage::imageBitmapData = picture;
    // One side too large is enough: 2048 by 700 exceeds a box of 1024 by 768 by its width alone.
    if (hasBox && (picture->width() > box.width() || picture->height() > box.height())) {
        DeviceImage::imageBitmapData =
            BitmapEffects::changeSize(*picture, box.width(), box.height(), true, true, false);
        DeviceImage::imageBytes = makeBytes(BitmapEffects::createJPG(*DeviceImage::imageBitmapData, shrunkQuality));
    }
    request.onReady();
}

void accept(const QByteArray& picture)
{
    DeviceImage::imageBytes = makeBytes(picture);
    // With autoResize on and no sides given, the NaN pair goes on and resizeLoadedImage() puts the
    // default box in its place.
    if (DeviceImage::autoResize || !std::isnan(request.box.width()))
        DeviceImage::resizeLoadedImage(request.onReady, request.box.width(), request.box.height(), nullptr, true,
                                       request.onFailed);
    else
        request.onReady();
}

void clearResults()
{
    DeviceImage::imageBytes = nullptr;
    DeviceImage::imageBitmapData = nullptr;
}

// No picture means that the user cancelled, which counts as ready with both results null, not as a
// failure.
void onScreenAnswered(const std::optional<QByteArray>& picture)
{
    if (picture)
        return accept(*picture);
    clearResults();
    request.onReady();
}

void readFile(const QString& path)
{
    if (const auto content = Files::read(path))
        return accept(*content);
    // loadFile() comes here without clearResults(), so the bytes of an earlier picture could still
    // be set.
    DeviceImage::imageBytes = nullptr;
    fail();
}

} // namespace

bool DeviceImage::isSupported()
{
    return Camera::isAvailable();
}

void DeviceImage::getCameraImage(const Callback<>& onImageReady, double imageW, double imageH,
                                 const OptionalText& loadThisFileIfNotSupporting, const Callback<>& onFailed)
{
    // `decoding` is left out and becomes null, which drops the answer of a decode still running
    // for an earlier request.
    request = {onImageReady, onFailed, {imageW, imageH}};
    clearResults();
    if (isSupported())
        Camera::takePicture(onScreenAnswered);
    else
        readFile(loadThisFileIfNotSupporting.value_or(QString()));
}

void DeviceImage::loadImageFromGallery(const Callback<>& onImageLoaded, std::optional<QRectF>, double imageW,
                                       double imageH, const OptionalText& loadThisFileIfNotSupporting,
                                       const Callback<>& onFailed)
{
    request = {onImageLoaded, onFailed, {imageW, imageH}};
    clearResults();
    if (Gallery::isAvailable)
        Gallery::choosePicture(onScreenAnswered);
    else
        readFile(loadThisFileIfNotSupporting.value_or(QString()));
}

void DeviceImage::loadFile(const Callback<>& onImageReady, const QString& file, double imageW, double imageH,
                           const Callback<>& onFailed)
{
    request = {onImageReady, onFailed, {imageW, imageH}};
    readFile(file);
}

void DeviceImage::resizeLoadedImage(const Callback<>& onResized, double newWidth, double newHeight,
                                    const Bytes& fileBytes, bool forceToResize, const Callback<>& onFailed)
{
    // Each side is filled in separately: a width of 300 without a height gives 300 by 768.
    const auto side = [&](double given, double standard) {
        return forceToResize && std::isnan(given) ? standard : given;
    };
    // accept() passes callbacks that live in `request` itself; the new value copies them before
    // the assignment replaces the old ones.
    request = {onResized,
               onFailed,
               {side(newWidth, defaultBox.width()), side(newHeight, defaultBox.height())},
               std::make_unique<Object>()};
    if (fileBytes)
        imageBytes = fileBytes;
    // Having nothing to shrink calls `onResized`, not `onFailed`.
    if (!imageBytes) {
        trace("No image loaded yet");
        return request.onReady();
    }
    decode(*imageBytes, {request.decoding.get(), shrink});
}

void DeviceImage::saveImageToGallery(const QByteArray& file, const Callback<void(bool)>& onImageSaved)
{
    // The receiver is not `request.decoding`, so a later request does not cancel the report of a
    // save.
    decode(file, {wholeRun(), [=](const SharedBitmapData& picture) {
                      if (!Gallery::isAvailable)
                          trace("save not supports");
                      // The original bytes are stored, not a new encoding; decoding only proves
                      // that they are a picture, and without one Gallery::add() is not reached.
                      onImageSaved(picture && Gallery::add(file, suffixOf(file)));
                  }});
}

} // namespace orvanta
