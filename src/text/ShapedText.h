#pragma once

#include "platform/text/RichText.h"

namespace orvanta {

/// Glyphs that are still in reading order. A paragraph is cut into lines in this form, so that the words of a Latin
/// phrase, too, run from the upper line to the lower.
struct ShapedText {
    /// The drawn form of each character, with its format.
    RichText glyphs;
    /// For each glyph, whether it belongs to a run that is set left to right.
    std::vector<bool> leftToRight;

    qsizetype size() const { return glyphs.text().size(); }
    /// The glyphs from `begin` up to `end` as they stand on a line, from the left.
    RichText visual(qsizetype begin, qsizetype end) const;
    RichText visual() const { return visual(0, size()); }
};

} // namespace orvanta
