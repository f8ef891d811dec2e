#include "platform/display/Bitmap.h"

namespace orvanta {

void Bitmap::trim()
{
    if (!data_)
        return;
    // A filter that reads the neighbours of the pixels at the edge finds them clear, as it did before.
    const QRect seen = data_->visibleRect();
    const QRect kept = seen.isEmpty() ? QRect() : seen.adjusted(-1, -1, 1, 1) & data_->rect();
    if (kept == data_->rect())
        return;
    data_ = data_->copy(kept);
    trimmedAt_ = trimmedAt_.value_or(QPoint()) + kept.topLeft();
    invalidatePaint();
}

void Bitmap::showAt(SharedBitmapData data, QPoint at, QSize size)
{
    data_ = std::move(data);
    trimmedAt_ = at;
    if (size_ != size) {
        size_ = size;
        invalidateBounds();
    } else {
        invalidatePaint();
    }
}

void Bitmap::paintContent(const Canvas& canvas) const
{
    if (data_ && trimmedAt_)
        data_->paint(canvas, *trimmedAt_, size_);
    else if (data_)
        data_->paint(canvas);
}

} // namespace orvanta
