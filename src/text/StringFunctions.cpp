/*
 * Shortens, searches and marks up text, and brings telephone numbers into one form. Nothing is
 * kept between calls but the compiled patterns. The functions that rewrite by pattern hand their
 * matches to replaceEach, which builds a new string. Tolerant search first works out every
 * possible match end in tolerantEnds and then only reads them off, while clearPhoneNumber
 * normalises the digits before internationalMobile tests the prefixes.
 */
#include "text/StringFunctions.h"

#include "text/Unicode.h"

#include <QRegularExpression>

#include <numeric>

namespace orvanta {

namespace {

constexpr QLatin1String ellipsis("...");

/// What may stand between the letters of a word without changing it.
bool isMark(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x0610 && code <= 0x0615) || (code >= 0x064B && code <= 0x065E) ||
           (code >= 0x06D6 && code <= 0x06DC) || QStringView(u"\u0670\u06E2\u06E3\u200C\u0640?").contains(character);
}

bool isWeakLetter(QChar character)
{
    return QStringView(u"\u0648\u0627\u0644\u064A").contains(character);
}

/// The characters that one of a searched word matches.
QString variantsOf(QChar character)
{
    // The first group that holds the character decides, and the whole group is returned, the
    // character itself included.
    for (const QStringView group :
         {u"\u0624\u0648", u"\u064A\u06CC\u0649\u0626", u"\u0627\u0625\u0623\u0622?", u"\u06A9\u0643"}) {
        if (group.contains(character))
            return group.toString();
    }
    if (Unicode::numCorrection(character) == character)
        return character;
    // A value of 5 gives 5, U+0665 and U+06F5.
    const int value = character.digitValue();
    return QString::number(value) + QChar(0x0660 + value) + QChar(0x06F0 + value);
}

/// For each index of the text, where the longest tolerant match that starts there ends; 0 for none. It is worked out
/// from the word's last letter back, so no word can make the search run away.
std::vector<qsizetype> tolerantEnds(const QString& text, const QString& word, bool skipsWeakLetters)
{
    const auto size = std::size_t(text.size());
    // The end of a match of the rest of the word, when looked for from an index on.
    std::vector<qsizetype> rest(size + 1);
    // With no letters left to find, a match ends where it stands, so rest[i] starts as i.
    std::iota(rest.begin(), rest.end(), 0);
    for (qsizetype letter = word.size() - 1; letter >= 0; --letter) {
        const QString variants = variantsOf(word[letter]);
        std::vector<qsizetype> ends(size + 1);
        for (std::size_t index = size; index-- > 0;) {
            const QChar character = text[qsizetype(index)];
            // The first letter of the word may not skip anything, so a match never begins with a
            // mark that is not part of the word.
            const bool skippable = letter > 0 && (isMark(character) || (skipsWeakLetters && isWeakLetter(character)));
            // For a word KT in the text K, mark, T, the pass for T gives 0, 3, 3, 0: the mark
            // takes over the end found behind it. The pass for K then reads rest[1], so the match
            // from 0 ends at 3.
            if (skippable && ends[index + 1] > 0)
                ends[index] = ends[index + 1];
            else if (variants.contains(character))
                ends[index] = rest[index + 1];
        }
        rest = std::move(ends);
    }
    return rest;
}

QString linkTo(const QString& address, const QString& text, std::optional<QColor> color)
{
    // A bare quotation mark would end the href attribute early. Only the address is escaped; the
    // text goes in as it is.
    const QString anchor = "<a href=\"" + QString(address).replace(u'"', "%22") + "\">" + text + "</a>";
    return color ? "<font color=\"" + color->name() + "\">" + anchor + "</font>" : anchor;
}

/// Rebuilds the text with what `replacement` gives for each match.
template <class Replacement>
QString replaceEach(const QString& text, const QRegularExpression& pattern, Replacement replacement)
{
    QString result;
    qsizetype position = 0;
    // Positions refer to the original text, so replacements of another length do not shift them,
    // and what was inserted is not searched again.
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(position, match.capturedStart() - position) + replacement(match);
        position = match.capturedEnd();
    }
    return result + text.mid(position);
}

/// Empty when the digits cannot be a mobile number.
QString internationalMobile(const QString& number)
{
    constexpr qsizetype internationalLength = 14;
    // 0098 and a ten-digit mobile number make 14 characters, so a shorter one is incomplete. This
    // must come before the test for 00, which accepts any country's number unchanged.
    if (number.startsWith("000") || (number.startsWith("0098") && number.size() < internationalLength))
        return {};
    if (number.startsWith("00"))
        return number;
    // Tested before 09, which it also begins with: there, 0989... would get a second country code
    // and become 0098989...
    if (number.startsWith("098"))
        return number.startsWith("0989") ? u'0' + number : QString();
    if (number.startsWith("09"))
        return "0098" + number.mid(1);
    if (number.startsWith("98"))
        return "00" + number;
    return number.startsWith(u'9') ? "0098" + number : QString();
}

} // namespace

QString StringFunctions::shorten(const OptionalText& text, qsizetype len, const QString& removeEntersWith)
{
    QString whole = text.value_or(QString());
    if (!removeEntersWith.isEmpty())
        whole = Unicode::entersCorrection(whole).replace(u'\n', removeEntersWith);
    // A len of 10 puts the cut at 7. The blank is looked for from there on, so the result can be
    // longer than len.
    qsizetype cut = std::max<qsizetype>(len - ellipsis.size(), 0);
    if (const qsizetype blank = whole.indexOf(u' ', cut); blank >= 0)
        return whole.left(blank) + ellipsis;
    return StringFunctions::cut(whole, len);
}

QString StringFunctions::listed(const QStringList& names)
{
    return names.join(u"، ");
}

QString StringFunctions::cut(const QString& text, qsizetype len)
{
    if (text.size() <= std::max<qsizetype>(len, 0))
        return text;
    // A len of 3 or less leaves only the dots. The index stays inside the text, which is longer
    // than len here.
    qsizetype cut = std::max<qsizetype>(len - ellipsis.size(), 0);
    // Steps back so that a surrogate pair is dropped whole instead of being split.
    if (cut > 0 && text[cut].isLowSurrogate())
        --cut;
    return text.left(cut) + ellipsis;
}

QString StringFunctions::removeHTML(const OptionalText& text)
{
    const QString markup = text.value_or(QString());
    QString plain;
    qsizetype position = 0;
    for (;;) {
        const qsizetype open = markup.indexOf(u'<', position);
        const qsizetype close = open < 0 ? -1 : markup.indexOf(u'>', open);
        // A "<" that is never closed is no tag, so it stays with all that follows.
        if (close < 0)
            return plain + markup.mid(position);
        plain += markup.mid(position, open - position);
        position = close + 1;
    }
}

bool StringFunctions::isPersian(const QString& text, double stringLength)
{
    const double limit = std::isnan(stringLength) ? 200 : stringLength;
    for (qsizetype index = 0; index < text.size() && double(index) < limit; ++index) {
        // Any code above 1000 counts, not only Arabic script; accented Latin letters lie below it.
        if (text[index].unicode() > 1000)
            return true;
    }
    return false;
}

bool StringFunctions::isArabic(const QString& text)
{
    const qsizetype length = std::min<qsizetype>(50, text.size());
    // The marks must exceed a quarter of the length: of 50 characters, 13 are enough (52 > 50) and
    // 12 are not (48). The test for 0 keeps the range valid for an empty text.
    return length > 0 && std::count_if(text.begin(), text.begin() + length - 1, isMark) * 4 > length;
}

std::vector<StringFunctions::Match> StringFunctions::search(const QString& text, const QString& searchedWord,
                                                            bool fineAll, bool arabic, bool arabic2)
{
    std::vector<Match> matches;
    if (text.isEmpty() || text == u" " || searchedWord.isEmpty())
        return matches;
    const std::vector<qsizetype> ends = arabic ? tolerantEnds(text, searchedWord, arabic2) : std::vector<qsizetype>();
    for (qsizetype start = 0; start < text.size() && (fineAll || matches.empty()); ++start) {
        if (arabic && ends[std::size_t(start)] > 0) {
            matches.push_back({start, ends[std::size_t(start)]});
            // The loop adds one again, so the search goes on at the end of this match and tolerant
            // matches do not overlap.
            start = matches.back().end - 1;
        } else if (!arabic && QStringView(text).mid(start).startsWith(searchedWord)) {
            matches.push_back({start, start + searchedWord.size()});
        }
    }
    return matches;
}

QString StringFunctions::generateLinks(const QString& text, std::optional<QColor> linkColors)
{
    // One pass that steps over tags and existing links, so that no link is made inside another.
    static const QRegularExpression pattern(R"(<a\s[^<>]*+>[^<]*+|</?[a-z][^<>]*+>)"
                                            R"(|(?<web>(?:www|https?://)[^ \r\n<]*+))"
                                            R"(|(?<![a-z0-9._-])(?<mail>[a-z0-9._-]*+@[a-z._-]*+))"
                                            R"(|(?<phone>[0-9-]{8,}+))",
                                            QRegularExpression::CaseInsensitiveOption);
    // Tags, and links together with their text, match without a named group and are returned
    // unchanged. Web addresses are tried before telephone numbers, so digits inside one do not
    // become a link of their own.
    return replaceEach(text, pattern, [&](const QRegularExpressionMatch& match) {
        const QString found = match.captured();
        // An address without a scheme would be taken as relative, so "www" gets one in the link
        // but not in the shown text.
        if (match.hasCaptured(u"web"))
            return linkTo(found.startsWith("www", Qt::CaseInsensitive) ? "http://" + found : found, found, linkColors);
        if (match.hasCaptured(u"mail"))
            return linkTo("mailto:" + found, found, linkColors);
        return match.hasCaptured(u"phone") ? linkTo("tel:" + found, found, linkColors) : found;
    });
}

QString StringFunctions::clearDoubleQuartmarksOnJSON(const QString& json)
{
    // A value runs from ":" to the first "} or ",", so quotation marks elsewhere count as its
    // content: {"a":"say "hi" now"} gets a backslash before both marks around hi. If a line break
    // comes first, the value is left alone.
    static const QRegularExpression value(R"re(":"((?:\\.|(?!"\}|",")[^\r\n\\])*+)(?="))re");
    // The delimiter is needed because the pattern itself contains )", which would end a plain raw
    // string.
    static const QRegularExpression bareQuote(R"re((?<!\\)")re");
    return replaceEach(json, value, [](const QRegularExpressionMatch& match) {
        return QString("\":\"" + match.captured(1).replace(bareQuote, "\\\""));
    });
}

QString StringFunctions::utfToUnicode(const QString& text)
{
    static const QRegularExpression escape("[uU]([0-9A-Fa-f]{4})");
    // Exactly four hexadecimal digits always fit a UTF-16 unit, so the conversion needs no check.
    // Two escapes in a row can form a surrogate pair.
    return replaceEach(text, escape, [](const QRegularExpressionMatch& match) {
        return QChar(match.capturedView(1).toUShort(nullptr, 16));
    });
}

QString StringFunctions::htmlCorrect(const QString& markup, std::optional<QColor> linkColor, bool replacePwithEnter,
                                     double fontSizeIs)
{
    return Unicode::htmlCorrect(markup, linkColor, replacePwithEnter, fontSizeIs);
}

QString PhoneNumberEditor::clearPhoneNumber(const QString& text)
{
    constexpr qsizetype nationalLength = 10;
    // Comes first, because the prefix tests below compare with ASCII digits.
    QString number = Unicode::numCorrection(text);
    if (number.startsWith(u'+'))
        number.replace(0, 1, "00");
    if (std::isnan(textToNumber(number)))
        return "false";
    // One leading 0 that is followed by neither 0 nor 9 marks a fixed line, which is returned
    // without a check of its length.
    if (const bool fixedLine = number.startsWith(u'0') && !number.startsWith("00") && !number.startsWith("09");
        fixedLine)
        return number;
    const QString mobile = internationalMobile(number);
    // Also turns the empty result of internationalMobile into "false".
    return mobile.size() > nationalLength ? mobile : "false";
}

} // namespace orvanta
