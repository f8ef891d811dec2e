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

    /// Captures a subtree, on the stage or off it, without its root's own transform, alpha or visibility.
    void draw(const DisplayObject& source, const QTransform& transform = {});
    /// Draws another bitmap, smoothed.
    void draw(const BitmapData& source, const QTransform& transform = {});
    /// Averages each pixel with a box of this size around it, `passes` times.
    void blur(int boxWidth, int boxHeight, int passes = 1);
    /// Frees the pixels; the bitmap is then 0 by 0.
    void dispose();

    void paint(const Canvas& canvas) const;

private:
    Canvas canvasFor(QPainter& painter, const QTransform& transform);
    /// A well-filtered copy at the size it is shown at, or null when none is worth making yet.
    const QImage* reducedTo(QSize size, bool onScreen) const;

    QImage image_;
    std::vector<DrawnText> texts_;
    mutable QImage reduced_;
    mutable QSize lastWanted_;
};

using SharedBitmapData = std::shared_ptr<BitmapData>;

} // namespace orvanta
