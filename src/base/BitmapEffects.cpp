/*
 * Makes changed or encoded copies of bitmaps, except for the greying, which edits the bitmap it is
 * given. Scaling and turning both work out a canvas first and then draw the source into it through
 * one matrix.
 */
#include "base/BitmapEffects.h"

#include <QBuffer>

#include <algorithm>

namespace orvanta {

namespace {

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    image.save(&buffer, format, quality);
    return buffer.data();
}

} // namespace

SharedBitmapData BitmapEffects::changeSize(const BitmapData& bitmapData, double newWidth, double newHeight,
                                           bool keepRatio, bool keepAllImageInFrame, bool changePhotoDymention)
{
    // A side of 0 pixels counts as 1, which avoids a division by zero.
    double scaleX = newWidth / std::max(1, bitmapData.width());
    double scaleY = newHeight / std::max(1, bitmapData.height());
    // For 400 by 200 in a box of 100 by 100 the scales are 0.25 and 0.5. Covering takes 0.5 and
    // gives 200 by 100, so on the box canvas the offset is -50 and both sides are cut. Fitting
    // takes 0.25 and leaves 25 rows free above and below.
    if (keepRatio)
        scaleX = scaleY = keepAllImageInFrame ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
    const QSizeF scaled(bitmapData.width() * scaleX, bitmapData.height() * scaleY);
    const QSizeF canvas = changePhotoDymention ? QSizeF(newWidth, newHeight) : scaled;
    const QSizeF offset = (canvas - scaled) / 2;

    auto result = BitmapData::create(canvas.width(), canvas.height(), true, QColor::fromRgba(backGroundColor));
    result->draw(bitmapData, {scaleX, 0, 0, scaleY, offset.width(), offset.height()});
    return result;
}

QByteArray BitmapEffects::createJPG(const BitmapData& bitmapData, int quality)
{
    return encode(bitmapData.image(), "JPEG", std::clamp(quality, 1, 100));
}

QByteArray BitmapEffects::createPNG(const BitmapData& bitmapData)
{
    // For PNG, Qt reads the quality as speed: this is the fastest setting that still compresses.
    constexpr int fastCompression = 80;
    return encode(bitmapData.image(), "PNG", fastCompression);
}

SharedBitmapData BitmapEffects::setGrayScale(SharedBitmapData bitmapData)
{
    QImage& image = bitmapData->edit();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [](QRgb pixel) {
            // The weights add up to 1, so white stays 255; pure red becomes 57.
            const int grey = qRound(0.2225 * qRed(pixel) + 0.7169 * qGreen(pixel) + 0.0606 * qBlue(pixel));
            return qRgba(grey, grey, grey, qAlpha(pixel));
        });
    }
    return bitmapData;
}

SharedBitmapData BitmapEffects::rotateBitmapData(const BitmapData& bitmapData, double degrees)
{
    const QTransform turn = QTransform().rotate(degrees);
    const QRectF turned = turn.mapRect(QRectF(bitmapData.rect()));
    auto result =
        BitmapData::create(turned.width(), turned.height(), bitmapData.transparent(), QColor(255, 255, 255, 0));
    // A turn by 90 degrees puts a bitmap of 40 by 30 at x from -30 to 0, so it is then moved 30 to
    // the right, onto the canvas.
    result->draw(bitmapData, turn * QTransform::fromTranslate(-turned.x(), -turned.y()));
    return result;
}

} // namespace orvanta
