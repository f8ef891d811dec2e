#pragma once

#include <QPainter>
#include <QVariant>

// Each fills the painter's whole device. The comments name the members of the recipe that are read.

namespace orvanta::server {

void paintLogo(QPainter& painter, const QRectF& box);
/// "look": the colours "ground", "clothes", and "scarf" or "hair"; "beard" and "glasses".
void paintPortrait(QPainter& painter, const QVariantMap& recipe);
/// The colours "sky" and "land".
void paintLandscape(QPainter& painter, const QVariantMap& recipe);
/// "title", "labels" and "values".
void paintChart(QPainter& painter, const QVariantMap& recipe);
/// "picture", or where that is none, "extension".
void paintThumbnail(QPainter& painter, const QVariantMap& recipe);
/// "text" as a pen would leave it: on a white slip, and on a transparent page.
void paintNote(QPainter& painter, const QVariantMap& recipe);
void paintDoodle(QPainter& painter, const QVariantMap& recipe);

} // namespace orvanta::server
