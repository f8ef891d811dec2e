#pragma once

#include "platform/text/TextField.h"
#include "platform/values/Value.h"

namespace orvanta {

/// The door to the shaping engine, with a cache that outlasts the run. A missing text counts as an empty one.
class UnicodeStatic {
public:
    /// Lets texts pass unshaped, for a language that is not written in Arabic script.
    static inline bool deactiveConvertor = false;

    /// The shaped line for a single-line field; `arabicNumber` makes its ASCII digits Persian.
    static QString convert(const OptionalText& str, bool useCash = false, bool arabicNumber = false);
    /// Writes plain text, shaped and broken into lines. `autoSize` fits the field's height to it.
    static void fastUnicodeOnLines(TextField* target, const OptionalText& tx, bool autoSize = false);
    /// The same for markup, in which "[[" and "]]" also stand for "<" and ">".
    static void htmlText(TextField* target, const OptionalText& tx, bool useCash = true, bool autoSize = false,
                         bool justify = true);

    /// Persian yeh and keheh to the Arabic yeh and kaf.
    static QString KaafYe(const OptionalText& text);
    /// Persian and Arabic-Indic digits to ASCII.
    static QString numberCorrection(const OptionalText& text);
    /// ASCII digits to Persian.
    static QString arabicNumber(const OptionalText& text);
};

} // namespace orvanta
