#pragma once

#include "platform/display/Canvas.h"

namespace orvanta::test {

/// A shaped line or block of lines as a person reads it: in logical order, with plain letters.
QString unshaped(const QString& visualText);

/// Only the letters and digits, with the variants of yeh, kaf and the digits made alike: what two texts must share to
/// read the same.
QString gist(const QString& logicalText);
QString gist(const DrawnText& drawn);

} // namespace orvanta::test
