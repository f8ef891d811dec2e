#pragma once

#include "platform/display/DisplayObject.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace orvanta {

/// One filled or stroked figure.
/// Whether two paths are the same, element for element and exactly, as their pixels depend on them.
bool samePath(const QPainterPath& one, const QPainterPath& other);

struct Figure {
    enum class Kind {
        Path,
        /// `box`, with corners of `radius`. Stretching its owner keeps the corners round and the border even.
        Box,
        /// A path that counts as its whole `box` for bounds and hits.
        Icon,
    };

    Kind kind = Kind::Path;
    QPainterPath path;
    QRectF box;
    double radius = 0;
    QBrush fill;
    /// A box's border lies inside it.
    QPen stroke = Qt::NoPen;

    static Figure ofBox(const QRectF& box, double radius, const QBrush& fill);
    QRectF bounds() const;
    bool contains(QPointF point) const;
    void paint(const Canvas& canvas) const;
};

/// The vector drawing of a shape or a clip. A transparent fill is not seen but is hit.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : owner_(owner) {}

    void clear();
    void add(Figure figure);
    void fillRect(const QRectF& rect, const QColor& color, double cornerRadius = 0);
    void fillEllipse(const QRectF& rect, const QColor& color);

    /// Starts a line with round caps and joints. A picture as the brush lies at the origin and is not repeated.
    void beginStroke(QPointF start, double thickness, const QBrush& brush);
    /// Continues the last stroke.
    void lineTo(QPointF point);
    /// Takes back the last stroke or fill.
    void removeLast();

    bool isEmpty() const { return figures_.empty(); }
    /// False while every figure is only hit, and nothing is drawn.
    bool showsAnything() const;
    QRectF bounds() const;
    /// The bounds of the figures that are painted.
    QRectF seenBounds() const;
    bool contains(QPointF point) const;
    QPainterPath outline() const;
    /// The largest opaque rectangle without a border or round corners.
    std::optional<QRectF> opaqueBox() const;
    void paint(const Canvas& canvas) const;

private:
    /// The pixels on the screen of the last figure, a stroke that grows: each frame then paints only its new segments.
    struct GrowingStroke {
        QTransform transform;
        /// The clip that it was started with, and the part of it that the picture holds.
        QRect clip;
        QRect area;
        QImage pixels;
        int paintedElements = 0;
    };

    /// A figure as it came out at one scale and one offset between pixels, so that a still icon, or one captured into
    /// picture after picture, is copied instead of being drawn again. The pixels are made when it is painted the same
    /// way twice.
    struct KeptPixels {
        QTransform transform;
        /// A box's size in pixels; a box is drawn wherever it lies without its offset between pixels.
        QSizeF box;
        double unitScale = 0;
        QImage pixels;
        /// Of the figure, for finding the pixels of another drawn alike.
        std::size_t figureHash = 0;
    };
    class Alike;

    /// What a figure made of the pixels under it when it was last captured, so that a figure captured into picture
    /// after picture at the same place over the same ground, as an icon in the rows of a list, is copied: the copy is
    /// byte for byte what drawing it again would make. The pixels are kept when it is captured the same way twice.
    struct CapturedOver {
        QTransform transform;
        double opacity = 0;
        double unitScale = 0;
        QPainter::RenderHints hints;
        QImage::Format format = QImage::Format_Invalid;
        QRect area;
        QImage before;
        QImage after;
    };

    void changed();
    bool worthKeeping(const Figure& figure) const;
    /// False when the figure is no growing stroke.
    bool paintGrowing(const Figure& figure, const Canvas& canvas) const;
    /// False when the figure is not worth keeping in pixels, or has not yet been painted this way before.
    bool paintKept(std::size_t index, const Canvas& canvas) const;
    /// False when the figure is not captured, not worth keeping, or has not been captured over these pixels before.
    bool paintCaptured(std::size_t index, const Canvas& canvas) const;

    DisplayObject& owner_;
    std::vector<Figure> figures_;
    mutable std::optional<GrowingStroke> growing_;
    /// One for each figure, once painted.
    mutable std::vector<KeptPixels> kept_;
    /// One for each figure, once captured.
    mutable std::vector<CapturedOver> captured_;
};

/// Gives a kind of display object a vector drawing as its content.
template <class Base>
class WithGraphics : public Base {
public:
    Graphics& graphics() { return graphics_; }

protected:
    QRectF contentBounds() const override { return graphics_.bounds(); }
    QRectF seenContentBounds() const override { return graphics_.seenBounds(); }
    void paintContent(const Canvas& canvas) const override { graphics_.paint(canvas); }
    bool contentContains(QPointF point) const override { return graphics_.contains(point); }
    QPainterPath contentOutline() const override { return graphics_.outline(); }
    std::optional<QRectF> opaqueContent() const override { return graphics_.opaqueBox(); }

private:
    Graphics graphics_{*this};
};

class Shape : public WithGraphics<DisplayObject> {};

/// An opaque colour from 0xRRGGBB, or a translucent one.
inline QColor rgb(quint32 value, double alpha = 1)
{
    QColor color = QColor::fromRgb(value);
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace orvanta
