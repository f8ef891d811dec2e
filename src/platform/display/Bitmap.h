#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace orvanta {

/// Shows a BitmapData, one pixel to the unit, always smoothed and on whole screen pixels.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(SharedBitmapData data = nullptr) { setBitmapData(std::move(data)); }

    const SharedBitmapData& bitmapData() const { return data_; }
    void setBitmapData(SharedBitmapData data)
    {
        data_ = std::move(data);
        trimmedAt_.reset();
        // New pixels of the same size, as when a row is drawn again, leave the bounds of all around it as they were.
        if (const QSize size = data_ ? data_->rect().size() : QSize(0, 0); size != size_) {
            size_ = size;
            invalidateBounds();
        } else {
            invalidatePaint();
        }
    }

    /// Lets go of the wholly transparent margins of the pixels, as a picture of a short text in a wide field has. It
    /// looks, measures and takes hits as before, to the pixel. What stays is a copy, which others who shared the
    /// pixels do not see.
    void trim();
    /// Lets go of the pixels and keeps the size, so that nothing around it is measured again: until new pixels come it
    /// shows nothing, and only its own area is painted again. Unlike disposing of the pixels, this leaves them to
    /// their other holders.
    void letGoOfPixels()
    {
        data_.reset();
        trimmedAt_.reset();
        invalidatePaint();
    }
    /// Where the pixels lie within the bitmap, which trimming moves.
    QPoint pixelsAt() const { return trimmedAt_.value_or(QPoint()); }
    QSize size() const { return size_; }
    /// Shows pixels, shared with their other holders, at a place within a bitmap of this size, as trimming leaves them.
    void showAt(SharedBitmapData data, QPoint at, QSize size);

protected:
    QRectF contentBounds() const override { return {QPointF(), size_}; }
    void paintContent(const Canvas& canvas) const override;
    std::optional<QRectF> opaqueContent() const override
    {
        if (!data_ || data_->image().isNull() || data_->transparent())
            return std::nullopt;
        return QRectF(trimmedAt_.value_or(QPoint()), data_->rect().size());
    }

private:
    SharedBitmapData data_;
    /// Stays when the pixels are disposed of or trimmed.
    QSize size_;
    /// Where the pixels that trimming left lie within it.
    std::optional<QPoint> trimmedAt_;
};

} // namespace orvanta
