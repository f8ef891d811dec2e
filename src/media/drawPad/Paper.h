#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

/// The surface of a handwriting pad. It smooths the points it is given into strokes, and soon after each stroke merges
/// everything drawn into one bitmap, so that showing it never gets slower. Points are in its own units.
class Paper : public Clip {
public:
    explicit Paper(SharedBitmapData background = nullptr, SharedBitmapData lastDrawing = nullptr);

    /// The colour is 0xRRGGBB. A picture is painted over it: that is how the eraser shows what lies beneath.
    void startDraw(quint32 color, double thickness, QPointF point, const SharedBitmapData& bitmapData = nullptr,
                   bool isRubber = false);
    /// Says where the pointer is; the line follows over the next ticks.
    void lineTo(QPointF point) { target_ = point; }
    void stopDraw();
    /// Drops the open stroke, and no other.
    void canselCurrentOpenDraw();

    /// Keeps the background picture.
    void clear();
    /// Replaces the drawing by the bitmap, at the position that it has.
    void importBitmap(const std::shared_ptr<Bitmap>& bitmap);
    /// Covers the background picture, or with `exportMinArea` or no such picture, what shows and a small margin: the
    /// transparent edges of an imported drawing are no part of it, so that an export taken back in and exported again
    /// neither grows nor moves. The result is scaled and placed to lie exactly over what it shows.
    std::shared_ptr<Bitmap> exportBitmap(bool exportMinArea, bool withBackGround, double resolution = 1);
    /// Whether no pixel of the drawing shows.
    bool isBlank();

    bool backVisible() const { return backImage_->visible(); }
    void setBackVisible(bool visible) { backImage_->setVisible(visible); }

protected:
    void init() override;

private:
    void drawLines();
    void closeStroke();
    void captureAndSaveDrawing();
    void onRemoved();
    QRectF drawnBounds() const;
    /// The pixels of the source that are not wholly transparent, in whole units of the paper.
    QRectF seenBounds(DisplayObject& source, bool withBackGround);
    std::shared_ptr<Bitmap> capture(DisplayObject& source, const QRectF& area, double resolution);

    std::shared_ptr<Bitmap> backImage_;
    /// Only until init().
    SharedBitmapData lastDrawing_;
    Clip* drawingContainers_ = nullptr;
    Clip* cashedPlace_ = nullptr;
    Clip* penPlace_ = nullptr;
    Clip* rubberPlace_ = nullptr;

    /// The drawings that the open stroke goes into; none while there is no open stroke.
    std::vector<Graphics*> openStroke_;
    bool erasing_ = false;
    QPointF target_;
    QPointF velocity_;
    /// The pen, which a spring pulls after the target.
    QPointF stablePoint_;
    /// Where the last segment ended.
    QPointF lastPoint_;
    Timer captureTimer_;
};

} // namespace orvanta
