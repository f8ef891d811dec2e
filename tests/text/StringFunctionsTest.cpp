/*
 * Checks text helpers by comparing the results for literal inputs with expected ones: shortening,
 * telling scripts apart, searching, making links, repairing texts and normalising phone numbers.
 * The cases do not build on one another, so their order is free. Several very long inputs are
 * there for running time as much as for the result.
 */
#include "text/StringFunctions.h"

#include "base/URLCorrector.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using Cases = std::initializer_list<std::pair<QString, QString>>;
using Matches = std::vector<StringFunctions::Match>;

TEST(StringFunctions, ShortensAtAWordBoundary)
{
    const auto letters = [](int count) { return QString(count, u'a'); };
    // The dots count towards the limit: 60 letters become 47 and three dots. After 46 letters a
    // cut at 47 would split an emoji's pair, so it falls back to 46. A first word of 300 letters
    // with a space after it is kept whole.
    for (const auto& [text, shortened] : Cases{{letters(47) + " ", letters(47) + "..."},
                                               {letters(50), letters(50)},
                                               {letters(60), letters(47) + "..."},
                                               {letters(46) + "😀😀😀", letters(46) + "..."},
                                               {letters(300) + " b", letters(300) + "..."}}) {
        EXPECT_EQ(StringFunctions::shorten(text, 50), shortened);
    }
    // "\r\n" is one break, and a run of three breaks shrinks to two.
    EXPECT_EQ(StringFunctions::shorten("a\r\nb\n\n\nc", 50, "|"), "a|b||c");
    EXPECT_EQ(StringFunctions::shorten("abc", 2), "...");
    EXPECT_EQ(StringFunctions::shorten(std::nullopt), "");
}

TEST(StringFunctions, RecognisesScripts)
{
    const QString late = QString(250, u'a') + "ب";
    // By default only the beginning is examined, so the letter at index 250 is missed; a limit of
    // 251 just reaches it.
    EXPECT_FALSE(StringFunctions::isPersian(late));
    EXPECT_TRUE(StringFunctions::isPersian(late, 251));
    // Both texts hold 13 marks. The second has its last one at index 49 and is refused, so
    // position matters as well as number.
    EXPECT_TRUE(StringFunctions::isArabic(QString(13, u'\u064E') + QString(60, u'ب')));
    EXPECT_FALSE(StringFunctions::isArabic(QString(12, u'\u064E') + QString(37, u'ب') + u'\u064E'));
    EXPECT_FALSE(StringFunctions::isArabic(""));
}

TEST(StringFunctions, SearchesExactlyOrTolerantly)
{
    // A match is its start and the position after its end. Exact search may overlap, tolerant
    // search does not.
    EXPECT_EQ(StringFunctions::search("aaa.", "aa"), (Matches{{0, 2}, {1, 3}}));
    EXPECT_EQ(StringFunctions::search("aaa.", "aa", false), (Matches{{0, 2}}));
    EXPECT_EQ(StringFunctions::search("aaa.", "aa", true, true), (Matches{{0, 2}}));
    EXPECT_EQ(StringFunctions::search("ab(", ".(", true, true), Matches());
    // Marks and a tatweel inside the word belong to the match, but the marks around it do not: 1
    // to 7 out of 0 to 8.
    EXPECT_EQ(StringFunctions::search("\u064Eكِتـأب\u064E", "کتاب", true, true), (Matches{{1, 7}}));
    // Persian digits find all three scripts, Latin digits only themselves.
    EXPECT_EQ(StringFunctions::search("12 ۱۲ ١٢", "۱۲", true, true).size(), 3U);
    EXPECT_EQ(StringFunctions::search("12 ۱۲ ١٢", "12", true, true).size(), 1U);
    EXPECT_EQ(StringFunctions::search("کتاب", "کتب", true, true), Matches());
    EXPECT_EQ(StringFunctions::search("کتاب", "کتب", true, true, true), (Matches{{0, 4}}));
    // Thousands of near matches must not make the search run away.
    EXPECT_EQ(StringFunctions::search(QString(5000, u'ا'), QString(30, u'ا') + "ب", true, true, true), Matches());
}

TEST(StringFunctions, MakesLinksButNeverOneInsideAnother)
{
    // A phone number needs seven digits, so 123-567 stays plain. Digits within a web address and
    // text within an existing link are not linked again.
    for (const auto& [text, linked] : Cases{
             {"123-567 1234-567", R"(123-567 <a href="tel:1234-567">1234-567</a>)"},
             {"www.a.ir/12345678\nb", "<a href=\"http://www.a.ir/12345678\">www.a.ir/12345678</a>\nb"},
             {"<b>http://a.ir</b>", R"(<b><a href="http://a.ir">http://a.ir</a></b>)"},
             {"www.a\"b", R"(<a href="http://www.a%22b">www.a"b</a>)"},
             {"a1@b.ir", R"(<a href="mailto:a1@b.ir">a1@b.ir</a>)"},
             {R"(<A href="http://a.ir">www.a.ir</A>)", R"(<A href="http://a.ir">www.a.ir</A>)"},
             {QString(100'000, u'a'), QString(100'000, u'a')},
         }) {
        EXPECT_EQ(StringFunctions::generateLinks(text), linked);
    }
    EXPECT_EQ(StringFunctions::generateLinks("@", QColor(0, 0, 255)),
              R"(<font color="#0000ff"><a href="mailto:@">@</a></font>)");
}

TEST(StringFunctions, RepairsTexts)
{
    const QString damaged = R"({"a":"say "hi" \"x\"","b":"","c":"5""})";
    const QString repaired = R"({"a":"say \"hi\" \"x\"","b":"","c":"5\""})";
    EXPECT_EQ(StringFunctions::clearDoubleQuartmarksOnJSON(damaged), repaired);
    // Repairing a repaired text changes nothing, so quotes already escaped are not escaped twice.
    EXPECT_EQ(StringFunctions::clearDoubleQuartmarksOnJSON(repaired), repaired);
    const QString sound = R"({"a":"x","n":1,"b":"y\\","c":"z"})";
    EXPECT_EQ(StringFunctions::clearDoubleQuartmarksOnJSON(sound), sound);
    // Only a u followed by four hex digits is decoded; the backslash stays, and "u12" is too
    // short.
    EXPECT_EQ(StringFunctions::utfToUnicode("\\u0628U062f u12"), "\\بد u12");
    EXPECT_EQ(StringFunctions::removeHTML("<p\n>a</p> < b"), "a < b");
    EXPECT_EQ(URLCorrector::correct("  a\\b c\t "), "a/b c\t");
}

TEST(PhoneNumberEditor, BringsMobileNumbersIntoOneForm)
{
    // Every accepted spelling ends as 0098 and ten digits starting with 9.
    for (const char* mobile : {"9121234567", "۰۹۱۲۱۲۳۴۵۶۷", "989121234567", "+989121234567", "0989121234567"})
        EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(mobile), "00989121234567") << mobile;
    // Refusal is the text "false", not a bool, so callers have to compare strings. A landline
    // number passes unchanged.
    for (const char* wrong : {"", "0098912123456", "0009121234567", "0981234567", "912 1234567", "8121234567", "912"})
        EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber(wrong), "false") << wrong;
    EXPECT_EQ(PhoneNumberEditor::clearPhoneNumber("0218877"), "0218877");
}

} // namespace
} // namespace orvanta::test
