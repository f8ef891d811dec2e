/*
 * Turns glyphs from reading order into drawn order by walking back from the end, passing them on
 * in stretches of one format.
 */
#include "text/ShapedText.h"

namespace orvanta {

RichText ShapedText::visual(qsizetype begin, qsizetype end) const
{
    RichText line;
    QString pending;
    const TextFormat* pendingFormat = nullptr;
    const auto put = [&](qsizetype index) {
        // Formats are compared by address, not by content.
        const TextFormat* format = &glyphs.formatAt(index);
        if (pendingFormat && pendingFormat != format)
            line.append(std::exchange(pending, {}), *pendingFormat);
        pendingFormat = format;
        pending += glyphs.text()[index];
    };
    const auto staysBefore = [&](qsizetype index) {
        const QString& text = glyphs.text();
        return (leftToRight[std::size_t(index - 1)] && leftToRight[std::size_t(index)]) ||
               (text[index - 1].isHighSurrogate() && text[index].isLowSurrogate());
    };

    while (end > begin) {
        // A left-to-right run or a surrogate pair moves as one block: A B c d, with c d left to
        // right, gives c d B A.
        qsizetype start = end - 1;
        while (start > begin && staysBefore(start))
            --start;
        for (qsizetype index = start; index < end; ++index)
            put(index);
        end = start;
    }
    if (pendingFormat)
        line.append(pending, *pendingFormat);
    return line;
}

} // namespace orvanta
