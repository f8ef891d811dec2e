/*
 * Checks how right-to-left text is turned into joined letter forms in the order they stand from
 * the left, and how that result reaches a field or a picture. Plain texts and markup go straight
 * to a Unicode engine, while whole paragraphs go through UnicodeStatic into a TextField, whose
 * lines are turned back and compared with the input. Qt's own layout serves as a second opinion on
 * order. The rules depend on the static Unicode::estesna, so a test that relies on it sets it
 * before converting.
 */
#include "platform/display/BitmapData.h"
#include "platform/storage/LocalStore.h"
#include "platform/text/Label.h"
#include "support/Mutations.h"
#include "support/Test.h"
#include "text/LetterTable.h"
#include "text/Unicode.h"
#include "text/UnicodeStatic.h"

#include <QTextLayout>

namespace orvanta::test {
namespace {

using Cases = std::initializer_list<std::pair<QString, QString>>;

// Both the comparison with Qt and the Lines fixture put this into Unicode::estesna, so they shape
// under the same rules.
const QString officeExceptions = "-[]«»\"";
const QString sentence = "خواهشمند است دستور فرمایید اعتبار مورد نیاز برای تکمیل زیرساختهای شبکه آبرسانی شهرستان را "
                         "هرچه زودتر تخصیص دهند و نتیجه";
// Three times twenty words, joined by single spaces. A double space found in a field therefore
// comes from justification and not from the text.
const QString sixtyWords = sentence + ' ' + sentence + ' ' + sentence;

// Reads up to the terminating zero, so expected glyphs can be written as escapes, which stay
// readable where right-to-left letters would be reordered on screen.
QString codes(const char16_t* text)
{
    return QString::fromUtf16(text);
}

/// Where the digits, Latin letters and punctuation stand from the left; each Persian word is a "*".
QString skeleton(const QString& visual)
{
    // The ranges take in both plain letters and their presentation forms, so a shaped text and an
    // unshaped one give the same skeleton. Persian digits lie outside them and stay. "صورت وضعیت
    // شماره 7" seen from the left becomes "7 * * *".
    static const QRegularExpression word("[\\x{0621}-\\x{0655}\\x{067E}-\\x{06D5}\\x{FB50}-\\x{FEFC}]+");
    return QString(visual).replace(word, "*").replace(u'،', u',');
}

/// The characters in the order, and with the mirroring, that Qt's own layout gives them.
QString qtVisualOrder(const QString& text)
{
    // The line must be made between beginLayout and endLayout before positions can be asked for.
    // No width is set, so one line takes the whole text.
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    // Sorts the characters by their distance from the left. A multimap keeps those that share a
    // position, in the order they were added, where a map would drop all but the first.
    std::multimap<double, QChar> placed;
    for (int index = 0; index < text.size(); ++index) {
        const double leading = line.cursorToX(index, QTextLine::Leading);
        const QList<QGlyphRun> runs = line.glyphRuns(index, 1);
        // value(0) gives an empty run when the character has no glyph; such a character counts as
        // left to right and is placed by its cursor position instead.
        const bool mirrored = runs.value(0).isRightToLeft();
        // In a right-to-left run "(" is drawn as ")", so the mirrored character is recorded, as
        // the shaped text holds it.
        placed.emplace(runs.isEmpty() ? leading : runs.front().positions().front().x(),
                       mirrored ? text[index].mirroredChar() : text[index]);
    }
    QString visual;
    for (const auto& [x, character] : placed)
        visual += character;
    return visual;
}

TEST(Shaping, LettersTakeTheFormThatTheirNeighboursCallFor)
{
    Unicode engine;
    // Expected texts are written from the left, last letter first. In سلام the alef does not join
    // onwards, so the meem is isolated (FEE1), then come the joined lam-alef (FEFC) and the
    // initial seen (FEB3). U+200C parts two letters and vanishes, and U+00A0 becomes a plain
    // space. A lone ۱ between letters comes out as 1, while ۱۲ keeps its digits.
    for (const auto& [logical, visual] : Cases{
             {"", ""},
             {"سلام", codes(u"\uFEE1\uFEFC\uFEB3")},
             {"لا", codes(u"\uFEFB")},
             {codes(u"بلا\u0653"), codes(u"\uFEF6\uFE91")},
             {"کیه ه", codes(u"\u0647 \uFEEA\uFEF4\uFB90")},
             {codes(u"ب\u064Eب\u064C"), codes(u"\uE824\uFE90\u064E\uFE91")},
             {"بءب", codes(u"\uFE8F\u0621\uFE8F")},
             {codes(u"ب\u200Cب\u00A0ب"), codes(u"\uFE8F\uFE8F \uFE8F")},
             {"ب۱ب۱۲", codes(u"۱۲\uFE8F1\uFE8F")},
             {"ب😀ب", codes(u"\uFE8F😀\uFE8F")},
             {" Room 12. ", " Room 12. "},
             {"a,b", "a,b"},
             {"report (final) [v2], 3-4.pdf", "report (final) [v2], 3-4.pdf"},
             {"«chart_Q3-2025.png»", "«chart_Q3-2025.png»"},
             {"1402/05/17", "17/05/1402"},
         }) {
        EXPECT_EQ(engine.toUnicode(logical), visual) << qPrintable(logical);
    }
    EXPECT_EQ(Unicode(false).toUnicode("۱"), "۱");
    // The input is already shaped and stands from the left, so each alef comes before its lam. An
    // initial lam gives the isolated ligature FEF7, a medial one the final FEFA, and the U+00A0
    // between them is dropped.
    EXPECT_EQ(UnicodeLaCorrector::laCorrection(codes(u"\uFE84\uFEDF\u00A0\uFE88\uFEE0")), codes(u"\uFEF7\uFEFA"));
}

TEST(Shaping, RegularLettersAgreeWithTheUnicodeDatabase)
{
    Unicode engine;
    for (const QChar letter : QString("بپتثجچحخسشصضطظعغفقکگلمناآأإدذرزژوؤۀ")) {
        // Alone, then as the end, the start and the middle of a word of tatweels.
        const bool dual = letter.joiningType() == QChar::Joining_Dual;
        // A letter such as د joins only to the one before it. A tatweel after it changes nothing,
        // so it stays isolated at the start and final in the middle.
        for (const auto& [pattern, tag] : {std::pair("%1", QChar::Isolated),
                                           {"ـ%1", QChar::Final},
                                           {"%1ـ", dual ? QChar::Initial : QChar::Isolated},
                                           {"ـ%1ـ", dual ? QChar::Medial : QChar::Final}}) {
            // With the tatweels removed one glyph is left. Its decomposition in the Unicode
            // database names both the letter and the form: FE91 gives ب and "initial".
            const QChar glyph = engine.toUnicode(QString(pattern).arg(letter)).remove(u'ـ').front();
            EXPECT_EQ(glyph.decomposition(), QString(letter));
            EXPECT_EQ(glyph.decompositionTag(), tag) << qPrintable(letter);
        }
    }
}

// Used for the comparison with Qt and again for the saved picture, where each sentence takes 50
// pixels of height.
const QStringList mixedSentences{
    "درست است. اثر آن را بگویید.",
    "فرستنده: مریم احمدی",
    "نامه در تاریخ 1402/05/17 ساعت 12:30 ثبت شد.",
    "صورت وضعیت شماره 7",
    "1. مدیریت ریسک پروژه",
    "خدمت VPN قطع است! از Web Mail استفاده کنید.",
    "نامه (شماره 12) و [پیوست] و «متن» (PDF)",
    "مبلغ 1,250,000 ریال, نقد",
    "شبکه Wi-Fi - طبقه 3.",
    "شماره 1402/ب/218",
    "گزارش بودجه.pdf",
    "نشانی <info@example.org> است؟",
    "پیوست chart_Q3-2025.png و Budget-2024-v2.pdf ارسال شد",
    "کد PRJ-2024/17 و نسخه v2.1 و lib32 و report(1).pdf",
    "فایل «Q3-2025» در [C:\\Docs-2\\x.txt] است.",
};

TEST(Shaping, MixedSentencesStandInTheOrderThatQtGivesThem)
{
    Unicode::estesna = officeExceptions;
    // One side holds presentation forms and the other plain letters, so only the skeletons can be
    // compared: the places of words, digits and punctuation, not the glyphs.
    for (const QString& text : mixedSentences)
        EXPECT_EQ(skeleton(UnicodeStatic::convert(text)), skeleton(qtVisualOrder(text))) << qPrintable(text);
}

TEST(Markup, TheServersRichTextIsConverted)
{
    // Both strong and x-large come out as size 25. A span that sets no style still leaves a bare
    // FONT, so that its closing tag has a partner.
    for (const auto& [rich, converted] : Cases{
             {"<DIV class='x'><p>a<br/>b</p></div>", "a\nb"},
             {"<strong>a</strong>", "<FONT SIZE=\"25\">a</FONT>"},
             {"<span style=\"color:#ff0000;\">a</span>", "<FONT COLOR=\"#ff0000\">a</FONT>"},
             {"<span style=\"font-size:x-large;\"><span id='b'>", "<FONT SIZE=\"25\"><FONT>"},
         }) {
        EXPECT_EQ(Unicode::htmlCorrect(rich), converted);
    }
    // With these arguments <p> stays and </p> becomes a line break, whereas the table above loses
    // both. The link is wrapped in a FONT of the given colour.
    EXPECT_EQ(
        Unicode::htmlCorrect("<p><a href='x'>a</a></p><span style=\"font-size:xx-small\">", QColor(0, 0, 255), true, 8),
        "<p><FONT COLOR=\"#0000ff\"><A href='x'>a</A></FONT>\n<FONT SIZE=\"1\">");
}

TEST(Markup, ElementsStandInReverseOrderAndKeepTheirTags)
{
    Unicode engine;
    // Tags move together with their content, and a closing tag still follows its opening one after
    // the reversal. Unpaired tags are dropped, yet the letters beside them do not join: both ب
    // stay isolated. Latin elements keep their order, while elements of digits swap places.
    for (const auto& [markup, shaped] : Cases{
             {"<b>ب</b>د", codes(u"\uFEA9<b>\uFE8F</b>")},
             {"<b>1<i>2</i></b>3<u>4</u>", "<u>4</u>3<b><i>2</i>1</b>"},
             {"</b>ب<i>ب", codes(u"\uFE8F\uFE8F")},
             {"ب &amp; 1 < 2", codes(u"1 &lt; 2 &amp; \uFE8F")},
             {"<b>x</b>-<i>y</i>", "<b>x</b>-<i>y</i>"},
             {"<b>1</b>-<i>2</i>", "<i>2</i>-<b>1</b>"},
         }) {
        EXPECT_EQ(engine.HTMLUnicode(markup), shaped);
    }
}

class Lines : public StageTest {
protected:
    // Assigned afresh for every test, which also discards what another test may have appended to
    // the static.
    Lines() { Unicode::estesna = officeExceptions; }

    /// The words of each line, as a person reads them.
    QStringList readLines() const
    {
        QStringList lines;
        for (int line = 0; line < field.numLines(); ++line)
            lines << unshaped(field.lineText(line).trimmed()).simplified();
        return lines;
    }

    // Made anew for each test, so a width or colour changed in one does not carry over to the
    // next.
    TextField& field = showArt("<text name='field' w='300' h='1200' size='26'/>").part<TextField>("field");
    // The two ways of breaking a text into lines. Tests that loop over them hold both to the same
    // rules.
    const std::function<void(const QString&)> breakers[2] = {
        [this](const QString& text) { UnicodeStatic::fastUnicodeOnLines(&field, text); },
        [this](const QString& text) { UnicodeStatic::htmlText(&field, text, false); }};
};

TEST_F(Lines, AParagraphStartsAtTheTopRightAndKeepsEveryWordWhole)
{
    const QString english = "The quick brown fox jumps over the lazy dog and runs far away into the dark forest";
    for (const auto& write : breakers) {
        for (const QString& text : {sixtyWords, english}) {
            write(text);
            // Both sides pass through KaafYe, so a difference that it levels out does not count as
            // a damaged word.
            EXPECT_EQ(UnicodeStatic::KaafYe(readLines().join(' ')), UnicodeStatic::KaafYe(text));
            EXPECT_EQ(field.numLines(), field.text().count('\n') + 1) << "The field had to wrap a line itself";
            EXPECT_LE(field.textWidth(), 296);
            // The line ends 2 short of the field's width of 300. The same margin on the left
            // leaves the 296 allowed above.
            EXPECT_NEAR(field.line(0).x + field.line(0).width, 298, 0.01);
        }
    }
}

TEST_F(Lines, JustifiedLinesFillTheWidthButForTheLast)
{
    UnicodeStatic::htmlText(&field, sixtyWords + "\nدو کلمه", false);
    // The last two lines are left out: the end of the long paragraph and the short paragraph after
    // it. Neither may be stretched, as the checks below make sure.
    for (int line = 0; line < field.numLines() - 2; ++line)
        EXPECT_GT(field.line(line).width, 275) << line;
    EXPECT_FALSE(field.lineText(field.numLines() - 1).contains("  "));
    EXPECT_FALSE(field.lineText(field.numLines() - 2).contains("  "));

    // Many one-letter words at a large size give many gaps to widen, and widening them must not
    // push the line past 296.
    UnicodeStatic::htmlText(&field, "<font size='60'>و و و و و و گزارشها و و و و</font>", false);
    EXPECT_LE(field.textWidth(), 296);
    UnicodeStatic::htmlText(&field, sixtyWords, false, false, false);
    EXPECT_FALSE(field.text().contains("  "));
}

TEST_F(Lines, OnlyAWordWiderThanTheLineIsCutAndNeverInsideAPair)
{
    for (const auto& write : breakers) {
        // With no space to break at, the word has to be cut. Joining the lines again must give
        // exactly 70 letters, so no cut loses or adds one.
        write(QString(70, u'ش'));
        EXPECT_GT(field.numLines(), 2);
        EXPECT_EQ(readLines().join(""), QString(70, u'ش'));
        // Each emoji is two UTF-16 units. A cut between them would leave half a pair, which
        // isValidUtf16 reports.
        write(QString("😀").repeated(50));
        EXPECT_GT(field.numLines(), 1);
        EXPECT_TRUE(field.text().isValidUtf16());
        // "\r\n" is one break, and "\n\n" leaves no empty line, so three words give three lines.
        write("یک\r\nدو\n\nسه");
        EXPECT_EQ(field.numLines(), 3);
    }
}

TEST_F(Lines, DamagedMarkupIsShownAndReadsBackAsItWasSet)
{
    const QByteArray markup = QString("<p align='right'><font size='20' color='#336699'>گزارش <b>بودجه</b></font> "
                                      "&amp; <i>سال&nbsp;۱۴۰۵</i><br/>[[u]]خط دوم[[/u]] <a href='http://x/y?a=1&b=2'>"
                                      "پیوند</a> &#1587;&lt;&gt; 😀</p>")
                                  .toUtf8();
    for (unsigned seed = 0; seed < 90; ++seed) {
        // fromUtf8 replaces broken bytes, so the damaged text is still valid UTF-16 when it goes
        // in. An invalid result must come from the conversion.
        const QString damaged = QString::fromUtf8(mutated(markup, seed));
        UnicodeStatic::htmlText(&field, damaged, false);
        EXPECT_TRUE(field.text().isValidUtf16()) << "seed " << seed;
        EXPECT_GE(field.numLines(), 1);

        // Setting the field's own markup again must show the same text. The markup itself is not
        // compared, as it need not match the damaged input.
        field.setHtmlText(damaged);
        const QString shown = field.text();
        field.setHtmlText(field.htmlText());
        EXPECT_EQ(field.text(), shown) << "seed " << seed;
    }
}

TEST_F(Lines, AnElementMaySpanLines)
{
    // The element opens in double brackets, closes with an ordinary tag and spans the break, so it
    // has to be carried over to the second line.
    UnicodeStatic::htmlText(&field, "</i>[[strong]]سلام<br>دوست</strong>&nbsp;من", false);
    EXPECT_EQ(readLines(), QStringList({"سلام", "دوست من"}));
    EXPECT_EQ(field.textFormat(0).size, 25);
    // Lines are stored from the left, so the second one begins with من, outside the element and at
    // the field's size 26. The text ends with دوست, which is inside it at 25.
    EXPECT_EQ(field.textFormat(field.line(1).offset).size, 26);
    EXPECT_EQ(field.textFormat(field.text().size()).size, 25);
}

TEST_F(Lines, OddAndHugeTextsAreSurvived)
{
    for (const auto& write : breakers) {
        // Each piece is repeated to about 100,000 UTF-16 units. Nothing is asserted here: the
        // calls only have to return.
        for (const QString& piece : QStringList{"<", "<b>ب", "</b>", "<div", "&", " ", "\u064E", sentence})
            write(piece.repeated(100'000 / piece.size()));
        write("");
        EXPECT_EQ(field.text(), "");
        write("الف < ب");
        EXPECT_EQ(gist(readLines().front()), "الفب");
    }
    // Even without any width a line takes one glyph. سلام shapes to three, as lam and alef are one
    // ligature, hence three lines.
    field.setWidth(0);
    UnicodeStatic::htmlText(&field, "سلام", false);
    EXPECT_EQ(field.numLines(), 3);
}

TEST_F(Lines, TheCacheTellsTextsAndFieldsApart)
{
    // The first two dates hold the same characters in another order, and the third call differs
    // only in its last argument. A cache key that ignored either would return the wrong result.
    EXPECT_EQ(UnicodeStatic::convert("1402/05/12 10:30", true), "1402/05/12 10:30");
    EXPECT_EQ(UnicodeStatic::convert("1402/05/21 10:30", true), "1402/05/21 10:30");
    EXPECT_EQ(UnicodeStatic::convert("1402/05/21 10:30", true, true), "۱۴۰۲/۰۵/۲۱ ۱۰:۳۰");

    const auto expectSameAsUncached = [&](bool justify) {
        const QString text = sentence + "<br><br><b>" + sentence + "</b>";
        UnicodeStatic::htmlText(&field, text, false, false, justify);
        const QString expected = field.htmlText();
        // The first round can fill the cache and the second read from it. Word wrap is switched on
        // each time because a cached result must switch it off just as a fresh one does.
        for (int round = 0; round < 2; ++round) {
            field.setWordWrap(true);
            UnicodeStatic::htmlText(&field, text, true, false, justify);
            EXPECT_EQ(field.htmlText(), expected);
            EXPECT_FALSE(field.wordWrap());
        }
    };
    // The text stays the same while justification, width and colour change in turn, so an entry
    // kept under the text alone would bring back outdated markup.
    expectSameAsUncached(true);
    expectSameAsUncached(false);
    field.setWidth(400);
    expectSameAsUncached(false);
    field.setTextColor(Qt::red);
    expectSameAsUncached(false);
}

TEST(ShapingCache, OutlastsTheRun)
{
    inEarlierRun([] { UnicodeStatic::convert("سلام", true); });
    LocalStore& store = LocalStore::open("unicodTextTemp");
    const QStringList keys = store.keysIn("unicodetemp");
    // Must stop the test on failure, since front() below needs a key.
    ASSERT_EQ(keys.size(), 1);
    // Shaping could not produce this word, so getting it back proves that the store was read.
    store.setIn("unicodetemp", keys.front(), "stored");
    EXPECT_EQ(UnicodeStatic::convert("سلام", true), "stored");
    // A stored "undefined" counts as no entry, and the text is shaped again.
    store.setIn("unicodetemp", keys.front(), "undefined");
    EXPECT_EQ(UnicodeStatic::convert("سلام", true), UnicodeStatic::convert("سلام"));
}

TEST(ShapingCache, NeverGivesAResultOfOtherRules)
{
    inEarlierRun([] { UnicodeStatic::convert("سلام", true); });
    LocalStore& store = LocalStore::open("unicodTextTemp");
    // Overwrites every entry with a text that cannot be right, so any use of an old one shows up.
    for (const QString& key : store.keysIn("unicodetemp"))
        store.setIn("unicodetemp", key, "shaped by older rules");
    // Any change of the rules, here of the punctuation that reads right to left.
    Unicode::estesna += u'!';
    EXPECT_EQ(UnicodeStatic::convert("سلام", true), UnicodeStatic::convert("سلام"));
}

TEST_F(Lines, WithTheConverterOffTextPassesUnshaped)
{
    UnicodeStatic::deactiveConvertor = true;
    EXPECT_EQ(UnicodeStatic::convert("a,b"), "a,b");
    // Markup still takes effect while the letters pass unshaped: index 2 is the b from the
    // double-bracketed element. The text stands at the left, and the fourth argument fits the
    // height to the text plus 10.
    UnicodeStatic::htmlText(&field, "a,[[b]]b[[/b]]", true, true, false);
    EXPECT_EQ(field.text(), "a,b");
    EXPECT_TRUE(field.textFormat(2).bold);
    EXPECT_EQ(field.textFormat().align, TextAlign::Left);
    EXPECT_DOUBLE_EQ(field.height(), field.textHeight() + 10);
}

TEST_F(Lines, AMarkClearsATallLetter)
{
    // Gives one character per pixel row, "#" where anything solid is drawn and a space elsewhere.
    // In a picture 100 wide, index 250 is column 50 of row 2.
    const auto inkedRows = [&](const QString& text) {
        field.setDefaultTextFormat({.size = 100});
        field.setText(UnicodeStatic::convert(text));
        const auto pixels = BitmapData::create(100, 140);
        pixels->draw(field);
        QString rows(pixels->height(), u' ');
        for (int index = 0; index < pixels->width() * pixels->height(); ++index) {
            if (pixels->pixel(index % pixels->width(), index / pixels->width()).alpha() > 128)
                rows[index / pixels->width()] = u'#';
        }
        return rows;
    };
    const qsizetype alefTop = inkedRows("ا").indexOf(u'#');
    // The last empty row followed by ink must lie just above the letter. If the bare alef starts
    // at row 40, row 39 has to stay empty under the mark; a mark that touched the letter would
    // fill it.
    EXPECT_EQ(inkedRows("اً").lastIndexOf(u" #"), alefTop - 1);
}

TEST_F(Lines, ALabelShowsTheDigitsOfItsFaceAndReadsALatinNameLeftToRight)
{
    const auto drawn = [](const QString& text, const TextFormat& format) {
        const Label label(text, format, QSizeF(300, 60));
        const auto pixels = BitmapData::create(300, 60);
        pixels->draw(label);
        return pixels->image();
    };
    const TextFormat persian{.size = 26};
    // Digits by themselves take the Persian shapes, so both pictures match. In lib58 they belong
    // to a Latin word and keep their own, so the pictures differ.
    EXPECT_EQ(drawn("تصویر 58", persian), drawn("تصویر ۵۸", persian));
    EXPECT_NE(drawn("تصویر lib58", persian), drawn("تصویر lib۵۸", persian));
    // A Latin name reads left to right: its full stop stays at its end.
    EXPECT_EQ(drawn("report.", persian), drawn("report.\u200E", persian));
    const TextFormat latin{.font = "Latin", .size = 26};
    EXPECT_NE(drawn("file 58", latin), drawn("file ۵۸", latin));
}

TEST_F(Lines, ScreensBesideQtsLayout)
{
    const TextFormat format{.size = 22, .align = TextAlign::Right};
    const auto addPair = [&](const QString& text, double y, double height) {
        // Qt's layout stands on the left and the shaped field on the right, 12 pixels apart. A "<"
        // is escaped for the field only, or the address in angle brackets would be read as a tag.
        stage().add<Label>(text, format, QSizeF(500, height))->setY(y);
        TextField& shaped = *stage().add<TextField>();
        shaped.setDefaultTextFormat(format);
        shaped.setPosition({512, y});
        shaped.setWidth(500);
        UnicodeStatic::htmlText(&shaped, QString(text).replace('<', "&lt;"), false, true);
    };
    // Each pair takes the current y and moves it on by 50. Sixteen texts end at 800, where the
    // joined paragraph starts.
    double y = 0;
    for (const QString& text :
         mixedSentences +
             QStringList{
                 "لطفاً برنامهٔ زمان‌بندی مُعظّم را کاملاً ۵۰٪ کنید"})
        addPair(text, std::exchange(y, y + 50), 40);
    addPair(mixedSentences.join(' '), y, 320);
    // The picture is for a person to compare the two columns; the test itself only checks that one
    // name is shown.
    savePicture("text-shaping");
    EXPECT_TRUE(shows(u"مریم احمدی"));
}

} // namespace
} // namespace orvanta::test
