#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

/// Real files of the kinds that the client shows.
namespace orvanta::test {

/// One A4 page for each colour, filled with it.
QByteArray samplePdf(const QList<QColor>& pages);
/// Upright stripes of equal width, from the left.
QByteArray samplePicture(QSize size, const QList<QColor>& stripes = {Qt::red}, const char* format = "PNG");

/// Writes a silent video of 160 x 120 that shows each colour for one second. The path ends in ".flv" or ".webm".
void writeSampleVideo(const QString& path, const QList<QColor>& seconds);

} // namespace orvanta::test
