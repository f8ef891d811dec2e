#pragma once

#include <QString>

#include <vector>

namespace orvanta {

/// A letter of a script that is written right to left, such as Persian, in any of its forms.
bool isRightToLeftLetter(QChar character);
/// A letter of a script that is written left to right, such as Latin.
bool isLeftToRightLetter(QChar character);

/// Whether the text reads left to right as a whole: it has letters, and none of a script written right to left, as a
/// Latin file name, address or code. Punctuation and digits alone read as part of the Persian text around them.
bool readsLeftToRight(QStringView text);

/// For each character, whether it lies in a Latin word: between the first and the last letter or digit of a stretch
/// without blanks and without right-to-left letters that holds a left-to-right letter, as "chart_Q3-2025.png",
/// "PRJ-2024/17" or "v2.1" do. Its digits belong to the word, and its punctuation reads with it.
std::vector<bool> latinWords(QStringView text);

} // namespace orvanta
