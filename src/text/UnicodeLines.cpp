// A field wraps from the left, which would put the end of a Persian paragraph on its first line. It is therefore
// handed lines that already fit.

#include "platform/text/TextField.h"
#include "text/ShapedText.h"
#include "text/Unicode.h"

namespace orvanta {

namespace {

/// The plain breaker leaves the rest of a longer paragraph to the field.
constexpr int maxPlainCuts = 1000;
/// What a marked-up line leaves free of the field's width.
constexpr double markupMargin = 7;
/// A marked-up paragraph's first line is measured as this much wider.
constexpr double firstLineSlack = 1;
constexpr double roundingSlack = 0.001;

/// The widths of a paragraph's glyphs as a field sets them.
class Ruler {
public:
    /// Overwrites the field, which must not wrap.
    Ruler(TextField& field, const RichText& glyphs) : text_(glyphs.text()), edges_{0}
    {
        field.setContent(glyphs);
        for (qsizetype index = 0; index < text_.size(); ++index)
            edges_.push_back(edges_.back() + field.charBoundaries(index).value_or(QRectF()).width());
    }

    double width(qsizetype begin, qsizetype end) const { return edges_[std::size_t(end)] - edges_[std::size_t(begin)]; }

    /// The end of the longest stretch that fits, which is never empty. Whatever takes no room stays with the glyph
    /// before it, so neither a mark nor the second half of a surrogate pair begins a line.
    qsizetype fittingEnd(qsizetype begin, double room) const
    {
        qsizetype end = begin + 1;
        while (end < text_.size() && (width(begin, end + 1) <= room || width(end, end + 1) == 0))
            ++end;
        return end;
    }

    /// The last of the characters in the stretch, not counting its first; -1 when there is none.
    qsizetype lastOf(QStringView characters, qsizetype begin, qsizetype end) const
    {
        while (--end > begin) {
            if (characters.contains(text_[end]))
                return end;
        }
        return -1;
    }

private:
    QString text_;
    std::vector<double> edges_;
};

/// Spreads blanks over the gaps of a line; each takes the format of its gap.
RichText insertSpaceInXML(const RichText& line, int count)
{
    const qsizetype gaps = line.text().count(u' ');
    if (gaps == 0 || count <= 0)
        return line;
    std::vector<int> added(static_cast<std::size_t>(gaps));
    for (int blank = 0; blank < count; ++blank)
        ++added[std::size_t(qsizetype(double(gaps) * 0.9 * blank) % gaps)];

    RichText widened;
    qsizetype begin = 0;
    for (const int blanks : added) {
        const qsizetype gap = line.text().indexOf(u' ', begin);
        widened.append(line.range(begin, gap + 1));
        widened.append(QString(blanks, u' '), line.formatAt(gap));
        begin = gap + 1;
    }
    widened.append(line.range(begin, line.text().size()));
    return widened;
}

double blankWidth(TextField& field, const TextFormat& format)
{
    return Ruler(field, {" ", format}).width(0, 1);
}

/// The widest of the field's own blank and the line's, so that justifying larger text cannot overfill the line.
double widestBlank(TextField& field, const RichText& line)
{
    double widest = blankWidth(field, field.defaultTextFormat());
    for (const RichText::Run& run : line.runs())
        widest = std::max(widest, blankWidth(field, run.format));
    return widest;
}

void appendMarkedUpLines(RichText& lines, TextField& field, const ShapedText& paragraph, bool justify)
{
    const Ruler ruler(field, paragraph.glyphs);
    const double usableWidth = field.localBounds().width() - markupMargin;
    for (qsizetype begin = 0; begin < paragraph.size();) {
        const double room = usableWidth - (begin == 0 ? firstLineSlack : 0);
        const qsizetype fitting = ruler.fittingEnd(begin, room);
        if (fitting == paragraph.size()) {
            lines.append(paragraph.visual(begin, fitting));
            return;
        }
        // The blank at the cut belongs to neither line, so it need not fit.
        const qsizetype blank = ruler.lastOf(u" ", begin, fitting + 1);
        const qsizetype next = blank < 0 ? fitting : blank + 1;
        RichText line = paragraph.visual(begin, blank < 0 ? fitting : blank);
        if (justify)
            line = insertSpaceInXML(line, toInt32((room - ruler.width(begin, next)) / widestBlank(field, line)));
        lines.append(line);
        if (next < paragraph.size())
            lines.append("\n", field.defaultTextFormat());
        begin = next;
    }
}

void appendPlainLines(QStringList& lines, TextField& field, const ShapedText& paragraph)
{
    const Ruler ruler(field, paragraph.glyphs);
    const double room = field.localBounds().width() - 2 * TextLayout::gutter - roundingSlack;
    qsizetype begin = 0;
    for (int cuts = 0; begin < paragraph.size() && cuts < maxPlainCuts; ++cuts) {
        const qsizetype fitting = ruler.fittingEnd(begin, room);
        if (fitting == paragraph.size())
            break;
        // The other splitters also stand inside words and numbers, so they serve only where there is no blank.
        qsizetype splitter = ruler.lastOf(u" ", begin, fitting + 1);
        if (splitter < 0)
            splitter = ruler.lastOf(Unicode::splitters, begin, fitting);
        const qsizetype next = splitter < 0 ? fitting : splitter + 1;
        lines << paragraph.visual(begin, std::min(next, fitting)).text();
        begin = next;
    }
    if (begin == 0 || begin < paragraph.size())
        lines << paragraph.visual(begin, paragraph.size()).text();
}

} // namespace

void Unicode::fastUnicodeOnLines(TextField* yourTextField, const QString& tex)
{
    TextField& field = *yourTextField;
    const bool wraps = field.wordWrap();
    field.setWordWrap(false);
    QStringList lines;
    for (const QString& text : entersCorrection(tex).split(u'\n')) {
        ShapedText paragraph;
        shape(paragraph, text, field.defaultTextFormat(), readingOf(text));
        appendPlainLines(lines, field, paragraph);
    }
    field.setWordWrap(wraps);
    field.setText(lines.join(u'\n'));
}

void Unicode::HTMLfastUnicodeOnLines(TextField* yourTextField, const QString& tex, bool justify)
{
    TextField& field = *yourTextField;
    field.setWordWrap(false);
    RichText lines;
    bool first = true;
    for (const ShapedText& paragraph : shapedParagraphs(tex, field.defaultTextFormat())) {
        if (!std::exchange(first, false))
            lines.append("\n", field.defaultTextFormat());
        appendMarkedUpLines(lines, field, paragraph, justify);
    }
    field.setContent(std::move(lines));
}

} // namespace orvanta
