/*
 * Lays out a fixed text with Qt on the first paint and keeps the glyph runs for later ones. The
 * layout also records the area written, which is reported to the canvas before the glyphs are
 * drawn.
 */
#include "platform/text/Label.h"

#include "platform/display/Canvas.h"
#include "platform/text/Directions.h"
#include "platform/text/Fonts.h"

#include <QTextLayout>

namespace orvanta {

Label::Label(QString text, TextFormat format, QSizeF box)
    : text_(std::move(text)), format_(std::move(format)), box_(box)
{
}

void Label::layOut() const
{
    // AlignAbsolute stops Qt from swapping left and right in a right-to-left text.
    QTextOption option(Qt::AlignAbsolute | (format_.align == TextAlign::Right    ? Qt::AlignRight
                                            : format_.align == TextAlign::Center ? Qt::AlignHCenter
                                                                                 : Qt::AlignLeft));
    option.setTextDirection(format_.isPersianFace() && !readsLeftToRight(text_) ? Qt::RightToLeft : Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    QTextLayout layout(shownDigits(text_, format_).replace(u'\n', QChar::LineSeparator), qtFontFor(format_));
    layout.setTextOption(option);

    // The lines are spaced as a text field's are, so that a label and a field side by side share a baseline.
    const FontFace& face = FontFace::of(format_);
    const double lineHeight = (face.ascent() + face.descent()) * format_.size + format_.leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(box_.width());
    layout.endLayout();
    // The last line needs no leading after it, so one is added back: two lines of 24 with a
    // leading of 4 in a box of 100 start at 28 and end at 72.
    const double top = (box_.height() - layout.lineCount() * lineHeight + format_.leading) / 2;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        // Qt positions a line by its top; taking off its own ascent puts the baseline where the
        // face's ascent says, even if a fallback font made the line taller.
        line.setPosition({0, top + index * lineHeight + face.ascent() * format_.size - line.ascent()});
        written_ |= line.naturalTextRect();
    }
    glyphs_ = layout.glyphRuns();
}

void Label::paintContent(const Canvas& canvas) const
{
    if (glyphs_.isEmpty())
        layOut();
    canvas.noteText(text_, false, written_);
    QPainter& painter = canvas.inLocalUnits();
    painter.setPen(format_.color);
    for (const QGlyphRun& run : std::as_const(glyphs_))
        painter.drawGlyphRun({}, run);
}

} // namespace orvanta
