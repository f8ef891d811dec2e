#pragma once

#include "platform/display/BitmapData.h"
#include "platform/events/Callback.h"
#include "platform/values/Numbers.h"
#include "platform/values/Value.h"

namespace orvanta {

/// Pictures from the camera, the gallery or a file, shrunk into a box (1024 by 768 unless given) when they exceed it.
///
/// One request at a time: a new one takes over. The callback reads the results from the fields; after a cancel both
/// are null. When the picture is missing or is no JPEG, PNG or GIF, `onFailed` is called in its place.
class DeviceImage {
public:
    /// A JPEG when the picture was shrunk, else the bytes as they were read.
    static inline Bytes imageBytes;
    static inline SharedBitmapData imageBitmapData;
    /// When off, only a request that gives a width is decoded and shrunk.
    static inline bool autoResize = true;

    /// Whether there is a camera.
    static bool isSupported();

    static void getCameraImage(const Callback<>& onImageReady, double imageW = NaN, double imageH = NaN,
                               const OptionalText& loadThisFileIfNotSupporting = {}, const Callback<>& onFailed = {});
    /// `rect` anchors a picker that pops over; the desktop's covers the window.
    static void loadImageFromGallery(const Callback<>& onImageLoaded, std::optional<QRectF> rect = {},
                                     double imageW = NaN, double imageH = NaN,
                                     const OptionalText& loadThisFileIfNotSupporting = {},
                                     const Callback<>& onFailed = {});
    static void loadFile(const Callback<>& onImageReady, const QString& file, double imageW = NaN, double imageH = NaN,
                         const Callback<>& onFailed = {});
    /// Shrinks `fileBytes`, or else imageBytes. Without `forceToResize` a box that lacks a side shrinks nothing.
    static void resizeLoadedImage(const Callback<>& onResized, double newWidth = NaN, double newHeight = NaN,
                                  const Bytes& fileBytes = nullptr, bool forceToResize = true,
                                  const Callback<>& onFailed = {});

    /// Always calls back, on a later turn, with whether the picture was stored.
    static void saveImageToGallery(const QByteArray& file, const Callback<void(bool)>& onImageSaved);
};

} // namespace orvanta
