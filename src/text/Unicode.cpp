// Shaping one line. UnicodeLines.cpp breaks paragraphs, and UnicodeMarkup.cpp deals with tags.

#include "text/Unicode.h"

#include "platform/text/Directions.h"
#include "text/LetterTable.h"
#include "text/ShapedText.h"

#include <QCryptographicHash>

#include <algorithm>

namespace orvanta {

namespace {

/// From here up, every character but a digit is right to left.
constexpr char16_t firstRightToLeft = 0x0589;
// The end is exclusive: the direction table has one slot for each code below it, and a code from
// here up must never index that table.
constexpr char16_t arabicBlockEnd = 0x0700;
constexpr char16_t arabicZero = 0x0660;
constexpr char16_t persianZero = 0x06F0;
constexpr char16_t arabicPercent = 0x066A;

bool isEasternDigit(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= arabicZero && code <= arabicZero + 9) || (code >= persianZero && code <= persianZero + 9);
}

/// The separators in "1,250,000" do not cut the number in two.
bool isInsideNumber(const QString& text, qsizetype index)
{
    // The two bounds come first so that neither neighbour is read outside the text. In "1,250" the
    // comma at index 1 has the digits 1 and 2 beside it and counts; the last comma of "250," has
    // no right neighbour and does not.
    return index > 0 && index + 1 < text.size() && text[index - 1].isDigit() && text[index + 1].isDigit() &&
           QStringView(u",\u066B\u066C").contains(text[index]);
}

/// The words and numbers of a left-to-right run, with the signs that cling to them. The blanks and punctuation around
/// them belong to the Persian sentence: left in the run, a full stop would stand before the wrong word.
std::pair<qsizetype, qsizetype> coreOf(QStringView run)
{
    const auto isWord = [](QChar character) { return character.isLetterOrNumber(); };
    const auto clings = [](QChar character) { return QStringView(u"%\u066A+#@$°").contains(character); };
    // The two searches meet from opposite ends. In " 25%. " they give 1 and 3, and the sign loop
    // moves the end to 4, so the core is "25%" while the blanks and the full stop stay outside.
    qsizetype begin = std::find_if(run.begin(), run.end(), isWord) - run.begin();
    qsizetype end = run.rend() - std::find_if(run.rbegin(), run.rend(), isWord);
    // Without a letter or number the first search gives the run's size and the second gives 0, so
    // the core is empty.
    if (begin >= end)
        return {0, 0};
    while (begin > 0 && clings(run[begin - 1]))
        --begin;
    while (end < run.size() && clings(run[end]))
        ++end;
    return {begin, end};
}

// A character without letter forms joins on neither side, so a blank or a Latin letter ends the
// joined stretch.
LetterForms::Joining joiningOf(QChar character)
{
    const LetterForms* forms = LetterForms::of(character.unicode());
    return forms ? forms->joining : LetterForms::None;
}

// Skips transparent characters, so a mark between two letters does not stop them from joining. At
// the end of the text the answer is None.
LetterForms::Joining joiningAfter(const QString& text, qsizetype index)
{
    while (++index < text.size()) {
        if (const LetterForms::Joining joining = joiningOf(text[index]); joining != LetterForms::Transparent)
            return joining;
    }
    return LetterForms::None;
}

} // namespace

// The table's slots start as zero, which is Direction::Unknown; KelisEnglish() fills each one when
// its character is first asked for.
Unicode::Unicode(bool numCorrection) : correctsDigits_(numCorrection), helperObject_(arabicBlockEnd) {}

// Gives the revision, a hyphen and 16 hex digits of the hash, as the sets stand at the time of the
// call.
QString Unicode::rulesVersion()
{
    // Raise it with every change to how the rules are applied; a change of their tables shows by itself.
    constexpr int revision = 2;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto add = [&hash](std::initializer_list<char16_t> values) {
        for (const char16_t value : values)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
    };
    // The counter is wider than char16_t because a 16-bit one would wrap from 0xFFFF to 0 and
    // never end the loop.
    for (char32_t character = 0; character <= 0xFFFF; ++character) {
        const auto unit = char16_t(character);
        // The character is hashed with its forms, so moving the same forms to another character
        // also changes the result.
        if (const LetterForms* forms = LetterForms::of(unit))
            add({unit, char16_t(forms->joining), forms->isolated, forms->final, forms->initial, forms->medial});
        // These are the initial and medial forms of lam, the glyph that shape() has already
        // written when it meets the second half of a ligature.
        for (const char16_t lam : {u'\uFEDF', u'\uFEE0'}) {
            if (const char16_t joined = UnicodeLaCorrector::ligature(lam, unit))
                add({lam, unit, joined});
        }
    }
    // The bar closes each set; without it, moving a character from the end of one set to the start
    // of the next would give the same hash.
    for (const QString* set : {&estesna, &adad, &splitters}) {
        hash.addData(set->toUtf8());
        hash.addData("|");
    }
    return QString::number(revision) + u'-' + QString::fromLatin1(hash.result().toHex().left(16));
}

// The format is only there because shape() asks for one; the result is the bare text.
QString Unicode::toUnicode(const QString& text)
{
    static const TextFormat anyFormat;
    ShapedText shaped;
    shape(shaped, text, anyFormat, readingOf(text));
    return shaped.visual().text();
}

Unicode::Reading Unicode::readingOf(QStringView paragraph)
{
    // A single right-to-left letter decides, however much Latin text surrounds it. Persian digits
    // are not letters, so they do not count here.
    if (std::any_of(paragraph.begin(), paragraph.end(),
                    [](QChar character) { return character.unicode() >= firstRightToLeft && character.isLetter(); }))
        return Reading::RightToLeft;
    return readsLeftToRight(paragraph) ? Reading::LeftToRight : Reading::Unlettered;
}

bool Unicode::KelisEnglish(char16_t character)
{
    // Codes past the table are looked up each time and are left to right only when `adad` holds
    // them.
    if (character >= arabicBlockEnd)
        return adad.contains(character);
    Direction& direction = helperObject_[character];
    if (direction == Direction::Unknown) {
        // `adad` is asked first, because its digits lie above firstRightToLeft and would otherwise
        // fail the second test. A hyphen is right to left through `estesna`.
        const bool english = adad.contains(character) || (character < firstRightToLeft && !LetterForms::of(character) &&
                                                          !estesna.contains(character));
        direction = english ? Direction::LeftToRight : Direction::RightToLeft;
    }
    return direction == Direction::LeftToRight;
}

/// Tells which characters are set left to right, and rewrites those that their run changes. A Latin word keeps the
/// punctuation inside it, as "chart_Q3-2025.png" and "PRJ-2024/17" do.
std::vector<bool> Unicode::directionsOf(QString& text, Reading reading)
{
    // Returning here also leaves digits and brackets as they are, since the rewriting below serves
    // the other two readings.
    if (reading == Reading::LeftToRight)
        return std::vector<bool>(std::size_t(text.size()), true);
    std::vector<bool> leftToRight(std::size_t(text.size()));
    // Found before anything is rewritten. The rewrites below swap one character for one, so these
    // indexes stay valid.
    const std::vector<bool> latin = latinWords(text);
    // Each round takes one run, possibly empty. The character that stopped it is passed over by
    // ++end and keeps its right-to-left mark.
    for (qsizetype begin = 0, end = 0; begin < text.size(); begin = ++end) {
        while (end < text.size() &&
               (KelisEnglish(text.at(end).unicode()) || isInsideNumber(text, end) || latin[std::size_t(end)]))
            ++end;
        // Only a run of exactly one character is rewritten: "۵" becomes "5", but "۲۵" has length 2
        // and keeps its digits. A lone percent sign changes whatever correctsDigits_ says.
        const qsizetype length = end - begin;
        if (length == 1 && text.at(begin) == arabicPercent)
            text[begin] = u'%';
        else if (length == 1 && correctsDigits_ && isEasternDigit(text.at(begin)))
            text[begin] = QChar(u'0' + text.at(begin).digitValue());

        // Without letters there is no Persian sentence to claim the edges, so the whole run counts
        // as core.
        const auto [coreBegin, coreEnd] = reading == Reading::RightToLeft ? coreOf(QStringView(text).mid(begin, length))
                                                                          : std::pair(qsizetype(0), length);
        // What lies outside the core is set right to left, so a character such as "<" is swapped
        // for its mirror image.
        for (qsizetype index = begin; index < end; ++index) {
            if (index >= begin + coreBegin && index < begin + coreEnd)
                leftToRight[std::size_t(index)] = true;
            else if (text.at(index).hasMirrored())
                text[index] = text.at(index).mirroredChar();
        }
    }
    return leftToRight;
}

// Appends to what `shaped` already holds. Its glyphs and its direction flags must grow by the same
// count, or later flags would belong to the wrong glyphs.
void Unicode::shape(ShapedText& shaped, const QString& logical, const TextFormat& format, Reading reading)
{
    // A rich text counts CR LF as one character.
    QString text = farsiCorrection(logical).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const std::vector<bool> leftToRight = directionsOf(text, reading);

    // Starts empty in each call, as `previous` starts at None, so no letter joins or merges with
    // one from an earlier call, which may have another format.
    QString glyphs;
    glyphs.reserve(text.size());
    LetterForms::Joining previous = LetterForms::None;
    for (qsizetype index = 0; index < text.size(); ++index) {
        char16_t glyph = text.at(index).unicode();
        const LetterForms* forms = leftToRight[std::size_t(index)] ? nullptr : LetterForms::of(glyph);
        // `previous` is left alone here, so the letter after a mark still joins the one before it.
        if (forms && forms->joining == LetterForms::Transparent) {
            glyph = forms->isolated;
        } else {
            glyph = forms ? forms->between(previous, joiningAfter(text, index)) : glyph;
            previous = forms ? forms->joining : LetterForms::None;
        }

        const char16_t before = glyphs.isEmpty() ? u'\0' : glyphs.back().unicode();
        // The ligature takes the place of the lam already written and adds no flag: the lam's flag
        // now stands for both letters.
        if (const char16_t ligature = UnicodeLaCorrector::ligature(before, glyph)) {
            glyphs.back() = ligature;
        } else if (glyph != QChar::Nbsp) {
            // Dropping a no-break space must not make a CR LF either.
            glyphs += glyph == u'\r' ? u'\n' : glyph;
            shaped.leftToRight.push_back(leftToRight[std::size_t(index)]);
        }
    }
    shaped.glyphs.append(glyphs, format);
}

QString Unicode::farsiCorrection(QString text)
{
    // This turns two characters into one, so it has to happen before directions are worked out by
    // index.
    text.replace(QStringLiteral("\u0627\u0653"), QStringLiteral("\u0622"));
    for (QChar& character : text) {
        if (character == u'\u06CC')
            character = u'\u064A';
        else if (character == u'\u200C' || character.unicode() == 0x200F || character == u'¬')
            character = u' ';
    }
    return text;
}

QString Unicode::numCorrection(QString text)
{
    // Both ranges end up as ASCII, so a mixed "٤۵" becomes "45"; digits of other scripts stay.
    for (QChar& character : text) {
        if (isEasternDigit(character))
            character = QChar(u'0' + character.digitValue());
    }
    return text;
}

QString Unicode::NumberChange(QString text)
{
    // Adds the digit's value to the Persian zero: "7" becomes U+06F7. Arabic-Indic digits are not
    // touched.
    for (QChar& character : text) {
        if (character >= u'0' && character <= u'9')
            character = QChar(persianZero + character.digitValue());
    }
    return text;
}

QString Unicode::entersCorrection(QString text)
{
    // CR LF first becomes two line feeds and then one. The second replacement is a single pass, so
    // two CR LF in a row make four line feeds and end as two, which keeps the empty line.
    return text.replace(u'\r', u'\n').replace(QLatin1String("\n\n"), QLatin1String("\n"));
}

} // namespace orvanta
