/*
 * Keeps the written forms of Arabic script characters in one table indexed by character, and picks
 * among them. LetterForms::of finds a character's entry, and between() chooses one of its forms
 * from the joining kinds of the two neighbours. UnicodeLaCorrector works on text that is already
 * shaped and recognises lam and alef by the codes the table gives them, so a change to those forms
 * has to be repeated in the constants beside the ligatures.
 */
#include "text/LetterTable.h"

#include <array>

namespace orvanta {

namespace {

// One past the last code of the Arabic block. Shaped forms such as 0xFE8D lie beyond it, so of()
// gives null for them.
constexpr char16_t tableEnd = 0x0700;
using Table = std::array<LetterForms, tableEnd>;
using Pair = std::pair<char16_t, char16_t>;

// Each letter with its isolated form, which the final, initial and medial ones follow.
constexpr Pair dualLetters[] = {{u'ب', 0xFE8F}, {u'پ', 0xFB56}, {u'ت', 0xFE95}, {u'ث', 0xFE99},  {u'ج', 0xFE9D},
                                {u'چ', 0xFB7A}, {u'ح', 0xFEA1}, {u'خ', 0xFEA5}, {u'س', 0xFEB1},  {u'ش', 0xFEB5},
                                {u'ص', 0xFEB9}, {u'ض', 0xFEBD}, {u'ط', 0xFEC1}, {u'ظ', 0xFEC5},  {u'ع', 0xFEC9},
                                {u'غ', 0xFECD}, {u'ف', 0xFED1}, {u'ق', 0xFED5}, {u'ک', 0xFB8E},  {u'گ', 0xFB92},
                                {u'ل', 0xFEDD}, {u'م', 0xFEE1}, {u'ن', 0xFEE5}, {0x0643, 0xFB8E}};
// These never join the next letter, so only the final form is derived, and between() cannot reach
// their empty initial and medial forms.
constexpr Pair rightJoiningLetters[] = {{u'ا', 0xFE8D}, {u'آ', 0xFE81}, {u'أ', 0xFE83}, {u'إ', 0xFE87},
                                        {u'د', 0xFEA9}, {u'ذ', 0xFEAB}, {u'ر', 0xFEAD}, {u'ز', 0xFEAF},
                                        {u'ژ', 0xFB8A}, {u'و', 0xFEED}, {u'ؤ', 0xFE85}, {0x06C0, 0xFBA4}};

// Written out in full because their forms are not four codes in a row.
constexpr std::pair<char16_t, LetterForms> irregularLetters[] = {
    {0x0647, {LetterForms::Dual, 0x0647, 0xFEEA, 0xFEEB, 0xFEEC}}, // heh
    {0x06CC, {LetterForms::Dual, 0xFBFC, 0xFBFD, 0xFBFE, 0xFEF4}}, // Persian yeh
    {0x064A, {LetterForms::Dual, 0xFBFC, 0xFBFD, 0xFBFE, 0xFEF4}}, // Arabic yeh
    {0x0649, {LetterForms::Dual, 0xFBFC, 0xFBFD, 0xFBFE, 0xFEF4}}, // alef maksura
    {0x06CE, {LetterForms::Dual, 0x06CE, 0xFBFD, 0xFBFE, 0xFEF4}}, // yeh with small v
    {0x0626, {LetterForms::Dual, 0x0621, 0xFE8A, 0xFE8B, 0xFE8C}}, // yeh with hamza
    {0x0629, {LetterForms::Dual, 0xFE93, 0xFE94, 0xFEEB, 0xFEEC}}, // teh marbuta
    {0x06B5, {LetterForms::Dual, 0x06B5, 0xFEDE, 0xFEDF, 0xFEE0}}, // lam with small v
    {0x0640, {LetterForms::Dual, 0x0640, 0x0640, 0x0640, 0x0640}}, // tatweel
    {0x0695, {LetterForms::JoinsPrevious, 0x0695, 0xFEAE}},        // reh with small v
    {0x06C6, {LetterForms::JoinsPrevious, 0x06C6, 0xFEEE}},        // oe
};

// Brackets are swapped because a line is laid out from its end: the one that opens in reading
// order stands to the right of its content.
constexpr Pair substitutes[] = {{0x061F, 0x061F}, {u'«', u'»'}, {u'»', u'«'},   {u'[', u']'},  {u']', u'['},
                                {u'(', u')'},     {u')', u'('}, {0x066A, u'%'}, {u',', 0x060C}};

constexpr Table makeTable()
{
    // Zeroed first, since of() takes an isolated form of 0 to mean that there is no entry.
    Table table{};
    for (const auto& [letter, form] : dualLetters)
        table[letter] = {LetterForms::Dual, form, char16_t(form + 1), char16_t(form + 2), char16_t(form + 3)};
    for (const auto& [letter, form] : rightJoiningLetters)
        table[letter] = {LetterForms::JoinsPrevious, form, char16_t(form + 1)};
    for (const auto& [letter, forms] : irregularLetters)
        table[letter] = forms;
    for (const auto& [character, substitute] : substitutes)
        table[character] = {LetterForms::None, substitute};
    for (char16_t mark = 0x064B; mark <= 0x0652; ++mark)
        table[mark] = {LetterForms::Transparent, mark};
    // Has to follow the loop, which would otherwise set this entry back to the mark itself.
    table[0x064C].isolated = 0xE824; // dammatan
    return table;
}

constexpr Table table = makeTable();

// The third and fourth forms of lam: 0xFEDD + 2 and 0xFEDD + 3.
constexpr char16_t initialLam = 0xFEDF;
constexpr char16_t medialLam = 0xFEE0;
/// The final form of each alef with its isolated ligature, which the final ligature follows.
constexpr Pair ligatures[] = {{0xFE8E, 0xFEFB}, {0xFE84, 0xFEF7}, {0xFE88, 0xFEF9}, {0xFE82, 0xFEF5}};

} // namespace

const LetterForms* LetterForms::of(char16_t character)
{
    return character < tableEnd && table[character].isolated != 0 ? &table[character] : nullptr;
}

char16_t LetterForms::between(Joining previous, Joining next) const
{
    // A join needs both sides to allow it. Transparent shares no bit with either flag, so a mark
    // passed as a neighbour counts as no join.
    const bool joinedBefore = (joining & JoinsPrevious) && (previous & JoinsNext);
    const bool joinedAfter = (joining & JoinsNext) && (next & JoinsPrevious);
    if (joinedAfter)
        return joinedBefore ? medial : initial;
    return joinedBefore ? final : isolated;
}

char16_t UnicodeLaCorrector::ligature(char16_t lam, char16_t alef)
{
    if (lam != initialLam && lam != medialLam)
        return 0;
    for (const auto& [finalAlef, isolated] : ligatures) {
        // After a medial lam the ligature is itself joined to the letter before, hence its final
        // form: 0xFEFB becomes 0xFEFC.
        if (alef == finalAlef)
            return lam == initialLam ? isolated : char16_t(isolated + 1);
    }
    return 0;
}

QString UnicodeLaCorrector::laCorrection(QString shaped)
{
    QString result;
    for (const QChar character : shaped.remove(QChar::Nbsp)) {
        // The text runs in drawn order, from the left, so the alef is already in the result when
        // its lam arrives.
        if (const char16_t joined = result.isEmpty() ? u'\0' : ligature(character.unicode(), result.back().unicode()))
            result.back() = joined;
        else
            result += character;
    }
    return result;
}

} // namespace orvanta
