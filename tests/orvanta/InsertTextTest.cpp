/*
 * Lays out form rows of a title, a text and buttons, and checks where the parts land, how high a
 * row becomes and how it takes input. Texts run from right to left, so the title stands at the
 * right with the content to its left. A row with one line is 104 units high, the number that most
 * of the height checks build on. The tests cover growing, scrolling, editing and folding, and a
 * last one puts several rows together as a form.
 */
#include "orvanta/displayElements/InsertText.h"

#include "support/Test.h"
#include "text/Unicode.h"

namespace orvanta::test {
namespace {

class Row : public StageTest {
protected:
    Row() { Unicode::estesna = "-[]«»\""; }

    InsertText& addRow(double y)
    {
        InsertText& added = *page.add<InsertText>();
        added.setPosition({52, y});
        added.acitavateMargine();
        return added;
    }
    // The art comes wrapped in a clip, so its first child is taken: that is the button which the
    // row is given to place.
    DisplayObject* button(const QString& glyph)
    {
        return showArt("<use symbol='InsertTextButton' glyph='" + glyph + "'/>").childAt(0);
    }

    // The card runs from 32 to 992 and rows start at 52, so 920 leaves 20 units free on both
    // sides.
    static constexpr double width = 920;
    Clip& page = showArt("<rect x='32' y='32' w='960' h='720' radius='cardRadius' fill='surface' stroke='line'/>");
    InsertText& row = addRow(32);
    Object listener;
};

TEST_F(Row, ButtonsTitleAndContentShareTheWidth)
{
    const std::vector left{button("add"), button("remove")};
    DisplayObject* right = button("expand_more");
    row.setUp("گیرنده:", "مریم احمدی", width, {.buttons = left, .rightButtons = {right}});
    tick();
    // Each button takes 90 units: the left ones stand at 0 and 90, the content follows at 180, and
    // the right one starts at 920 - 90 = 830. The title ends 5 units before that, at 825.
    EXPECT_EQ(left[0]->position(), QPointF(0, 8));
    EXPECT_EQ(left[1]->x(), 90);
    EXPECT_EQ(row.contentMC->x(), 180);
    EXPECT_EQ(right->x(), width - 90);
    EXPECT_EQ(row.titleMC->boundsInParent().right(), width - 95);
    // Measured on the letters as shown: the title lies to the right of the content, with a gap of
    // 5.
    EXPECT_NEAR(areaOf(u"گیرنده").left() - areaOf(u"مریم احمدی").right(), 5, 1);
    EXPECT_NEAR(row.height(), 104, 0.001);
}

TEST_F(Row, AGrowingRowFollowsItsLinesAndTakesTapsWhileEmpty)
{
    row.setUp("گیرنده:", "یک\nدو\nسه", width, {.enableContentScroll = false});
    // Three lines stand in the row. The first fits in the 104 units, and each of the other two
    // adds the height of a line.
    EXPECT_NEAR(row.height(), 104 + 2 * row.contentMC->part<TextField>("content_txt").line(0).height(), 0.001);
    EXPECT_NEAR(row.part("devider_mc").y(), row.height(), 0.001);

    // Without a text the row falls back to the height of one line and does not collapse.
    row.setText(std::nullopt);
    EXPECT_NEAR(row.height(), 104, 0.001);
    int taps = 0;
    row.contentMC->on(MouseEvent::CLICK, &listener, [&] { ++taps; });
    // One tap near the top and one near the bottom of the 104 units, where no letter stands: the
    // empty content must take taps over the whole height.
    tap(row.localToGlobal({300, 8}));
    tap(row.localToGlobal({300, 96}));
    EXPECT_EQ(taps, 2);
}

TEST_F(Row, ALongTextScrollsUntilPressesAreListenedFor)
{
    const QString text = QString("سطر\n").repeated(9);
    row.setUp("متن:", text, width);
    // A listener for clicks leaves scrolling on; one for MOUSE_DOWN, added further down, turns it
    // off.
    row.on(MouseEvent::CLICK, &listener, [] {});
    tick();
    const QPointF start = row.contentMC->localToGlobal();
    EXPECT_EQ(start, row.localToGlobal(row.contentMC->position()));
    // Moves the pointer up by 85 units, of which the text must follow more than 40.
    const auto dragUp = [&] { drag(start + QPointF(400, 45), start + QPointF(400, -40), 12, 12); };
    dragUp();
    EXPECT_LT(row.contentMC->localToGlobal().y(), start.y() - 40);
    EXPECT_NEAR(row.height(), 104, 0.001);
    // Setting a text scrolls back to its start, even when the text is the same as before.
    row.setText(text);
    tick();
    EXPECT_EQ(row.contentMC->localToGlobal(), start);

    row.on(MouseEvent::MOUSE_DOWN, &listener, [] {});
    row.setText(text);
    dragUp();
    EXPECT_EQ(row.contentMC->localToGlobal(), start);
}

TEST_F(Row, AnEditableRowReportsEachChange)
{
    row.setUp("موضوع:", "", width, {.editable = true});
    int changes = 0;
    row.on(Event::CHANGE, &listener, [&] { ++changes; });
    // A text set by code is reported as a change too, not just one that is typed.
    row.setText("نامه");
    EXPECT_EQ(changes, 1);
    tap(row.localToGlobal({300, 8}));
    // The Persian digits typed here come out as 12, and the line break leaves nothing in the text.
    type(u" ۱۲\n");
    EXPECT_EQ(row.text(), "نامه 12");
    EXPECT_TRUE(shows(u"نامه 12"));
}

TEST_F(Row, FoldsAndUnfoldsInTenTicks)
{
    row.setUp("رونوشت:", "", width, {.hideAtFirst = true});
    EXPECT_EQ(row.height(), 0);
    EXPECT_FALSE(row.visible());
    row.switchView();
    tick(5);
    // Half of the ten ticks gives half of the height, 104 / 2 = 52.
    EXPECT_NEAR(row.height(), 52, 0.01);
    tick(5);
    EXPECT_NEAR(row.height(), 104, 0.01);
    EXPECT_EQ(row.alpha(), 1);
    row.hide();
    tick();
    // Folding has only begun and the row can still be seen, but its children already take no mouse
    // input.
    EXPECT_FALSE(row.mouseChildren());
    tick(9);
    EXPECT_EQ(row.height(), 0);
    EXPECT_FALSE(row.visible());
}

TEST_F(Row, ScreensOfAForm)
{
    row.setUp("موضوع:", "پاسخ به درخواست اعتبار 1405", width, {.editable = true, .buttons = {button("expand_more")}});
    // Each row starts where the one above ends. This one may grow with its long list of names, so
    // the rows below are placed by its measured height.
    InsertText& receivers = addRow(row.y() + row.height());
    receivers.setUp("گیرنده:", "مریم احمدی (امور مالی)، رضا کریمی (پشتیبانی)، سارا موسوی (فناوری اطلاعات)", width,
                    {.buttons = {button("remove_circle_outline"), button("add_circle_outline")},
                     .enableContentScroll = false,
                     .rightButtons = {button("unfold_more")}});
    const double y = receivers.y() + receivers.height();
    addRow(y).setUp("مهلت پاسخ گویی:", "1405/10/5    9:5", width);
    addRow(y + 104).setUp("دبیرخانه:", "دبیرخانهٔ مرکزی شرکت آب منطقه‌ای", width / 2,
                          {.buttons = {button("expand_more")}});
    tick(30);
    savePicture("form-rows");
    row.activeKeyBoard();
    savePicture("form-rows-editing");
    // The editor opened over the row must hold the same text as the row.
    EXPECT_EQ(editorText(), row.text());
}

} // namespace
} // namespace orvanta::test
