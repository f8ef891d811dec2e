#include "support/Samples.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace orvanta::test {

QByteArray samplePdf(const QList<QColor>& pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageMargins({});
    QPainter painter(&writer);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(0, 0, writer.width(), writer.height(), pages[page]);
    }
    painter.end();
    return buffer.data();
}

QByteArray samplePicture(QSize size, const QList<QColor>& stripes, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int stripe = 0; stripe < stripes.size(); ++stripe)
        painter.fillRect(image.rect().translated(size.width() * stripe / int(stripes.size()), 0), stripes[stripe]);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace orvanta::test
