#pragma once

#include <QPainter>
#include <QRegion>

#include <vector>

namespace orvanta {

class Occlusion;

/// A text as it was drawn, so that a picture of it can still be told by its words.
struct DrawnText {
    QString text;
    /// Shaped and in visual order, as text fields hold it.
    bool visualOrder = false;
    QRectF area;
};

/// Where and how an object paints itself. Coordinates after `transform` are whole device pixels.
struct Canvas {
    QPainter* painter = nullptr;
    /// From device pixels to the painter's own units, which differ on a high-density screen.
    QTransform pixelsToPainter;
    QTransform transform;
    QRectF clip;
    double opacity = 1;
    /// Pixels per design unit, whatever the objects' own scales.
    double unitScale = 1;
    bool onScreen = false;
    /// Collects the texts that are drawn, when set.
    std::vector<DrawnText>* texts = nullptr;
    /// What objects painted later cover with opaque pixels, when known.
    Occlusion* occlusion = nullptr;

    QPainter& inLocalUnits() const { return prepared(transform); }
    QPainter& inPixels() const { return prepared({}); }
    bool isAxisAligned() const { return transform.type() <= QTransform::TxScale; }
    void noteText(const QString& text, bool visualOrder, const QRectF& localArea) const;
    /// Fills whole pixels, leaving out those that objects painted later cover anyway.
    void fillUncovered(const QRect& pixels, const QBrush& brush) const;

private:
    QPainter& prepared(const QTransform& toPixels) const;
};

/// The pixels that objects still to be painted cover with opaque ones, so that what lies beneath them need not be
/// painted. The object being painted is the latest that has been counted.
class Occlusion {
public:
    /// Counts the next object in the order of painting, and gives its number.
    int count() { return ++counted_; }
    void addOpaque(const QRect& pixels) { opaque_.push_back({counted_, pixels}); }
    /// While collecting: the objects within this one have been counted too.
    void endOfObject(int object);
    /// Starts the count again, for painting what has been collected.
    void rewind() { counted_ = 0; }
    /// What of the area the objects after the counted one leave uncovered.
    QRegion uncovered(const QRect& area) const;
    /// Whether one object painted after this one and all within it covers the pixels wholly.
    bool hides(int object, const QRect& pixels) const;
    /// Passes over the objects within this one, the latest counted, as when it is hidden.
    void skip(int object) { counted_ = ends_.at(std::size_t(object)); }

private:
    struct Cover {
        int order;
        QRect pixels;
    };

    int counted_ = 0;
    std::vector<Cover> opaque_;
    /// For each object, the number of the last one within it.
    std::vector<int> ends_;
};

/// The whole pixels that a rectangle covers, with edges rounded so that neighbours neither overlap nor leave a seam.
QRectF snappedToPixels(const QRectF& rect);

} // namespace orvanta
