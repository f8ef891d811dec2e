#pragma once

#include "platform/text/RichText.h"

#include <QRectF>

#include <optional>

namespace orvanta {

struct Canvas;

struct TextLine {
    /// The index of the first character, and the number of characters with the line feed or blank that ends the line.
    qsizetype offset = 0;
    qsizetype length = 0;
    /// The left and top edges in the field, before scrolling.
    double x = 0;
    double y = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;

    double height() const { return ascent + descent + leading; }
};

/// Sets characters left to right, one glyph each, in lines of a given width. Lines wrap after a blank, and inside a
/// run of characters that is too long for any line.
class TextLayout {
public:
    /// The free margin on each side of a field's text.
    static constexpr double gutter = 2;

    /// An empty text has one line, measured in `emptyFormat`.
    TextLayout(const RichText& text, const TextFormat& emptyFormat, double fieldWidth, bool wraps);

    const std::vector<TextLine>& lines() const { return lines_; }
    /// 0 by 0 for an empty text.
    QSizeF size() const { return size_; }
    /// Nothing for a character that takes no room.
    std::optional<QRectF> characterBox(qsizetype index) const;
    /// -1 when there is none.
    qsizetype characterAt(QPointF point) const;

    /// Paints the lines that reach into the area.
    void paint(const Canvas& canvas, const QRectF& area) const;

private:
    double advanceOf(qsizetype begin, qsizetype end) const;
    qsizetype lineEnd(qsizetype begin, double roomWidth) const;
    void addLine(qsizetype begin, qsizetype end, const TextFormat& format, double roomWidth, bool wraps);
    void paintRun(const Canvas& canvas, const TextLine& line, qsizetype begin, qsizetype end, const QRectF& area) const;

    RichText text_;
    /// The characters whose glyphs are drawn: the text's, with the digits that its faces show.
    QString drawn_;
    /// For each index, the total advance of all characters before it.
    std::vector<double> edges_;
    std::vector<TextLine> lines_;
    QSizeF size_{0, 0};
};

} // namespace orvanta
