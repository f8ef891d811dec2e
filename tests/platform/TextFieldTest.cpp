/*
 * Checks how a text field draws, wraps, measures and parses its text, which links it opens, and
 * how open markup elements are tracked. The fixture puts one field, 300 pixels wide, on the stage.
 * Its tests set text or markup and then read the result back from the field's own measurements,
 * from pixels drawn into a bitmap, or from the links that were opened. Width expectations rest on
 * 296 usable pixels, the field less 2 at either side.
 */
#include "platform/text/TextField.h"

#include "platform/display/Bitmap.h"
#include "platform/text/Fonts.h"
#include "platform/text/LargeGlyphs.h"
#include "platform/text/OpenElements.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

class Field : public StageTest {
protected:
    TextField& field = showArt("<text name='field' w='300' h='400' size='40'/>").part<TextField>("field");
};

TEST_F(Field, DrawsShapedTextLeftToRightWithoutReordering)
{
    // Meem, lam-alef, seen: only the meem, on the left, reaches far below the baseline.
    field.setText(QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
    const auto picture = BitmapData::create(300, 100);
    picture->draw(field);
    const auto reachesDown = [&](int index) {
        const QRect box = field.charBoundaries(index)->toRect();
        const int y = int(field.line(0).ascent + 9);
        for (int x = box.left(); x < box.right(); ++x) {
            if (picture->pixel(x, y).alpha() > 128)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(reachesDown(0));
    EXPECT_FALSE(reachesDown(2));
    EXPECT_NEAR(field.charBoundaries(2)->right(), 298, 0.01);

    // With the field hidden, only the bitmap can answer for the words. They are looked for in
    // plain letters and reading order, although the field was given joined forms in reverse.
    field.setVisible(false);
    stage().add<Bitmap>(picture);
    EXPECT_TRUE(shows(u"سلام")) << "A capture is still found by its words";
}

TEST_F(Field, LargeGlyphsLandWhereSmallOnesDoAndAreFilledOnce)
{
    field.setText(QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3 Orvanta"));
    const auto drawnAt = [&](double scale) {
        const auto picture = BitmapData::create(300 * scale, 100 * scale);
        picture->draw(field, QTransform::fromScale(scale, scale));
        return picture->image().scaled(300, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto inkBox = [](const QImage& picture) {
        QRect box;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) > 128)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    // Beyond the size up to which the painter keeps glyphs, and within it.
    const QImage large = drawnAt(2.5);
    // Read before the small drawing, so that the figure covers what the large one left behind.
    const qint64 kept = LargeGlyphs::keptBytes();
    const QImage small = drawnAt(1);
    const QRect largeInk = inkBox(large);
    const QRect smallInk = inkBox(small);
    // Two blank pictures would agree on edges and pixels alike, so there has to be ink first.
    ASSERT_FALSE(smallInk.isEmpty());
    for (const auto& [edge, other] : {std::pair(largeInk.left(), smallInk.left()),
                                      {largeInk.right(), smallInk.right()},
                                      {largeInk.top(), smallInk.top()},
                                      {largeInk.bottom(), smallInk.bottom()}})
        EXPECT_NEAR(edge, other, 1);
    qint64 differing = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x)
            differing += std::abs(qAlpha(large.pixel(x, y)) - qAlpha(small.pixel(x, y))) > 128;
    }
    EXPECT_LT(differing, 40);

    EXPECT_GT(kept, 0);
    drawnAt(2.5);
    EXPECT_EQ(LargeGlyphs::keptBytes(), kept) << "drawn again from what was kept";
}

TEST_F(Field, ThePersianFaceShowsPersianDigitsButInLatinWords)
{
    FontFace& persian = FontFace::of({});
    EXPECT_EQ(persian.glyph(0xE824).index, persian.glyph(0x064C).index);
    EXPECT_NE(persian.glyph(u'A').index, 0U);
    EXPECT_NE(FontFace::of({.font = "Latin"}).glyph(u'5').file, persian.glyph(u'5').file);

    // Digits change unless Latin text claims them: 58 among Persian words and a bare date change,
    // while chart_Q3-2025.png keeps its digits as one run. In "Page 3 of 10" the numbers stand
    // alone but their line is Latin, and the line after it is judged separately.
    for (const auto& [text, shown] : std::initializer_list<std::pair<QString, QString>>{
             {"تصویر 58 و 12:30", "تصویر ۵۸ و ۱۲:۳۰"},
             {"1402/05/17", "۱۴۰۲/۰۵/۱۷"},
             {"پیوست chart_Q3-2025.png و 3 صفحه", "پیوست chart_Q3-2025.png و ۳ صفحه"},
             {"کد PRJ-2024/17، نسخه v2.1 و (lib32)", "کد PRJ-2024/17، نسخه v2.1 و (lib32)"},
             {"Page 3 of 10\nصفحه 3", "Page 3 of 10\nصفحه ۳"},
             {"فایل2 و 2x", "فایل۲ و 2x"},
         }) {
        EXPECT_EQ(shownDigits(text, {}), shown) << qPrintable(text);
        EXPECT_EQ(shownDigits(text, {.font = "Latin"}), text);
    }
    RichText mixed("5 ", {.font = "Latin"});
    mixed.append("5", {});
    EXPECT_EQ(shownDigits(mixed), "5 ۵");

    // What is drawn, and measured.
    const auto drawn = [&](const QString& text) {
        field.setText(text);
        const auto pixels = BitmapData::create(300, 60);
        pixels->draw(field);
        return pixels->image();
    };
    EXPECT_EQ(drawn("تصویر 58"), drawn("تصویر ۵۸"));
    EXPECT_NE(drawn("file_58"), drawn("file_۵۸"));
}

TEST_F(Field, WrapsAtBlanksAndInsideLongRuns)
{
    field.setWordWrap(true);
    field.setText("alpha beta gamma\r\n" + QString(30, u'-') + "\n");
    // The blank at a break stays on the line it ends. That line has 11 characters and the next 6,
    // as \r\n counts as one newline, so the dashes start at 17.
    EXPECT_EQ(field.lineText(0), "alpha beta ");
    EXPECT_EQ(field.lineText(1), "gamma\n");
    EXPECT_EQ(field.line(2).offset, 17);
    // Two lines of words, two of dashes cut for lack of a blank, and an empty one after the final
    // newline make 5.
    EXPECT_EQ(field.numLines(), 5);
    EXPECT_LE(field.textWidth(), 296);
    EXPECT_FALSE(field.charBoundaries(16));

    field.setWordWrap(false);
    field.setScrollH(1e6);
    EXPECT_EQ(field.numLines(), 3);
    EXPECT_DOUBLE_EQ(field.scrollH(), field.textWidth() - 296);
}

TEST_F(Field, MarkupReadsBackAsItWasSet)
{
    field.setHtmlText("<p align='center'>a<b>b<font size=\"20\" color='#FF0000'>c</font></b></p>"
                      "1 < 2 &amp; <img src='x'><i>&#1587;<br/><br><a href='tel:1'>d</a></u>\n");
    EXPECT_EQ(field.text(), "abc\n1 < 2 & س\n\nd\n");
    EXPECT_EQ(field.textFormat(2),
              (TextFormat{.size = 20, .color = Qt::red, .bold = true, .align = TextAlign::Center}));

    // The written markup need not match the input, but reading it and writing it again must change
    // nothing.
    const QString markup = field.htmlText();
    field.setHtmlText(markup);
    EXPECT_EQ(field.text(), "abc\n1 < 2 & س\n\nd\n");
    EXPECT_EQ(field.htmlText(), markup);
}

TEST(OpenElements, AClosingTagFindsItsElementWithoutSearching)
{
    // The shapes that cost a search of every open element: closings of a name that is not open, or only far down.
    constexpr std::size_t depth = 20'000;
    for (const QString closing : {"I", "B"}) {
        OpenElements open({});
        open.open("B", {.bold = true});
        for (std::size_t index = 0; index < depth; ++index)
            open.open("FONT", {.size = double(index + 1)});
        for (std::size_t index = 0; index < depth; ++index)
            open.close(closing);
        // About 40,000 calls may take 80,000 steps together; a scan of the stack for each closing
        // would take hundreds of millions.
        EXPECT_LE(open.steps(), 4 * depth) << qPrintable(closing);
        EXPECT_EQ(open.innermost().format.size, closing == "I" ? double(depth) : 12);
    }

    OpenElements nested({});
    nested.open("B", {.bold = true});
    nested.open("I", {.italic = true});
    nested.open("B", {.underline = true});
    EXPECT_TRUE(nested.close("B")->format.underline);
    EXPECT_FALSE(nested.close("U"));
    EXPECT_TRUE(nested.close("B")->format.bold) << "and the I inside it";
    EXPECT_FALSE(nested.close("I"));
    EXPECT_EQ(nested.innermost().format, TextFormat{});
}

TEST_F(Field, OnlySafeLinksOpen)
{
    field.setHtmlText("<a href='file:///etc/passwd'>bad</a> <a href='https://example.org/'>good</a>");
    // The visible text is "bad good", so index 1 falls in the first link and index 5 in the
    // second.
    tap(field.charBoundaries(1)->center());
    tap(field.charBoundaries(5)->center());
    EXPECT_THAT(Sandbox::openedUrls(), testing::ElementsAre(QUrl("https://example.org/")));
}

} // namespace
} // namespace orvanta::test
