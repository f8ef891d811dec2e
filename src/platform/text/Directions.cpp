/*
 * Classifies letters by their Unicode direction and uses that to judge whole texts and to mark the
 * Latin words in them. Digits and punctuation never decide anything by themselves, since both
 * letter tests require a letter.
 */
#include "platform/text/Directions.h"

#include <algorithm>

namespace orvanta {

bool isRightToLeftLetter(QChar character)
{
    const QChar::Direction direction = character.direction();
    return character.isLetter() && (direction == QChar::DirR || direction == QChar::DirAL);
}

bool isLeftToRightLetter(QChar character)
{
    return character.isLetter() && character.direction() == QChar::DirL;
}

bool readsLeftToRight(QStringView text)
{
    return std::ranges::any_of(text, isLeftToRightLetter) && std::ranges::none_of(text, isRightToLeftLetter);
}

std::vector<bool> latinWords(QStringView text)
{
    std::vector<bool> latin(std::size_t(text.size()));
    const auto endsWord = [](QChar character) { return character.isSpace() || isRightToLeftLetter(character); };
    // The character that ends a word is skipped by ++end and stays unmarked. Two blanks in a row
    // give an empty word, which the letter test passes over.
    for (qsizetype begin = 0, end = 0; begin < text.size(); begin = ++end) {
        while (end < text.size() && !endsWord(text[end]))
            ++end;
        const QStringView word = text.sliced(begin, end - begin);
        if (std::ranges::none_of(word, isLeftToRightLetter))
            continue;
        const auto isCore = [](QChar character) { return character.isLetterOrNumber(); };
        // In "(v2.1)," first is 1 and after is 5, so "v2.1" is marked without its brackets and
        // comma.
        const qsizetype first = std::find_if(word.begin(), word.end(), isCore) - word.begin();
        const qsizetype after = word.rend() - std::find_if(word.rbegin(), word.rend(), isCore);
        std::fill(latin.begin() + begin + first, latin.begin() + begin + after, true);
    }
    return latin;
}

} // namespace orvanta
