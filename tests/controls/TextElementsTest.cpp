/*
 * Checks how TitleText and TextParag lay out, scroll and replace their texts. Each test sets texts
 * on the same two elements, which the fixture takes from one piece of art, so what an earlier text
 * left behind shows up in the next.
 */
#include "controls/TextParag.h"
#include "controls/TitleText.h"
#include "platform/display/Bitmap.h"
#include "support/Test.h"
#include "text/UnicodeStatic.h"

namespace orvanta::test {
namespace {

class TextElements : public StageTest {
protected:
    Clip& page = showArt("<clip name='title' class='TitleText'><text w='300' text='sample'/></clip>"
                         "<clip name='block' class='TextParag' x='100' y='200'><text w='500' h='150'/></clip>");
    TitleText& title = page.part<TitleText>("title");
    TextParag& block = page.part<TextParag>("block");
};

TEST_F(TextElements, ATitleIsShapedAndWidensWithoutStretching)
{
    EXPECT_EQ(title.text(), "");
    title.setWidth(600);
    title.setText("کارتابل");
    EXPECT_EQ(title.text(), UnicodeStatic::convert("کارتابل"));
    // The title grows by widening its field; a changed scale would distort the letters.
    EXPECT_EQ(title.scaleX(), 1);
    EXPECT_NEAR(areaOf(u"کارتابل").right(), 598, 1);
}

TEST_F(TextElements, OnlyMoreThanTwoLinesScrollAndEachTextStartsInPlace)
{
    block.setUp("یک\nدو");
    EXPECT_FALSE(block.mask());
    EXPECT_LT(block.height(), 150);

    // The second round starts from a block the first has dragged away, so setUp() must put it back
    // before masking it.
    for (int round = 0; round < 2; ++round) {
        block.setUp(QString("سطر\n").repeated(12));
        tick();
        EXPECT_EQ(block.stageClip(), QRectF(100, 200, 500, 150));
        drag({550, 330}, {550, 220}, 12, 12);
        EXPECT_LT(block.y(), 150);
    }
    block.setUp("کوتاه");
    EXPECT_FALSE(block.mask());
    EXPECT_EQ(block.y(), 200);
    EXPECT_EQ(block.height(), 150);
}

TEST_F(TextElements, LiveLinksAndNativeTextAreNoPictures)
{
    block.setUp("<a href='https://example.org/'>پیوند</a>", {.activateLinks = true});
    tap(580, 220);
    EXPECT_EQ(Sandbox::openedUrls().size(), 1);

    block.setUp("قبلی");
    // Three lines would normally scroll, but native text gets no mask, and the picture of the
    // previous text must be gone.
    block.setUp("یک\nیک\nیک", {.useNativeText = true});
    EXPECT_TRUE(findAll<Bitmap>().empty());
    EXPECT_FALSE(block.mask());
    tap(block);
    type(u"a");
    // The typed letter must leave the text unchanged.
    EXPECT_EQ(editorText(), UnicodeStatic::KaafYe("یک\nیک\nیک"));

    block.setUp("بعدی");
    EXPECT_TRUE(shows(u"بعدی"));
}

} // namespace
} // namespace orvanta::test
