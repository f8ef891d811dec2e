#pragma once

#include <QVariant>

namespace orvanta::server {

/// The PDF, PNG or JPEG file that a recipe describes. Its member "draw" says what to draw; see Drawing.cpp.
QByteArray draw(const QVariantMap& recipe);

bool isPicture(const QByteArray& bytes);

} // namespace orvanta::server
