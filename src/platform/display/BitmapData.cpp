#include "platform/display/BitmapData.h"

#include "platform/display/BoxBlur.h"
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

/// Pixels are looked at in runs of this many, whose alpha is gathered at once: in a picture of a line of text, most are
/// clear, and the compiler does a run of them in a few steps.
constexpr std::ptrdiff_t pixelsAtOnce = 32;

inline bool anySeen(const QRgb* run)
{
    QRgb gathered = 0;
    for (std::ptrdiff_t index = 0; index < pixelsAtOnce; ++index)
        gathered |= run[index];
    return (gathered & 0xFF000000U) != 0;
}

bool isSeen(QRgb pixel)
{
    return (pixel & 0xFF000000U) != 0;
}

/// The first pixel from `from` up to `to` that is not wholly transparent, or null. Like the last, built for processors
/// with wide vector registers too, which take half the steps.
__attribute__((target_clones("avx2", "default"))) const QRgb* firstSeen(const QRgb* from, const QRgb* to)
{
    while (to - from >= pixelsAtOnce && !anySeen(from))
        from += pixelsAtOnce;
    const QRgb* seen = std::find_if(from, to, isSeen);
    return seen == to ? nullptr : seen;
}

/// The last such pixel, or null.
__attribute__((target_clones("avx2", "default"))) const QRgb* lastSeen(const QRgb* from, const QRgb* to)
{
    while (to - from >= pixelsAtOnce && !anySeen(to - pixelsAtOnce))
        to -= pixelsAtOnce;
    for (const QRgb* pixel = to; pixel != from;) {
        if (isSeen(*--pixel))
            return pixel;
    }
    return nullptr;
}

QImage::Format formatFor(bool transparent)
{
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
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
    const int width = pixels.width();
    const int height = pixels.height();
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y)); };
    int top = 0;
    while (top < height && !firstSeen(row(top), row(top) + width))
        ++top;
    if (top == height)
        return {};
    int bottom = height - 1;
    while (!firstSeen(row(bottom), row(bottom) + width))
        --bottom;
    // Between them, each row is looked at only beyond the columns where others have been seen already.
    int left = int(firstSeen(row(top), row(top) + width) - row(top));
    int right = int(lastSeen(row(top), row(top) + width) - row(top));
    for (int y = top; y <= bottom && (left > 0 || right < width - 1); ++y) {
        const QRgb* pixel = row(y);
        if (const QRgb* seen = firstSeen(pixel, pixel + left))
            left = int(seen - pixel);
        if (const QRgb* seen = lastSeen(pixel + right + 1, pixel + width))
            right = int(seen - pixel);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

SharedBitmapData BitmapData::copy(const QRect& area) const
{
    // An empty rectangle would have Qt copy the whole image.
    const QRect kept = area & rect();
    auto part = std::make_shared<BitmapData>(kept.isEmpty() ? QImage() : image_.copy(kept));
    // The texts keep the places where they were written, which may reach beyond what is kept of their pixels.
    for (const DrawnText& text : texts_)
        part->texts_.push_back({text.text, text.visualOrder, text.area.translated(-kept.topLeft())});
    return part;
}

QImage& BitmapData::edit()
{
    reduced_.reset();
    capturedReduced_.reset();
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

std::shared_ptr<BitmapData> BitmapData::forAnotherHolder() const
{
    auto other = clone();
    other->lastWanted_ = {};
    other->reducedOnlyAsMade_ = true;
    return other;
}

void BitmapData::blur(int boxWidth, int boxHeight, int passes)
{
    texts_.clear();
    for (int pass = 0; pass < passes && !image_.isNull(); ++pass)
        edit() = boxBlurred(image_, boxWidth, boxHeight);
}

void BitmapData::dispose()
{
    edit() = {};
    // A row of a long list is disposed of and drawn again many times, and nothing of it may stay behind: clearing
    // alone would keep the room for the texts.
    texts_.clear();
    texts_.shrink_to_fit();
    reduced_.reset();
    capturedReduced_.reset();
    lastWanted_ = {};
}

const BitmapData::Reduced* BitmapData::reducedTo(QSize size, QPoint offset, QSize frame, bool onScreen) const
{
    // Where an edge falls between two pixels decides the rounded size; that is no reason to filter again.
    const auto near = [&](QSize other) {
        return onScreen ? std::abs(other.width() - size.width()) <= 1 && std::abs(other.height() - size.height()) <= 1
                        : other == size;
    };
    const QRect placed(offset, frame);
    std::optional<Reduced>& kept = onScreen ? reduced_ : capturedReduced_;
    if (onScreen && std::exchange(reducedOnlyAsMade_, false) && kept &&
        (kept->frame != placed || kept->shownSize != size))
        kept.reset();
    if (kept && kept->frame == placed && near(kept->shownSize))
        return &*kept;

    const bool large = qint64(frame.width()) * frame.height() > quickToReducePixels;
    if (onScreen && large && kept && !near(lastWanted_)) {
        after(0, [] { Stage::instance().requestRepaint(); });
        return nullptr;
    }
    if (offset.isNull() && frame == image_.size()) {
        kept = {image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), {}, size, placed};
        return &*kept;
    }
    // The filter weighs each pixel by where it falls in the whole frame, which is therefore filled out for it. What
    // lies beyond a pixel around the part that these pixels reach stays clear, and is not kept.
    QImage whole(frame, image_.format());
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(offset, image_);
    }
    const double scaleX = double(size.width()) / frame.width();
    const double scaleY = double(size.height()) / frame.height();
    const QRect reached =
        QRect(
            QPoint(int(std::floor(offset.x() * scaleX)) - 1, int(std::floor(offset.y() * scaleY)) - 1),
            QPoint(int(std::ceil((offset.x() + width()) * scaleX)), int(std::ceil((offset.y() + height()) * scaleY)))) &
        QRect(QPoint(), size);
    kept = {whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(reached), reached.topLeft(), size,
            placed};
    return &*kept;
}

void BitmapData::paint(const Canvas& canvas, QPoint offset, QSize frame) const
{
    Canvas own = canvas;
    own.transform = QTransform::fromTranslate(offset.x(), offset.y()) * canvas.transform;
    for (const DrawnText& text : texts_)
        own.noteText(text.text, text.visualOrder, text.area);

    const QRectF target = snappedToPixels(canvas.transform.mapRect(QRectF(QPointF(), frame)));
    const bool upright = canvas.isAxisAligned() && canvas.transform.m11() > 0 && canvas.transform.m22() > 0;
    if (target.isEmpty() || image_.isNull())
        return;
    const bool whole = offset.isNull() && frame == image_.size();
    // Where the pixels fall when a picture of the given size fills the target, and lies at an offset within it.
    const auto within = [&](QSize size, QPoint at, QSize pixels) {
        const double scaleX = target.width() / size.width();
        const double scaleY = target.height() / size.height();
        return whole ? target
                     : QRectF(target.x() + at.x() * scaleX, target.y() + at.y() * scaleY, pixels.width() * scaleX,
                              pixels.height() * scaleY);
    };
    if (!upright) {
        own.inLocalUnits().drawImage(0, 0, image_);
    } else if (target.size() == frame || target.width() > frame.width() || target.height() > frame.height()) {
        canvas.inPixels().drawImage(within(frame, offset, image_.size()), image_);
    } else if (const Reduced* reduced = reducedTo(target.size().toSize(), offset, frame, canvas.onScreen)) {
        // The painter's own filter reads only four pixels, which frays captured text when it is reduced.
        canvas.inPixels().drawImage(within(reduced->shownSize, reduced->offset, reduced->pixels.size()),
                                    reduced->pixels);
    } else {
        canvas.inPixels().drawImage(within(frame, offset, image_.size()), image_);
    }
    if (canvas.onScreen)
        lastWanted_ = QSize(truncated(target.width()), truncated(target.height()));
}

} // namespace orvanta
