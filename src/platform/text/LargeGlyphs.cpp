#include "platform/text/LargeGlyphs.h"

#include "platform/text/Fonts.h"

#include <QPainter>

#include <cmath>
#include <unordered_map>

namespace orvanta::LargeGlyphs {

namespace {

/// A heading's glyphs in a few sizes and colours take a small part of this; beyond it all are let go and drawn anew.
constexpr qint64 mostBytes = 4 << 20;
constexpr int stepsPerPixel = 4;

struct Key {
    const FontFile* file;
    quint32 index;
    qint64 size;
    QRgb color;
    int offset;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const
    {
        return qHashMulti(0, key.file, key.index, key.size, key.color, key.offset);
    }
};

struct Picture {
    QImage pixels;
    /// From the glyph's origin, in whole pixels, to the picture's top left corner.
    QPoint offset;
};

std::unordered_map<Key, Picture, KeyHash> kept;
qint64 bytes = 0;

const Picture& pictureOf(FontFile& file, double pixelSize, quint32 index, const QColor& color, QPoint steps)
{
    const Key key{&file, index, std::llround(pixelSize * stepsPerPixel), color.rgba(),
                  steps.x() * stepsPerPixel + steps.y()};
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    if (bytes > mostBytes) {
        kept.clear();
        bytes = 0;
    }
    QPainterPath outline = file.atSize(pixelSize).pathForGlyph(index);
    outline.translate(QPointF(steps) / stepsPerPixel);
    Picture picture;
    if (!outline.isEmpty()) {
        // Antialiasing reaches a pixel beyond the outline.
        const QRect box = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        picture = {QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft()};
        picture.pixels.fill(Qt::transparent);
        QPainter painter(&picture.pixels);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-box.topLeft());
        painter.fillPath(outline, color);
        bytes += picture.pixels.sizeInBytes();
    }
    return kept.emplace(key, std::move(picture)).first->second;
}

} // namespace

void draw(const Canvas& canvas, FontFile& file, double pixelSize, const QList<quint32>& indexes,
          const QList<QPointF>& origins, const QColor& color)
{
    QPainter& painter = canvas.inPixels();
    for (qsizetype glyph = 0; glyph < indexes.size(); ++glyph) {
        const QPointF origin = origins[glyph];
        const QPoint whole(int(std::floor(origin.x())), int(std::floor(origin.y())));
        // A step of a full pixel is the next whole pixel's first.
        const auto stepsOf = [](double fraction) { return int(std::lround(fraction * stepsPerPixel)); };
        const QPoint steps(stepsOf(origin.x() - whole.x()), stepsOf(origin.y() - whole.y()));
        const Picture& picture = pictureOf(file, pixelSize, indexes[glyph], color, steps);
        if (!picture.pixels.isNull())
            painter.drawImage(whole + picture.offset, picture.pixels);
    }
}

qint64 keptBytes()
{
    return bytes;
}

} // namespace orvanta::LargeGlyphs
