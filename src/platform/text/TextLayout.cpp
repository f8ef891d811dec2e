/*
 * Sets text in lines and paints them. The constructor sums the glyphs' advances into edges_, cuts
 * the text with lineEnd() and places each line with addLine(), which builds on the line before.
 * Hit tests, character boxes and painting then only read these results. Glyph metrics are shares
 * of the font size and become field units when multiplied by it.
 */
#include "platform/text/TextLayout.h"

#include "platform/display/Canvas.h"
#include "platform/text/Fonts.h"
#include "platform/text/LargeGlyphs.h"

#include <QGlyphRun>

#include <algorithm>

namespace orvanta {

namespace {

// As y grows downwards, a negative shear moves what is above the baseline to the right: a point 10
// above it moves by 2.
constexpr double italicSlant = -0.2;

/// Calls `visit(begin, end, format)` for each part of the range that has one format.
template <class Visit>
void forEachRun(const RichText& text, qsizetype begin, qsizetype end, Visit visit)
{
    // The range must lie within the text, because the run is not checked against the end of the
    // list. An empty range visits nothing.
    for (auto run = std::ranges::upper_bound(text.runs(), begin, {}, &RichText::Run::end); begin < end; ++run) {
        visit(begin, std::min(run->end, end), run->format);
        begin = run->end;
    }
}

/// How far a vowel mark must move to clear a tall letter, as a share of the font size. In visual order its letter
/// is the glyph that follows it.
QPointF markOffset(const Glyph& mark, const Glyph& letter)
{
    constexpr double clearance = 0.05;
    // Ink is measured from the baseline, with negative values above it. A mark that reaches the
    // baseline or lies below it stays in place.
    if (mark.ink.bottom() >= 0)
        return {};
    // A mark wider than its letter is centred on it. For the height, a letter's top at -0.8 and a
    // mark's bottom at -0.7 give -0.15, so the mark rises; a top at -0.4 gives 0.25, which is cut
    // to 0.
    const bool narrow = letter.ink.width() < mark.ink.width();
    return {narrow ? letter.ink.center().x() - mark.ink.center().x() : 0,
            std::min(0.0, letter.ink.top() - clearance - mark.ink.bottom())};
}

} // namespace

TextLayout::TextLayout(const RichText& text, const TextFormat& emptyFormat, double fieldWidth, bool wraps)
    : text_(text), drawn_(shownDigits(text))
{
    const QString& characters = text_.text();
    // One entry more than there are characters, so a range may end at the text's end. Advances of
    // 0.5 and 0.25 at size 12 give 0, 6 and 9.
    edges_.reserve(std::size_t(characters.size()) + 1);
    edges_.push_back(0);
    forEachRun(text_, 0, characters.size(), [&](qsizetype begin, qsizetype end, const TextFormat& format) {
        FontFace& face = FontFace::of(format);
        // Relies on drawn_ having one character for each of the text's.
        for (qsizetype index = begin; index < end; ++index)
            edges_.push_back(edges_.back() + face.glyph(drawn_[index].unicode()).advance * format.size);
    });

    const double roomWidth = fieldWidth - 2 * gutter;
    qsizetype begin = 0;
    while (begin < characters.size()) {
        const qsizetype end = lineEnd(begin, wraps ? roomWidth : INFINITY);
        addLine(begin, end, text_.formatAt(begin), roomWidth, wraps);
        begin = end;
    }
    // A final line feed opens one more, empty line, and an empty text gets its only line here.
    if (characters.isEmpty() || characters.endsWith(u'\n'))
        addLine(begin, begin, characters.isEmpty() ? emptyFormat : text_.formatAt(begin), roomWidth, wraps);
    // Counts from the first line's top to the last line's descent, so the leading below the last
    // line is left out.
    if (!characters.isEmpty())
        size_.setHeight(lines_.back().y + lines_.back().ascent + lines_.back().descent - gutter);
}

double TextLayout::advanceOf(qsizetype begin, qsizetype end) const
{
    return edges_[std::size_t(end)] - edges_[std::size_t(begin)];
}

qsizetype TextLayout::lineEnd(qsizetype begin, double roomWidth) const
{
    const QString& characters = text_.text();
    // 0 means no blank yet; the index after a blank is at least 1.
    qsizetype afterBlank = 0;
    for (qsizetype index = begin; index < characters.size(); ++index) {
        if (characters[index] == u'\n')
            return index + 1;
        // A blank never breaks the line itself, it only marks where to. With advances of 10 and
        // room for 50, "abc defg" overflows at "e" and returns 4, so "d" starts the next line.
        // Requiring index > begin leaves at least one character on each line, without which the
        // constructor's loop would not advance.
        if (characters[index] == u' ')
            afterBlank = index + 1;
        else if (index > begin && advanceOf(begin, index + 1) > roomWidth && advanceOf(index, index + 1) > 0)
            return afterBlank > 0 ? afterBlank : index;
    }
    return characters.size();
}

void TextLayout::addLine(qsizetype begin, qsizetype end, const TextFormat& format, double roomWidth, bool wraps)
{
    TextLine line{.offset = begin, .length = end - begin, .leading = format.leading};
    line.y = lines_.empty() ? gutter : lines_.back().y + lines_.back().height();
    const auto fit = [&](qsizetype, qsizetype, const TextFormat& runFormat) {
        const FontFace& face = FontFace::of(runFormat);
        line.ascent = std::max(line.ascent, face.ascent() * runFormat.size);
        line.descent = std::max(line.descent, face.descent() * runFormat.size);
    };
    // The line's own format counts first, so a line without characters still has a height.
    fit(begin, end, format);
    forEachRun(text_, begin, end, fit);

    // The blanks at which a line wraps hang beyond its edge.
    qsizetype shownEnd = end;
    // The text's last line loses its blanks only while it is too wide.
    while (wraps && shownEnd > begin && text_.text()[shownEnd - 1] == u' ' &&
           (end < text_.text().size() || advanceOf(begin, shownEnd) > roomWidth))
        --shownEnd;
    line.width = advanceOf(begin, shownEnd);
    // The share of the free room that goes to the left: with room for 96 and a width of 40, a
    // centred line starts at 2 + 28 = 30. A line wider than the room starts at the gutter.
    const double share = format.align == TextAlign::Right ? 1 : format.align == TextAlign::Center ? 0.5 : 0;
    line.x = gutter + share * std::max(0.0, roomWidth - line.width);
    size_.setWidth(std::max(size_.width(), line.width));
    lines_.push_back(line);
}

std::optional<QRectF> TextLayout::characterBox(qsizetype index) const
{
    if (index < 0 || index >= text_.text().size() || advanceOf(index, index + 1) == 0)
        return std::nullopt;
    // The last line that starts at or before the index. Stepping back is valid because the first
    // line starts at 0.
    const TextLine& line = *(std::ranges::upper_bound(lines_, index, {}, &TextLine::offset) - 1);
    return QRectF(line.x + advanceOf(line.offset, index), line.y, advanceOf(index, index + 1), line.height());
}

qsizetype TextLayout::characterAt(QPointF point) const
{
    for (const TextLine& line : lines_) {
        if (point.y() < line.y || point.y() >= line.y + line.height() || point.x() < line.x)
            continue;
        for (qsizetype index = line.offset; index < line.offset + line.length; ++index) {
            // Compares right edges, so a character without width is never hit: its right edge is
            // also its left one.
            if (point.x() < line.x + advanceOf(line.offset, index + 1))
                return index;
        }
    }
    return -1;
}

void TextLayout::paint(const Canvas& canvas, const QRectF& area) const
{
    for (const TextLine& line : lines_) {
        if (line.y > area.bottom() || line.y + line.ascent + line.descent < area.top())
            continue;
        forEachRun(
            text_, line.offset, line.offset + line.length,
            [&](qsizetype begin, qsizetype end, const TextFormat&) { paintRun(canvas, line, begin, end, area); });
    }
}

void TextLayout::paintRun(const Canvas& canvas, const TextLine& line, qsizetype begin, qsizetype end,
                          const QRectF& area) const
{
    const TextFormat& format = text_.formatAt(begin);
    FontFace& face = FontFace::of(format);
    struct Glyphs {
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    // A face can take glyphs from more than one font file, while a glyph run has a single font.
    std::map<FontFile*, Glyphs> byFile;
    for (qsizetype index = begin; index < end; ++index) {
        const Glyph& glyph = face.glyph(drawn_[index].unicode());
        const double x = line.x + advanceOf(line.offset, index);
        // The margins keep glyphs whose ink may reach into the area from outside: at size 12,
        // origins from 36 left of it to 12 right of it.
        if (glyph.file && x < area.right() + format.size && x > area.left() - 3 * format.size) {
            QPointF position(x, 0);
            // The letter is looked up within the run only, so a mark that ends its run is not
            // moved.
            if (glyph.advance == 0 && index + 1 < end && drawn_[index + 1].script() == QChar::Script_Arabic)
                position += markOffset(glyph, face.glyph(drawn_[index + 1].unicode())) * format.size;
            byFile[glyph.file].indexes << glyph.index;
            byFile[glyph.file].positions << position;
        }
    }

    QPainter& painter = canvas.inLocalUnits();
    // From here y is 0 on the baseline, which is what the glyph positions assume.
    painter.translate(0, line.y + line.ascent);
    // Drawn before the shear, so that italics do not slant it.
    if (format.underline) {
        const double left = line.x + advanceOf(line.offset, begin);
        painter.fillRect(QRectF(left, line.descent * 0.7, advanceOf(begin, end), format.size / 18), format.color);
    }
    // The painter keeps the pixels of smaller glyphs only, and would fill larger ones from their outlines each time.
    const QTransform& toPixels = canvas.transform;
    const double pixelSize = format.size * toPixels.m11();
    // Only an even, unmirrored scale with a shift qualifies, as a single pixel size describes the
    // glyphs then. Size 40 at scale 2 is 80 pixels and is drawn here; at scale 1 it is left to the
    // painter.
    if (!format.italic && toPixels.type() <= QTransform::TxScale && toPixels.m11() > 0 &&
        toPixels.m22() == toPixels.m11() && pixelSize > LargeGlyphs::beyondPixelSize) {
        const QPointF baseline(0, line.y + line.ascent);
        for (auto& [file, glyphs] : byFile) {
            // LargeGlyphs takes device pixels, so the painter's own shift to the baseline has to
            // be added before mapping.
            for (QPointF& position : glyphs.positions)
                position = toPixels.map(position + baseline);
            LargeGlyphs::draw(canvas, *file, pixelSize, glyphs.indexes, glyphs.positions, format.color);
        }
        return;
    }
    // Follows the shift to the baseline, so glyphs lean about the line they stand on.
    if (format.italic)
        painter.shear(italicSlant, 0);
    painter.setPen(format.color);
    for (const auto& [file, glyphs] : byFile) {
        QGlyphRun run;
        run.setRawFont(file->atSize(format.size));
        run.setGlyphIndexes(glyphs.indexes);
        run.setPositions(glyphs.positions);
        painter.drawGlyphRun({}, run);
    }
}

} // namespace orvanta
