#pragma once

#include "platform/display/Canvas.h"

#include <QImage>

#include <memory>

namespace orvanta {

class DisplayObject;

/// Pixels that their holders share and may change.
class BitmapData {
public:
    /// Sides are cut to whole pixels. An opaque bitmap starts black, a transparent one clear, unless a fill is given.
    static std::shared_ptr<BitmapData> create(double width, double height, bool transparent = true,
                                              const QColor& fill = Qt::transparent);
    /// Null for a null image.
    static std::shared_ptr<BitmapData> fromImage(const QImage& image);
    /// An opaque picture of a subtree, on the stage or off it, black where the subtree leaves it uncovered.
    static std::shared_ptr<BitmapData> capture(const DisplayObject& source, QSize size, const QTransform& transform);
    /// Null when the bytes are no picture. A photograph is turned upright.
    static std::shared_ptr<BitmapData> decode(const QByteArray& bytes);

    explicit BitmapData(QImage image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }
    bool transparent() const { return image_.hasAlphaChannel(); }
    /// Transparent outside the bitmap.
    QColor pixel(int x, int y) const;
    /// The smallest rectangle that holds every pixel not wholly transparent; empty when there is none.
    QRect visibleRect() const;
    const QImage& image() const { return image_; }
    /// For changing the pixels; do not keep the reference.
    QImage& edit();
    std::shared_ptr<BitmapData> clone() const { return std::make_shared<BitmapData>(*this); }
    /// The same pixels for another holder. It takes the reduction made for this one only at the very size it was made
    /// at, and so shows them exactly as pixels of its own would be shown.
    std::shared_ptr<BitmapData> forAnotherHolder() const;
    /// The pixels within the area alone, as a picture of their own, with the texts drawn on this one.
    std::shared_ptr<BitmapData> copy(const QRect& area) const;

    /// Captures a subtree, on the stage or off it, without its root's own transform, alpha or visibility.
    void draw(const DisplayObject& source, const QTransform& transform = {});
    /// Draws another bitmap, smoothed.
    void draw(const BitmapData& source, const QTransform& transform = {});
    /// Averages each pixel with a box of this size around it, `passes` times.
    void blur(int boxWidth, int boxHeight, int passes = 1);
    /// Frees the pixels; the bitmap is then 0 by 0.
    void dispose();

    void paint(const Canvas& canvas) const { paint(canvas, {}, image_.size()); }
    /// Draws the pixels, to the very pixel, as a larger picture of the frame's size would be drawn that holds them at
    /// the offset and is clear elsewhere. The canvas is in that picture's units.
    void paint(const Canvas& canvas, QPoint offset, QSize frame) const;

private:
    /// A well-filtered copy, at the size that the frame is shown at, of what the pixels cover of it.
    struct Reduced {
        QImage pixels;
        /// Where they lie in the frame as it is shown, and the frame as it was given.
        QPoint offset;
        QSize shownSize;
        QRect frame;
    };

    Canvas canvasFor(QPainter& painter, const QTransform& transform);
    /// Null when none is worth making yet.
    const Reduced* reducedTo(QSize size, QPoint offset, QSize frame, bool onScreen) const;

    QImage image_;
    std::vector<DrawnText> texts_;
    mutable std::optional<Reduced> reduced_;
    /// The same for captures, which are made at other sizes, so that one never takes the place of the screen's.
    mutable std::optional<Reduced> capturedReduced_;
    mutable QSize lastWanted_;
    /// Until the first reduction on the screen.
    mutable bool reducedOnlyAsMade_ = false;
};

using SharedBitmapData = std::shared_ptr<BitmapData>;

} // namespace orvanta
