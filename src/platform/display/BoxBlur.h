#pragma once

#include <QImage>

namespace orvanta {

/// Each pixel of a picture of 32 bits a pixel averaged with a box of this size around it, first along the rows and
/// then down the columns; the pixels beyond an edge are taken to be the edge's own. An even side counts as one more.
QImage boxBlurred(const QImage& source, int boxWidth, int boxHeight);

} // namespace orvanta
