/*
 * Tests TextPad, whose place is on the stage but whose text lives in a QTextEdit widget laid over
 * the window. The tests hold the two against each other: the pad's text, bounds and CHANGE events
 * on one side, the widget's document, place and visibility on the other. show() puts a pad into
 * the list of a small page, and changes counts its events. The page also has a header above the
 * list and a hidden cover, which give the editor something to be clipped by and covered with.
 */
#include "media/textPad/TextPad.h"

#include "content/Lang.h"
#include "controls/ScrollZK.h"
#include "media/textPad/TextPadTopMenu.h"
#include "platform/storage/LocalStore.h"
#include "support/Test.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace orvanta::test {
namespace {

class TextPadTest : public StageTest {
protected:
    TextPad& show(const QString& option = {})
    {
        TextPad& pad = *list.add<TextPad>(QRectF(0, 0, 760, 500), option);
        pad.setPosition({132, 100});
        pad.on(Event::CHANGE, &pad, [this] { ++changes; });
        tick();
        return pad;
    }
    // Searched for on each call and never kept, since the editor goes when its pad leaves the
    // stage.
    QTextEdit& editor() { return *window().findChildren<QTextEdit*>().back(); }
    QRectF onStage(const QWidget& widget)
    {
        // Turns the widget's rectangle from window pixels into stage units, so that it can be
        // compared with stageBounds().
        return window().stageToWindow().inverted().mapRect(QRectF(widget.mapTo(&window(), QPoint()), widget.size()));
    }

    int changes = 0;
    Clip& page = showArt(R"(<clip name="list_mc" y="400">
                              <rect w="1024" h="2000" fill="ground"/>
                              <rect x="132" y="100" w="760" h="500" fill="surface" stroke="border"/>
                            </clip>
                            <rect w="1024" h="400" fill="primary"/>
                            <rect name="cover_mc" w="1024" h="1366" fill="scrim" visible="false"/>)");
    Clip& list = page.part<Clip>("list_mc");
};

TEST_F(TextPadTest, ScreensOfTypingPersianAndAskingForTheOption)
{
    Lang::load();
    TextPad& pad = show(Lang::t("popular_texts"));
    tap(pad);
    type(u"با سلام و احترام،\nنامهٔ شمارهٔ ۱۲۴ (Draft) برای بررسی ارسال شد.");
    EXPECT_EQ(pad.text(), u"با سلام و احترام،\nنامهٔ شمارهٔ ۱۲۴ (Draft) برای بررسی ارسال شد.");
    // Typing signals once for each character, the line break included.
    EXPECT_EQ(changes, pad.text().size());
    savePicture("text-pad");

    // The option's handler replaces the whole text. That counts as one change, and a carriage
    // return comes back as a line feed.
    pad.on(TextPadTopMenu::EVENT_USER_OPTION, &pad, [&] { pad.setText("a\rb"); });
    changes = 0;
    choose(Lang::t("popular_texts"));
    EXPECT_EQ(pad.text(), "a\nb");
    EXPECT_EQ(changes, 1);
}

TEST_F(TextPadTest, SizeAndAlignmentStayWithinLimitsAndOutlastTheRun)
{
    const auto size = [] { return LocalStore::open("textPadDefaults").get("mySize"); };
    ticksAfterAction = 0;
    // Runs as an earlier start of the program, so what is checked afterwards must have come from
    // storage.
    inEarlierRun([&] {
        show();
        EXPECT_TRUE(editor().document()->defaultTextOption().alignment() & Qt::AlignRight);
        tap("size_n_mc");
        EXPECT_EQ(size(), Value(29));
        // The size starts at 30 and one step down gave 29. Adding 55 would make 84, but it stops
        // at 80.
        for (int press = 0; press < 55; ++press)
            tap("size_p_mc");
        tap("align_mc");
    });
    // The font is sized in window pixels; dividing by the window's scale gives design units. The
    // checks allow 2 for rounding.
    const auto shownSize = [&] { return editor().fontInfo().pixelSize() / window().stageToWindow().m11(); };
    show();
    EXPECT_NEAR(shownSize(), 80, 2);
    EXPECT_TRUE(editor().document()->defaultTextOption().alignment() & Qt::AlignLeft);
    // 75 steps down from 80 would end at 5; the lower limit is 10.
    for (int press = 0; press < 75; ++press)
        tap("size_n_mc");
    EXPECT_EQ(size(), Value(10));
    EXPECT_NEAR(shownSize(), 10, 2);
}

TEST_F(TextPadTest, TextWaitsForTheStageAndLeavesWithIt)
{
    const auto pad = make<TextPad>(QRectF(0, 0, 760, 500));
    QStringList signalled;
    pad->on(Event::CHANGE, pad.get(), [&] { signalled << pad->text(); });
    // Off the stage the text is held back: text() stays empty until the pad is added, which
    // delivers and signals it once.
    pad->setText("kept");
    EXPECT_EQ(pad->text(), "");
    list.addChild(pad);
    EXPECT_EQ(signalled, QStringList{"kept"});

    // Leaving the stage ends the text, and the one set earlier is not brought back.
    pad->removeFromParent();
    list.addChild(pad);
    EXPECT_EQ(pad->text(), "");
}

TEST_F(TextPadTest, ASetTextKeepsThePaddingThatTypingHas)
{
    TextPad& pad = show();
    tap(pad);
    type(u"سلام");
    const auto textRight = [&] {
        const QTextBlock line = editor().document()->firstBlock();
        // The right end of the first line within the document: where its block starts plus how far
        // its text reaches.
        return editor().document()->documentLayout()->blockBoundingRect(line).x() +
               line.layout()->lineAt(0).naturalTextRect().right();
    };
    const double typed = textRight();
    EXPECT_LT(typed, editor().viewport()->width() - 10);
    pad.setText("سلام");
    EXPECT_NEAR(textRight(), typed, 0.5);
}

TEST_F(TextPadTest, EditorFollowsAScrollingListAndIsClippedToIt)
{
    TextPad& pad = show();
    const auto scroller =
        make<ScrollZK>(&list, QRectF(0, 400, 1024, 900), ScrollOptions{.targetArea = QRectF(0, 0, 1024, 2000)});
    // At x = 60, left of the pad that starts at 132, so the drag moves the list and not the
    // editor.
    press({60, 1200});
    for (int step = 1; step <= 30; ++step) {
        moveTo({60, 1200 - 15.0 * step});
        tick();
        ASSERT_NEAR(onStage(editor()).bottom(), pad.stageBounds().bottom(), 2) << step;
    }
    // The list moved up by 30 × 15 = 450, taking the pad's centre from 750 to about 300, under the
    // header that ends at 400.
    ASSERT_LT(pad.stageBounds().center().y(), 400);
    EXPECT_TRUE(editor().isVisible());
    // The widget around the editor must be cut off at the list's upper edge, or the editor would
    // lie over the header.
    EXPECT_NEAR(onStage(*editor().parentWidget()).top(), 400, 2);
}

TEST_F(TextPadTest, EditorHidesWhileCoveredOrHiddenAndKeepsItsText)
{
    TextPad& pad = show();
    pad.setText("kept");
    // Each object comes with the visibility that hides the editor: the cover when it is shown, the
    // pad and its list when they are not.
    const std::pair<DisplayObject*, bool> ways[] = {{&page.part("cover_mc"), true}, {&pad, false}, {&list, false}};
    for (const auto& [object, hidesWhenVisible] : ways) {
        object->setVisible(hidesWhenVisible);
        tick();
        EXPECT_FALSE(editor().isVisible());
        object->setVisible(!hidesWhenVisible);
        tick();
        EXPECT_TRUE(editor().isVisible());
    }
    EXPECT_EQ(pad.text(), "kept");
}

} // namespace
} // namespace orvanta::test
