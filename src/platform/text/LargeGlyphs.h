#pragma once

#include "platform/display/Canvas.h"

#include <QList>

namespace orvanta {

class FontFile;

/// Glyphs too large for the painter to keep their pixels, which it would otherwise fill from their outlines at every
/// paint. Each is filled once for each size, colour and quarter of a pixel at which it starts, and kept.
namespace LargeGlyphs {

/// The size in device pixels beyond which glyphs are kept here rather than by the painter.
constexpr double beyondPixelSize = 64;

/// Draws glyphs of one font at their origins on the baseline, given in device pixels.
void draw(const Canvas& canvas, FontFile& file, double pixelSize, const QList<quint32>& indexes,
          const QList<QPointF>& origins, const QColor& color);

/// How many bytes the kept glyphs take.
qint64 keptBytes();

} // namespace LargeGlyphs

} // namespace orvanta
