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
        // New pixels of the same size, as when a row is drawn again, leave the bounds of all around it as they were.
        if (const QSize size = data_ ? data_->rect().size() : QSize(0, 0); size != size_) {
            size_ = size;
            invalidateBounds();
        } else {
            invalidatePaint();
        }
    }

protected:
    QRectF contentBounds() const override { return {QPointF(), size_}; }
    void paintContent(const Canvas& canvas) const override
    {
        if (data_)
            data_->paint(canvas);
    }

    std::optional<QRectF> opaqueContent() const override
    {
        if (!data_ || data_->image().isNull() || data_->transparent())
            return std::nullopt;
        return QRectF(data_->rect());
    }

private:
    SharedBitmapData data_;
    /// Stays when the pixels are disposed of.
    QSize size_;
};

} // namespace orvanta
