/*
 * Checks drawing at three levels: Paper, which turns strokes into pictures; DrawPad, which adds
 * tools, zoom and backgrounds; and FullScreenDrawPad, the overlay that edits a pad's drawing and
 * hands it back. PaperTest calls startDraw, lineTo and stopDraw itself, while DrawPadTest works
 * through taps, drags and pinches on a page. Most results are read from exported bitmaps, in which
 * ink is black and bare paper transparent. The overlay is one shared object, so the fixture adds
 * it to the stage and sets it up before any pad is shown.
 */
#include "media/drawPad/DrawPad.h"

#include "base/BitmapEffects.h"
#include "content/Lang.h"
#include "controls/ScrollZK.h"
#include "controls/popForm/PopButton.h"
#include "controls/sliderMenu/SliderManager.h"
#include "media/drawPad/FullScreenDrawPad.h"
#include "media/drawPad/Paper.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

constexpr quint32 white = 0xFFFFFF;
// Differs from white, from ink and from transparency, so a pixel of this colour proves that the
// background shows.
const QColor cream(255, 244, 214);

// Wants pure black, so a softened edge pixel does not count; test points should lie well inside a
// stroke.
bool isInked(const SharedBitmapData& picture, int x, int y)
{
    return picture->pixel(x, y) == QColor(Qt::black);
}

bool isClear(const SharedBitmapData& picture, int x, int y)
{
    return picture->pixel(x, y).alpha() == 0;
}

class PaperTest : public StageTest {
protected:
    void stroke(QPointF from, QPointF to, bool erases = false)
    {
        // Draws in black, 10 thick. An erasing stroke is also given the background picture.
        paper->startDraw(0, 10, from, erases ? background : nullptr, erases);
        paper->lineTo(to);
        paper->stopDraw();
    }
    // The first flag trims the export to the ink plus a margin, the second includes the
    // background. With both off, the result is the ink alone at the paper's full size, so paper
    // coordinates can be used as pixels.
    SharedBitmapData drawing() { return paper->exportBitmap(false, false)->bitmapData(); }

    SharedBitmapData background = BitmapData::create(200, 100, false, cream);
    std::shared_ptr<Paper> paper = make<Paper>(background);
};

TEST_F(PaperTest, ExportAddsItsMarginOnceHoweverOftenTheDrawingWasFlattened)
{
    // Each wait is long enough for the stroke to be flattened into the bitmap, so a margin added
    // at every flattening would have piled up twelve times.
    for (int round = 0; round < 12; ++round) {
        stroke({50, 50}, {150, 50});
        wait(250);
    }
    const auto exported = paper->exportBitmap(true, false);
    // The stroke is 10 thick with ends reaching 5 further, so its ink covers 45 to 155 across and
    // 45 to 55 down. A margin of 2 on each side gives the corner (43, 43), the width 110 + 4 = 114
    // and the height 10 + 4 = 14.
    EXPECT_EQ(exported->position(), QPointF(43, 43));
    EXPECT_NEAR(exported->width(), 114, 1);
    EXPECT_EQ(exported->height(), 14);
    EXPECT_EQ(paper->exportBitmap(true, true)->boundsInParent(), QRectF(-2, -2, 204, 104));
}

TEST_F(PaperTest, AnExportDrawnOnAgainKeepsItsSizeAndOnlyWhatShowsCounts)
{
    stroke({50, 50}, {150, 50});
    const auto exported = paper->exportBitmap(true, false);
    // Taken in again, as a letter's stored drawing is, and exported once more.
    const auto again = make<Paper>(nullptr, exported->bitmapData());
    const auto reexported = again->exportBitmap(true, false);
    // The ink already stands 2 in from each side of this picture, so trimming to it and adding the
    // margin again gives the same rectangle, at the origin.
    EXPECT_EQ(reexported->boundsInParent(), QRectF(QPointF(), exported->bitmapData()->rect().size()));
    EXPECT_EQ(reexported->bitmapData()->image(), exported->bitmapData()->image());

    // A picture with nothing but transparent pixels counts as blank, although a picture was given.
    EXPECT_TRUE(make<Paper>(nullptr, BitmapData::create(40, 30))->isBlank());
    EXPECT_FALSE(again->isBlank());
}

TEST_F(PaperTest, StrokesStayVectorsOnlyUntilAPauseAndATapLeavesAMark)
{
    // The pause is counted from the end of the last stroke. This one is 450 old at the first check
    // and still a Shape, because the second began after 150 and ended 150 before the check; 60
    // more and both are flattened.
    stroke({20, 20}, {80, 20});
    wait(150);
    // No lineTo follows: a press and release in one place must leave a dot.
    paper->startDraw(0, 10, {100, 70});
    wait(150);
    paper->stopDraw();
    wait(150);
    // Put on the stage just now so that findAll can see the paper's shapes.
    stage().addChild(paper);
    EXPECT_EQ(findAll<Shape>().size(), 2u);
    wait(60);
    EXPECT_TRUE(findAll<Shape>().empty());
    EXPECT_TRUE(isInked(drawing(), 50, 20));
    EXPECT_TRUE(isInked(drawing(), 100, 70));
}

TEST_F(PaperTest, DroppingAStrokeKeepsTheOneBeforeIt)
{
    stroke({20, 20}, {180, 20});
    for (const bool erases : {false, true}) {
        paper->startDraw(0, 10, {100, 90}, erases ? background : nullptr, erases);
        paper->lineTo({100, 5});
        tick(20);
        // The first call drops the open stroke. The second finds none open and must not take the
        // finished stroke instead.
        paper->canselCurrentOpenDraw();
        paper->canselCurrentOpenDraw();
    }
    // The dropped strokes ran up x = 100, across the finished line at y = 20. Ink here shows that
    // the eraser's work was undone, and the clear point below shows that the pen's was.
    EXPECT_TRUE(isInked(drawing(), 100, 20));
    EXPECT_TRUE(isClear(drawing(), 100, 60));
}

TEST_F(PaperTest, EraserWorksBesideThePictureAndClearingKeepsThePicture)
{
    // Runs to x = 400 although the background is 200 wide, so the erasing at x = 300 happens
    // beside the picture.
    stroke({5, 50}, {400, 50});
    stroke({300, 0}, {300, 100}, true);
    const auto exported = paper->exportBitmap(true, false, 2);
    // The export starts at the trimmed corner and has two pixels for each paper unit, so the point
    // must be converted. The 40 pixels added below are 20 units, well outside the eraser's half
    // thickness of 5.
    const QPoint erased = exported->globalToLocal({300, 50}).toPoint();
    EXPECT_TRUE(isClear(exported->bitmapData(), erased.x(), erased.y()));
    EXPECT_TRUE(isInked(exported->bitmapData(), erased.x() + 40, erased.y()));
    EXPECT_EQ(drawing()->rect().size(), QSize(200, 100));

    paper->clear();
    EXPECT_EQ(paper->exportBitmap(false, true)->bitmapData()->pixel(100, 50), cream);
}

class DrawPadTest : public StageTest {
protected:
    void SetUp() override
    {
        // Comes first, because the button's label below is looked up in the loaded texts.
        Lang::load();
        stage().addChild(make<FullScreenDrawPad>());
        FullScreenDrawPad::setUp(stage().visibleArea());
        page.part<PopButton>("below_mc").setUp(Lang::t("save"));
    }

    DrawPad& show(const PadPicture& background = {}, const PadPicture& drawing = {}, quint32 color = white)
    {
        return *page.add<DrawPad>(color, area, background, drawing);
    }
    /// In the units of the top-most paper.
    void draw(QPointF from, QPointF to)
    {
        // Going through the paper's own transform puts a stroke at the same place of the drawing
        // whatever the zoom or offset. While the overlay is open, this finds the overlay's paper.
        const Paper& paper = find<Paper>();
        drag(paper.localToGlobal(from), paper.localToGlobal(to));
    }
    static QByteArray letterhead() { return BitmapEffects::createPNG(*BitmapData::create(600, 800, false, cream)); }

    // Centred in the design's width of 1024 (132 + 760 + 132) and ending at y = 1150, above the
    // page's button.
    const QRectF area{132, 150, 760, 1000};
    // A page's button under the pad, which the pad must leave free.
    Clip& page = showArt(R"(<use symbol="PadConfirmButton" name="below_mc" x="512" y="1200+button/2"/>)");
};

TEST_F(DrawPadTest, ScreensOfATemplateEditedOnTheFullScreenAndPartlyErased)
{
    DrawPad& pad = show(letterhead(), {}, 0x999999);
    // Locked like this, the pad shows no pens and a tap on it opens the full screen.
    pad.lock(false, true);
    // Without any ink there is no bitmap at all, not an empty one.
    EXPECT_EQ(pad.exportBitmap(), nullptr);
    EXPECT_EQ(pad.width(), 760);
    tick();
    EXPECT_FALSE(has("pen_mc5"));
    // The 600 wide template is centred in the 760 wide pad: 132 + 80 = 212. It keeps its own size.
    EXPECT_EQ(find<Paper>().stageBounds(), QRectF(212, 150, 600, 800));
    // A pinch on the locked pad must not count as the tap that opens the overlay.
    pinch(area.center(), 200, 400);
    EXPECT_FALSE(has("minimizel_screen_mc"));

    tap(pad);
    EXPECT_FALSE(has("full_screen_mc"));
    // The device must not turn while the overlay is open; using the drawing gives the setting
    // back.
    EXPECT_FALSE(Device::autoOrients);
    tap("pen_mc15");
    draw({100, 300}, {500, 300});
    tap("erase_mc25");
    EXPECT_TRUE(shows(Lang::t("eraser")));
    // Crosses the line at x = 300. The template must show through there, and the exported ink must
    // have a gap between 200 and 400.
    draw({300, 200}, {300, 400});
    EXPECT_EQ(colorAt(find<Paper>().localToGlobal({300, 300})), cream);
    savePicture("draw-overlay");
    choose(Lang::t("use_it"));

    EXPECT_TRUE(Device::autoOrients);
    EXPECT_EQ(find<Paper>().stageBounds(), QRectF(212, 150, 600, 800));
    const SharedBitmapData drawing = pad.exportBitmap(false, false);
    EXPECT_EQ(drawing->rect().size(), QSize(600, 800));
    EXPECT_TRUE(isInked(drawing, 200, 300));
    EXPECT_TRUE(isInked(drawing, 400, 300));
    EXPECT_TRUE(isClear(drawing, 300, 300));
    EXPECT_TRUE(isClear(drawing, 50, 50));
}

TEST_F(DrawPadTest, TripsToTheFullScreenNeitherGrowNorMoveTheDrawing)
{
    for (const bool onTemplate : {false, true}) {
        SCOPED_TRACE(onTemplate ? "on a template" : "on nothing");
        DrawPad& pad = show(onTemplate ? PadPicture(letterhead()) : PadPicture(), {}, 0x999999);
        pad.lock(false, true);
        tick();
        tap(pad);
        draw({100, 300}, {300, 340});
        choose(Lang::t("use_it"));
        const auto first = pad.exportDrawing(false, false);
        // The ink's box around one straight stroke has its centre on the stroke, so this pixel
        // must be ink.
        const QPoint onStroke = first->bitmapData()->visibleRect().center();
        ASSERT_TRUE(isInked(first->bitmapData(), onStroke.x(), onStroke.y()));

        // Repeated so that a margin or shift gained on each trip would add up and show.
        for (int trip = 0; trip < 5; ++trip) {
            tap(pad);
            choose(Lang::t("use_it"));
            const auto again = pad.exportDrawing(false, false);
            EXPECT_EQ(again->boundsInParent(), first->boundsInParent()) << "trip " << trip;
            EXPECT_EQ(again->bitmapData()->image(), first->bitmapData()->image()) << "trip " << trip;
        }

        // What is added on the full screen goes beside the strokes, which stay where they were.
        tap(pad);
        draw({100, 500}, {300, 500});
        choose(Lang::t("use_it"));
        const auto added = pad.exportDrawing(false, false);
        // The first stroke spans 40 in height, from 300 to 340. With the new one at 500 the ink
        // spans 200, which is 160 more.
        EXPECT_GT(added->bitmapData()->visibleRect().height(), first->bitmapData()->visibleRect().height() + 150);
        // The two exports are trimmed to different corners, so the pixel goes through paper
        // coordinates: add the first corner, take off the second.
        const QPointF samePlace = first->position() + onStroke - added->position();
        EXPECT_TRUE(isInked(added->bitmapData(), int(samePlace.x()), int(samePlace.y())));
        // Otherwise the next round's taps and lookups could meet this pad.
        pad.removeFromParent();
    }
}

TEST_F(DrawPadTest, ScreensOfHandwritingThatKeepsUpWithThePointer)
{
    show();
    QPointF point(800, 400);
    press(point);
    for (int step = 1; step <= 90; ++step) {
        point = {760 - 6.0 * step + 40 * std::cos(step / 3.0), 400 + 70 * std::sin(step / 3.0)};
        moveTo(point);
        tick();
    }
    tick(6);
    // Tested before the release, so the ink has to reach the pointer while the stroke is still
    // open.
    EXPECT_TRUE(find<Paper>().hitTestPoint(point, true));
    release(point);
    double y = 500;
    for (const char* pen : {"pen_mc1", "pen_mc15", "pen_mc5"}) {
        tap(pen);
        draw({100, y}, {660, y + 30});
        y += 60;
    }
    savePicture("draw-pad");
}

TEST_F(DrawPadTest, EachToolBringsItsThicknessAndAloneIsTinted)
{
    DrawPad& pad = show();
    EXPECT_EQ(find("pen_mc5").tint(), QColor(0x88, 0x88, 0x88));
    for (const auto& [pen, thickness] : {std::pair("pen_mc1", 1), {"pen_mc15", 15}}) {
        // Clears the last round's stroke, which would otherwise count in the height below. The
        // eraser is then picked so that the pen has to take the tint from it.
        tap("refresh_mc");
        tap("erase_mc25");
        tap(pen);
        draw({100, 100}, {400, 100});
        // A level stroke is as high as the pen is thick, plus the margin of 2 above and below: 15
        // gives 19.
        EXPECT_NEAR(pad.exportBitmap()->height(), thickness + 4, 1);
        EXPECT_TRUE(find(pen).tint() && !find("erase_mc25").tint());
    }
}

TEST_F(DrawPadTest, SecondFingerDropsOnlyTheOpenStrokeAndZoomStaysInsideThePad)
{
    DrawPad& pad = show();
    // With no ticks after a gesture, the pinch follows the stroke at once. What its first finger
    // draws must go, while the finished stroke stays.
    ticksAfterAction = 0;
    draw({100, 100}, {400, 100});
    pinch(area.center(), 100, 700);
    EXPECT_LT(pad.exportBitmap()->height(), 12);
    EXPECT_GT(pad.exportBitmap()->width(), 295);
    // Spreading from 100 to 700 asks for seven times the size; the zoom stops at 5.
    EXPECT_EQ(find<Paper>().stageTransform().m11(), 5);
    // At this zoom the paper reaches far beyond the pad, yet a point on the page's button must
    // still hit the button.
    EXPECT_EQ(StageInput::targetAt({500, 1250}).name(), "below_mc");

    wheel(area.center(), -20, Qt::ControlModifier);
    EXPECT_EQ(find<Paper>().localToGlobal(), area.topLeft() + QPointF(0, 88));
}

TEST_F(DrawPadTest, MovingThePaperUnlocksOnlyADrawerThatItLocked)
{
    for (const bool lockedBefore : {false, true}) {
        if (lockedBefore)
            SliderManager::lock();
        DrawPad& pad = show();
        const QPointF start = find("move_mc").stageBounds().center();
        const QPointF before = find<Paper>().position();
        drag(start, start - QPointF(300, 200));
        EXPECT_LT((find<Paper>().position() - before + QPointF(300, 200)).manhattanLength(), 4);
        EXPECT_EQ(SliderManager::isLocked(), lockedBefore);

        press(start);
        EXPECT_TRUE(SliderManager::isLocked());
        // Removed in the middle of a drag, the pad must undo its own lock but leave one that was
        // there before it.
        pad.removeFromParent();
        EXPECT_EQ(SliderManager::isLocked(), lockedBefore);
        release(start);
    }
}

TEST_F(DrawPadTest, DrawingDoesNotScrollThePageAroundThePad)
{
    DrawPad& pad = show();
    const auto scroller =
        make<ScrollZK>(&page, QRectF(0, 0, 1024, 900), ScrollOptions{.targetArea = QRectF(0, 0, 1024, 2000)});
    // Drags 500 upwards inside a page that could scroll that way; the movement must all become
    // ink.
    draw({300, 600}, {300, 100});
    EXPECT_EQ(page.y(), 0);
    EXPECT_GT(pad.exportBitmap()->height(), 495);
}

TEST_F(DrawPadTest, PicturesComeFromAnAddressAndBadBytesLeaveThePadEmpty)
{
    const QString path = Files::inDocuments("letterhead.png");
    ASSERT_TRUE(Files::write(path, letterhead()));
    DrawPad& fromFile = show(QUrl::fromLocalFile(path), QByteArray());
    // The background is good and the drawing is not. Even so nothing is shown, not the background
    // alone.
    DrawPad& broken = show(letterhead(), QByteArray("no picture"));
    tick(2);
    EXPECT_EQ(fromFile.exportBitmap(false, true)->pixel(10, 10), cream);
    EXPECT_EQ(broken.exportBitmap(), nullptr);
    EXPECT_EQ(broken.numChildren(), 0);
}

TEST_F(DrawPadTest, ALoaderHandsOverOnlyThePictureOfItsLatestLoad)
{
    PadPictureLoader loader;
    std::vector<QSize> loaded;
    const PadPictureLoader::Done record{
        &loader, [&](const SharedBitmapData& pixels) { loaded.push_back(pixels->rect().size()); }};
    // Bytes take a later turn to decode, so this load is still under way when the next one
    // replaces it.
    loader.load(letterhead(), record);
    loader.load(BitmapData::create(3, 3), record);
    tick(2);
    EXPECT_EQ(loaded, std::vector{QSize(3, 3)}) << "the file decoded for the first load is not handed over";
    loader.load(letterhead(), record);
    EXPECT_EQ(loaded.size(), 1u) << "bytes are decoded on a later turn";
    tick(2);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_GT(loaded.back().width(), 3);
}

TEST_F(DrawPadTest, OverlayAnswersOnlyItsLatestEditAndTheBackKeyKeepsTheDrawing)
{
    QStringList answered;
    FullScreenDrawPad::edit(white, {}, {}, {&page, [&] { answered << "first"; }});
    // Drawn in the first edit. The height checked below, under 12, shows that the second edit
    // began on empty paper.
    draw({100, 100}, {100, 600});
    FullScreenDrawPad::edit(white, {}, {}, {&page, [&] { answered << "second"; }});
    draw({100, 100}, {400, 100});
    pressKey(Qt::Key_Escape);
    // The first Escape closes the overlay and answers; this one must not answer again.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(answered, QStringList{"second"});
    // The drawing stays available after closing, until hide() drops it.
    EXPECT_LT(FullScreenDrawPad::exportBitmap()->height(), 12);
    FullScreenDrawPad::hide();
    EXPECT_EQ(FullScreenDrawPad::exportBitmap(), nullptr);

    DrawPad& pad = show();
    tap("full_screen_mc");
    draw({300, 700}, {500, 700});
    tap("minimizel_screen_mc");
    // The drawing returns with its trimmed corner on the paper's corner, 88 below the pad's top. A
    // stroke 5 thick inside a margin of 2 has its middle about 5 further down.
    EXPECT_EQ(colorAt(area.topLeft() + QPointF(100, 88 + 5)), QColor(Qt::black));
    EXPECT_GT(pad.exportBitmap()->width(), 200);
}

TEST_F(DrawPadTest, InAWideWindowTheOverlayKeepsToTheDesignsColumnAndItsGroundReachesTheEdges)
{
    resize(1280, 800);
    const QRectF window = stage().visibleArea();
    // The fixture set the overlay up for the earlier window, so it is measured again after the
    // resize.
    FullScreenDrawPad::setUp(window);
    FullScreenDrawPad::edit(white);
    const QRectF column(0, window.top(), Stage::designSize.width(), window.height());
    EXPECT_EQ(find<DrawPad>().stageBounds().left(), 0);
    EXPECT_EQ(find<DrawPad>().stageBounds().right(), column.right());
    const FullScreenDrawPad& overlay = find<FullScreenDrawPad>();
    EXPECT_TRUE(column.contains(overlay.part("minimizel_screen_mc").stageBounds()));
    EXPECT_NEAR(areaOf(Lang::t("use_it")).center().x(), column.center().x(), 1);
    EXPECT_EQ(overlay.part("back_mc").stageBounds(), window);
}

} // namespace
} // namespace orvanta::test
