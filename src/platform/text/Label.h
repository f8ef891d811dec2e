#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

#include <QGlyphRun>

namespace orvanta {

/// A fixed text of the artwork: logical text that Qt lays out right to left unless it is Latin as a whole, wrapped and
/// centred vertically in its box.
class Label : public DisplayObject {
public:
    Label(QString text, TextFormat format, QSizeF box);

protected:
    QRectF contentBounds() const override { return {QPointF(), box_}; }
    void paintContent(const Canvas& canvas) const override;

private:
    void layOut() const;

    QString text_;
    TextFormat format_;
    QSizeF box_;
    mutable QList<QGlyphRun> glyphs_;
    mutable QRectF written_;
};

} // namespace orvanta
