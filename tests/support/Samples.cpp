/*
 * Makes small PDF, picture and video samples from plain colours, so that a test can tell a page,
 * place or second by its colour.
 */
#include "support/Samples.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

namespace orvanta::test {

QByteArray samplePdf(const QList<QColor>& pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageMargins({});
    QPainter painter(&writer);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        // The writer starts with a page, so only later ones are added.
        if (page > 0)
            writer.newPage();
        painter.fillRect(0, 0, writer.width(), writer.height(), pages[page]);
    }
    // Ending the painter completes the document; the buffer must not be read before that.
    painter.end();
    return buffer.data();
}

QByteArray samplePicture(QSize size, const QList<QColor>& stripes, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // Each stripe paints everything to its right and the next covers the rest, so rounding leaves
    // no gap: three stripes on 100 pixels start at 0, 33 and 66.
    for (int stripe = 0; stripe < stripes.size(); ++stripe)
        painter.fillRect(image.rect().translated(size.width() * stripe / int(stripes.size()), 0), stripes[stripe]);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

void writeSampleVideo(const QString& path, const QList<QColor>& seconds)
{
    constexpr int framesPerSecond = 5;
    QByteArray pixels;
    for (const QColor& color : seconds) {
        QImage frame(160, 120, QImage::Format_RGB888);
        frame.fill(color);
        // The parser expects unpadded frames. A row of 160 pixels takes 480 bytes, a multiple of
        // four, so QImage adds no padding.
        pixels +=
            QByteArray(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes()).repeated(framesPerSecond);
    }
    const QString encoder = path.endsWith(".flv") ? "avenc_flv gop-size=1 ! flvmux" : "vp8enc ! webmmux";
    const QString pipeline = QString("-q fdsrc ! rawvideoparse format=rgb width=160 height=120 framerate=%1/1 ! "
                                     "videoconvert ! %2 ! filesink")
                                 .arg(framesPerSecond)
                                 .arg(encoder);
    QProcess process;
    // The path is added after the split, so blanks in it do no harm.
    process.start("gst-launch-1.0", pipeline.split(u' ') << "location=" + path);
    process.write(pixels);
    // End of input lets the pipeline finish the file and exit.
    process.closeWriteChannel();
    if (!process.waitForFinished(120'000) || process.exitCode() != 0)
        throw std::runtime_error("Cannot make a video: " + process.readAllStandardError().toStdString());
}

} // namespace orvanta::test
