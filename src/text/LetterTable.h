#pragma once

#include <QString>

namespace orvanta {

/// How a character of Arabic script is written beside its neighbours.
struct LetterForms {
    enum Joining { None = 0, JoinsPrevious = 1, JoinsNext = 2, Dual = 3, Transparent = 4 };

    Joining joining = None;
    char16_t isolated = 0;
    char16_t final = 0;
    char16_t initial = 0;
    char16_t medial = 0;

    /// Null for a character that is written as it is and joins nothing.
    static const LetterForms* of(char16_t character);

    /// The form between neighbours of these kinds.
    char16_t between(Joining previous, Joining next) const;
};

class UnicodeLaCorrector {
public:
    /// Joins each lam and alef of a shaped text into their ligature, and drops no-break spaces.
    static QString laCorrection(QString shaped);
    /// The ligature of two shaped letters; 0 when they have none.
    static char16_t ligature(char16_t lam, char16_t alef);
};

} // namespace orvanta
