#pragma once

#include <QPainter>

#include <vector>

namespace orvanta {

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

    QPainter& inLocalUnits() const { return prepared(transform); }
    QPainter& inPixels() const { return prepared({}); }
    bool isAxisAligned() const { return transform.type() <= QTransform::TxScale; }
    void noteText(const QString& text, bool visualOrder, const QRectF& localArea) const;

private:
    QPainter& prepared(const QTransform& toPixels) const;
};

/// The whole pixels that a rectangle covers, with edges rounded so that neighbours neither overlap nor leave a seam.
QRectF snappedToPixels(const QRectF& rect);

} // namespace orvanta
