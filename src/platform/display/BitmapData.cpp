#include "platform/display/BitmapData.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/events/Clock.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace orvanta {

namespace {

/// Reducing a larger picture takes too long to do on every step of a zoom.
constexpr qint64 quickToReducePixels = 400'000;

QImage::Format formatFor(bool transparent)
{
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

/// The average of a box of channel values, rounded, as a fixed-point product: the sum times 2^24 over the box's size.
struct Average {
    explicit Average(int box) : reciprocal((1U << 24) / quint32(box)) {}
    uchar operator()(quint32 sum) const { return uchar((sum * reciprocal + (1U << 23)) >> 24); }
    quint32 reciprocal;
};

/// A box blur along each row; the pixels beyond an edge are taken to be the edge's own. The channels of a pixel are
/// its bytes, each averaged alone, so that the loops run over plain bytes, which the compiler does many at a time.
QImage blurredAlongRows(const QImage& source, int box)
{
    constexpr int bytesPerPixel = 4;
    const int radius = box / 2;
    const int width = source.width();
    const Average average(2 * radius + 1);
    const auto rowBytes = std::size_t(width) * bytesPerPixel;
    // The row with its edge pixels repeated beyond each end, so that the box never needs to be clamped.
    std::vector<uchar> padded(rowBytes + 2 * std::size_t(radius) * bytesPerPixel);
    std::vector<quint32> sums(rowBytes);
    QImage result(source.size(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        const uchar* row = source.constScanLine(y);
        for (int x = 0; x < radius; ++x) {
            std::copy_n(row, bytesPerPixel, &padded[std::size_t(x) * bytesPerPixel]);
            std::copy_n(row + rowBytes - bytesPerPixel, bytesPerPixel,
                        &padded[rowBytes + std::size_t(radius + x) * bytesPerPixel]);
        }
        std::copy_n(row, rowBytes, &padded[std::size_t(radius) * bytesPerPixel]);
        std::fill(sums.begin(), sums.end(), 0);
        for (int offset = 0; offset <= 2 * radius; ++offset) {
            const uchar* shifted = &padded[std::size_t(offset) * bytesPerPixel];
            for (std::size_t byte = 0; byte < rowBytes; ++byte)
                sums[byte] += shifted[byte];
        }
        uchar* out = result.scanLine(y);
        for (std::size_t byte = 0; byte < rowBytes; ++byte)
            out[byte] = average(sums[byte]);
    }
    return result;
}

/// The same down each column, with a sum for each byte of a row that the rows slide through, so that the pixels are
/// read and written in their order in memory.
QImage blurredDownColumns(const QImage& source, int box)
{
    const int radius = box / 2;
    const int last = source.height() - 1;
    const auto rowBytes = std::size_t(source.width()) * 4;
    const Average average(2 * radius + 1);
    const auto row = [&](int y) { return source.constScanLine(std::clamp(y, 0, last)); };
    QImage result(source.size(), source.format());
    std::vector<quint32> sums(rowBytes);
    for (int y = -radius; y <= radius; ++y) {
        const uchar* entering = row(y);
        for (std::size_t byte = 0; byte < rowBytes; ++byte)
            sums[byte] += entering[byte];
    }
    for (int y = 0; y <= last; ++y) {
        uchar* out = result.scanLine(y);
        const uchar* entering = row(y + radius + 1);
        const uchar* leaving = row(y - radius);
        for (std::size_t byte = 0; byte < rowBytes; ++byte) {
            out[byte] = average(sums[byte]);
            sums[byte] += quint32(entering[byte]) - leaving[byte];
        }
    }
    return result;
}

} // namespace

SharedBitmapData BitmapData::create(double width, double height, bool transparent, const QColor& fill)
{
    QImage image(std::max(0, truncated(width)), std::max(0, truncated(height)), formatFor(transparent));
    image.fill(transparent ? fill : QColor(fill.rgb()));
    return std::make_shared<BitmapData>(std::move(image));
}

SharedBitmapData BitmapData::capture(const DisplayObject& source, QSize size, const QTransform& transform)
{
    // Only what the subtree leaves uncovered is filled, not the whole picture first.
    auto data = std::make_shared<BitmapData>(QImage(size.expandedTo({0, 0}), formatFor(false)));
    if (QPainter painter; !data->image_.isNull())
        Renderer::paintOver(Qt::black, source, data->canvasFor(painter, transform));
    return data;
}

SharedBitmapData BitmapData::fromImage(const QImage& image)
{
    return image.isNull() ? nullptr : std::make_shared<BitmapData>(image);
}

SharedBitmapData BitmapData::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return fromImage(reader.read());
}

BitmapData::BitmapData(QImage image) : image_(std::move(image))
{
    image_.convertTo(formatFor(image_.hasAlphaChannel()));
    image_.setDevicePixelRatio(1);
}

QColor BitmapData::pixel(int x, int y) const
{
    return image_.valid(x, y) ? image_.pixelColor(x, y) : QColor(Qt::transparent);
}

QRect BitmapData::visibleRect() const
{
    if (!image_.hasAlphaChannel())
        return image_.rect();
    const QImage pixels =
        image_.format() == QImage::Format_ARGB32_Premultiplied || image_.format() == QImage::Format_ARGB32
            ? image_
            : image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = pixels.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int first = 0;
        while (first < pixels.width() && qAlpha(row[first]) == 0)
            ++first;
        if (first == pixels.width())
            continue;
        int last = pixels.width() - 1;
        while (qAlpha(row[last]) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage& BitmapData::edit()
{
    reduced_ = {};
    // Pixels do not know who shows them.
    if (!lastWanted_.isEmpty())
        Stage::instance().requestRepaint();
    return image_;
}

Canvas BitmapData::canvasFor(QPainter& painter, const QTransform& transform)
{
    painter.begin(&edit());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    return {.painter = &painter,
            .transform = transform,
            .clip = image_.rect(),
            .unitScale = std::hypot(transform.m11(), transform.m12()),
            .texts = &texts_};
}

void BitmapData::draw(const DisplayObject& source, const QTransform& transform)
{
    if (QPainter painter; !image_.isNull())
        Renderer::paint(source, canvasFor(painter, transform));
}

void BitmapData::draw(const BitmapData& source, const QTransform& transform)
{
    // A copy, which shares the pixels, so that the source does not keep a reduction that nobody shows.
    const BitmapData copy = source; // NOLINT(performance-unnecessary-copy-initialization): wanted.
    if (QPainter painter; !image_.isNull())
        copy.paint(canvasFor(painter, transform));
}

void BitmapData::blur(int boxWidth, int boxHeight, int passes)
{
    texts_.clear();
    for (int pass = 0; pass < passes && !image_.isNull(); ++pass)
        edit() = blurredDownColumns(blurredAlongRows(image_, std::max(1, boxWidth)), std::max(1, boxHeight));
}

void BitmapData::dispose()
{
    edit() = {};
    texts_.clear();
    reduced_ = {};
    lastWanted_ = {};
}

const QImage* BitmapData::reducedTo(QSize size, bool onScreen) const
{
    // Where an edge falls between two pixels decides the rounded size; that is no reason to filter again.
    const auto near = [&](QSize other) {
        return onScreen ? std::abs(other.width() - size.width()) <= 1 && std::abs(other.height() - size.height()) <= 1
                        : other == size;
    };
    if (!reduced_.isNull() && near(reduced_.size()))
        return &reduced_;

    const bool large = qint64(width()) * height() > quickToReducePixels;
    if (onScreen && large && !reduced_.isNull() && !near(lastWanted_)) {
        after(0, [] { Stage::instance().requestRepaint(); });
        return nullptr;
    }
    reduced_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return &reduced_;
}

void BitmapData::paint(const Canvas& canvas) const
{
    for (const DrawnText& text : texts_)
        canvas.noteText(text.text, text.visualOrder, text.area);

    const QRectF target = snappedToPixels(canvas.transform.mapRect(QRectF(rect())));
    const bool upright = canvas.isAxisAligned() && canvas.transform.m11() > 0 && canvas.transform.m22() > 0;
    if (target.isEmpty())
        return;
    if (!upright) {
        canvas.inLocalUnits().drawImage(0, 0, image_);
    } else if (target.size() == image_.size() || target.width() > width() || target.height() > height()) {
        canvas.inPixels().drawImage(target, image_);
    } else {
        // The painter's own filter reads only four pixels, which frays captured text when it is reduced.
        const QImage* reduced = reducedTo(target.size().toSize(), canvas.onScreen);
        canvas.inPixels().drawImage(target, reduced ? *reduced : image_);
    }
    if (canvas.onScreen)
        lastWanted_ = QSize(truncated(target.width()), truncated(target.height()));
}

} // namespace orvanta
