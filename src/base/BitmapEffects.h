#pragma once

#include "platform/display/BitmapData.h"

namespace orvanta {

/// Scaling, encoding, greying and turning bitmaps.
class BitmapEffects {
public:
    /// The fill of the canvases that changeSize() makes, as 0xAARRGGBB.
    static inline quint32 backGroundColor = 0;

    /// A new bitmap. With `keepRatio` the picture covers the box, or with `keepAllImageInFrame` fits inside it.
    /// The canvas is the box with the picture centred, or without `changePhotoDymention` the scaled picture itself.
    static SharedBitmapData changeSize(const BitmapData& bitmapData, double newWidth, double newHeight,
                                       bool keepRatio = true, bool keepAllImageInFrame = false,
                                       bool changePhotoDymention = true);
    /// Transparency is lost.
    static QByteArray createJPG(const BitmapData& bitmapData, int quality = 100);
    static QByteArray createPNG(const BitmapData& bitmapData);
    /// In place.
    static SharedBitmapData setGrayScale(SharedBitmapData bitmapData);
    /// A new bitmap, turned clockwise.
    static SharedBitmapData rotateBitmapData(const BitmapData& bitmapData, double degrees = 90);
};

} // namespace orvanta
