/*
 * Drives ScrollZK and SliderManager with simulated pointer and wheel input and checks where the
 * moved content comes to rest. The scroller tests share one red block, 5000 high, behind a view
 * 1000 high, so at rest scrolled() lies between 0 and 4000. The drawer tests share a drawer 600
 * wide that starts just beyond the right edge, at x 1024, and is fully open at x 424. Both
 * fixtures build their art in member initializers, so the declaration order of those members
 * matters.
 */
#include "controls/ScrollZK.h"
#include "controls/sliderMenu/SliderManager.h"
#include "support/Test.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

constexpr ScrollOptions freeDown{.freeScrollOnTarget_TD = true};
constexpr ScrollOptions freeAcross{.freeScrollOnTarget_LR = true};
// The right edge is at 900 and the bottom at 1100; the points used below are chosen to fall inside
// or just outside these edges.
constexpr QRectF view(100, 100, 800, 1000);

class Scroller : public StageTest {
protected:
    static Clip& addBlock(Container& parent, const QRectF& area)
    {
        Clip& block = *parent.add<Clip>();
        block.graphics().fillRect(area, Qt::red);
        return block;
    }
    /// How far the content has been scrolled from its start.
    double scrolled() const { return view.top() - content.y(); }
    void dragToRest(QPointF from, QPointF to) { drag(from, to, 20, 8); }

    // Must be declared before content, whose initializer adds a block to it.
    Clip& page = *stage().add<Clip>();
    Clip& content = addBlock(page, {0, 0, 800, 5000});
};

} // namespace

TEST_F(Scroller, FollowsADragWhoseReleaseClicksNothing)
{
    make<ScrollZK>(&content, view, freeDown);
    int clicks = 0;
    page.on(MouseEvent::CLICK, &page, [&] { ++clicks; });

    press({500, 900});
    // These first 20 pixels only decide that the press is a drag. Scrolling counts from here, so
    // the move to 580 gives 880 - 580 = 300 and not 320.
    moveTo({500, 880});
    tick();
    EXPECT_EQ(scrolled(), 0);
    moveTo({500, 580});
    EXPECT_NEAR(scrolled(), 300, 2);
    tick(8);
    release({500, 580});
    tick(60);
    EXPECT_NEAR(scrolled(), 300, 2);
    EXPECT_EQ(clicks, 0);
    // The view starts at y 100, so content scrolled above that edge must be cut off at 90 but
    // still show at 110.
    EXPECT_EQ(colorAt({500, 110}), Qt::red);
    EXPECT_NE(colorAt({500, 90}), Qt::red);

    // A plain tap must click again, so the click withheld after the drag was withheld for that
    // gesture alone.
    tap(500, 500);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scroller, FlingsOnlyWhenFastAndStopsUnderAPress)
{
    make<ScrollZK>(&content, view, freeDown);
    drag({500, 900}, {500, 700}, 20);
    EXPECT_LT(scrolled(), 200);

    ticksAfterAction = 10;
    drag({500, 900}, {500, 500}, 8);
    // The finger travelled 400 pixels, so anything past 800 comes from the fling.
    EXPECT_GT(scrolled(), 800);
    press({500, 500});
    const double caught = scrolled();
    tick(5);
    release({500, 500});
    tick(30);
    EXPECT_EQ(scrolled(), caught);
}

TEST_F(Scroller, SpringsBackToRestExactlyAtEitherEnd)
{
    const auto scroller = make<ScrollZK>(&content, view, freeDown);
    ticksAfterAction = 0;
    dragToRest({500, 200}, {500, 600});
    EXPECT_FALSE(scroller->isInRange());
    // The content is pulled beyond its start here. The lock must hold it there for 30 ticks, and
    // the spring back may begin only after unLock().
    scroller->lock();
    tick(30);
    EXPECT_LT(scrolled(), -300);
    scroller->unLock();
    tick(120);
    EXPECT_EQ(scrolled(), 0);

    // Far beyond the end: the content is 5000 high and the view 1000, so the furthest rest is
    // 4000.
    scroller->setPose(NaN, -4500);
    tick(120);
    EXPECT_EQ(scrolled(), 4000);
    EXPECT_TRUE(scroller->isInRange());
}

TEST_F(Scroller, AnswersTheWheelUnlessCoveredOrBesideThePointer)
{
    make<ScrollZK>(&content, view, freeDown);
    wheel({950, 500}, -1);
    // Covers the view down to y 300. The wheel at y 200 then meets this block, while the later
    // ones at y 500 still reach the content.
    addBlock(stage(), {0, 0, 1024, 300});
    wheel({500, 200}, -1);
    tick(60);
    EXPECT_EQ(scrolled(), 0);

    wheel({500, 500}, -1);
    tick(60);
    EXPECT_GT(scrolled(), 50);
    wheel({500, 500}, 1);
    tick(60);
    EXPECT_NEAR(scrolled(), 0, 0.1);
}

TEST_F(Scroller, InAWideWindowTheMarginsWheelWhatReachesTheirEdgeUnlessSomethingLiesOverEither)
{
    resize(1280, 800);
    // Negative in a window wider than the stage, since the margin lies left of x 0; 1024 - margin
    // is the mirrored point in the right margin.
    const double margin = stage().visibleArea().left() / 2;
    make<ScrollZK>(&content, view, freeDown);
    wheel({margin, 500}, -1);
    tick(60);
    EXPECT_EQ(scrolled(), 0) << "the view does not reach the edge";

    Clip& wide = *stage().add<Clip>();
    Clip& column = addBlock(wide, {0, 0, 1024, 5000});
    make<ScrollZK>(&column, QRectF(0, 100, 1024, 1000), freeDown);
    const auto columnScrolled = [&] { return 100 - column.y(); };
    for (const double x : {margin, 1024 - margin}) {
        wheel({x, 500}, -1);
        tick(60);
        EXPECT_GT(columnScrolled(), 50) << x;
        wheel({x, 500}, 1);
        tick(60);
        EXPECT_NEAR(columnScrolled(), 0, 0.1) << x;
    }
    EXPECT_EQ(scrolled(), 0);

    // The first block covers the wheel point in the left margin itself. The second covers the
    // column's right edge down to y 300, which must stop the wheel in the right margin at y 200.
    addBlock(stage(), {margin - 50, 0, 100, 1366});
    addBlock(stage(), {1000, 0, 24, 300});
    for (const QPointF place : {QPointF(margin, 500), QPointF(1024 - margin, 200)})
        wheel(place, -1);
    tick(60);
    EXPECT_EQ(columnScrolled(), 0);
}

TEST_F(Scroller, ContentThatFitsStaysAtItsStartAndItsBarInsideTheView)
{
    const auto scroller = make<ScrollZK>(&content, view, freeDown);
    scroller->setPose(NaN, -600);
    // Shrinks the content below the view's height while it is scrolled, so it has to return to its
    // start by itself.
    content.setHeight(50);
    tick(240);
    EXPECT_EQ(scrolled(), 0);
    dragToRest({500, 120}, {500, 600});
    wheel({500, 120}, 1);
    tick();
    EXPECT_EQ(scrolled(), 0);
    // Equality shows that nothing the scroller adds to the page sticks out of the view.
    EXPECT_EQ(page.localBounds(), view);
}

TEST_F(Scroller, AFreeAxisThatFitsDoesNotEndTheDragOfTheOther)
{
    make<ScrollZK>(&content, view, ScrollOptions{.freeScrollOnTarget_TD = true, .freeScrollOnTarget_LR = true});
    dragToRest({500, 900}, {500, 500});
    EXPECT_GT(scrolled(), 300);
}

TEST_F(Scroller, AnInnerScrollerOwnsTheDragsThatStartOnIt)
{
    Clip& paragraph = addBlock(content, {0, 0, 400, 2000});
    make<ScrollZK>(&content, view, freeDown);
    // This view is in the coordinates of content. On the stage it spans x 100 to 500 and y 100 to
    // 700, so the drag at x 200 starts on it and the one at x 700 beside it.
    make<ScrollZK>(&paragraph, QRectF(0, 0, 400, 600), ScrollOptions{.targetArea = QRectF(0, 0, 400, 2000)});

    dragToRest({200, 600}, {200, 200});
    const double inner = paragraph.y();
    EXPECT_LT(inner, -300);
    EXPECT_EQ(scrolled(), 0);

    dragToRest({700, 600}, {700, 200});
    EXPECT_GT(scrolled(), 300);
    EXPECT_EQ(paragraph.y(), inner);
}

TEST_F(Scroller, CrosswiseScrollersShareAPressByItsDirection)
{
    Clip& strip = addBlock(content, {0, 0, 3000, 900});
    make<ScrollZK>(&content, view, freeDown);
    make<ScrollZK>(&strip, QRectF(0, 0, 800, 900), freeAcross);

    // Moves 400 across but only 30 up, so the strip takes it whole; the second drag swaps the
    // proportions and goes to the content.
    dragToRest({700, 500}, {300, 470});
    const double across = strip.x();
    EXPECT_LT(across, -300);
    EXPECT_EQ(scrolled(), 0);

    dragToRest({500, 800}, {470, 400});
    EXPECT_GT(scrolled(), 300);
    EXPECT_EQ(strip.x(), across);
}

TEST_F(Scroller, AFlickTakenByItsOwnReleaseLeavesNobodyLocked)
{
    Clip& strip = addBlock(content, {0, 0, 3000, 300});
    make<ScrollZK>(&content, view, freeDown);
    make<ScrollZK>(&strip, QRectF(0, 0, 800, 300), freeAcross);
    press({700, 200});
    moveTo({600, 200});
    // No tick() separates the move from the release, so the gesture is settled only now. Neither
    // scroller may stay locked by it, which the drag below the strip proves.
    release({600, 200});

    dragToRest({500, 900}, {500, 500});
    EXPECT_GT(scrolled(), 300);
}

TEST_F(Scroller, TheOwnersLockOutlastsGesturesUnlessAPressMayLiftIt)
{
    const auto scroller = make<ScrollZK>(&content, view, freeDown);
    scroller->lock();
    press({500, 500});
    // This lock ends with the release, but must not take the owner's own lock() with it.
    content.dispatch(ScrollZK::LOCK_SCROLL_TILL_MOUSE_UP, true);
    release({500, 500});
    dragToRest({500, 900}, {500, 500});
    EXPECT_EQ(scrolled(), 0);

    // With true, the next press may lift the lock.
    scroller->lock(true);
    dragToRest({500, 900}, {500, 500});
    EXPECT_GT(scrolled(), 300);
}

TEST_F(Scroller, ATemporaryLockHoldsTheDragUntilItIsLifted)
{
    make<ScrollZK>(&content, view, freeDown);
    press({500, 900});
    moveTo({500, 880});
    tick();
    content.dispatch(ScrollZK::THEMP_LOCK, true);
    moveTo({500, 700});
    tick(3);
    EXPECT_EQ(scrolled(), 0);
    content.dispatch(ScrollZK::UN_LOCK_SCROLL, true);
    tick();
    // The travel made under the lock is caught up: 880 - 700 = 180, again without the first 20
    // pixels.
    EXPECT_NEAR(scrolled(), 180, 2);
}

TEST_F(Scroller, GrowsUpwardFromTheBottomOfTheView)
{
    content.graphics().clear();
    content.graphics().fillRect({0, -3000, 800, 3000}, Qt::red);
    const auto scroller = make<ScrollZK>(&content, view, ScrollOptions{.freeScrollOnTarget_TD = true, .revertY = true});
    EXPECT_EQ(content.y(), view.bottom());
    scroller->stepSlide(0, 300);
    tick(240);
    // The content's ink runs from -3000 to 0, so its top meets the view's top when y is 3100.
    EXPECT_EQ(content.y() - 3000, view.top());
}

TEST_F(Scroller, SnapsToWholeSteps)
{
    content.setWidth(4000);
    make<ScrollZK>(&content, QRectF(0, 0, 800, 1000), ScrollOptions{.freeScrollOnTarget_LR = true, .stepSize = 300});
    dragToRest({700, 500}, {200, 500});
    tick(300);
    // About 480 of the 500 pixels count, which is 1.6 steps of 300, so it settles on two.
    EXPECT_NEAR(content.x(), -600, 0.5);
}

TEST_F(Scroller, LivesWithItsTargetAndLeavesNothingBehind)
{
    const auto offStage = share(&page);
    page.removeFromParent();
    const Weak<ScrollZK> older = make<ScrollZK>(&content, view, freeDown);
    const Weak<ScrollZK> newer = make<ScrollZK>(&content, view, freeDown);
    EXPECT_TRUE(older);
    stage().addChild(offStage);
    tick();
    EXPECT_FALSE(older);
    dragToRest({500, 900}, {500, 500});
    // Two scrollers acting together would move the content about twice as far.
    EXPECT_NEAR(scrolled(), 380, 25);

    page.removeFromParent();
    stage().addChild(offStage);
    tick();
    EXPECT_FALSE(newer);
    EXPECT_EQ(page.numChildren(), 1);
    EXPECT_EQ(content.mask(), nullptr);
}

namespace {

class Drawer : public StageTest {
protected:
    // The body runs after the member initializers, so drawer already refers to the shown art.
    Drawer() { SliderManager::setMenu(&drawer, 600, SliderManager::RIGHT_MENU, true, false); }

    double opening() const { return 1024 - drawer.x(); }

    Clip& root = showArt(R"(
        <clip name="button" class="sliderMenu.SliderButtonSwitcher"><hit w="100" h="100"/></clip>
        <clip name="drawer" x="1024" frames="10"><rect y="200" w="600" h="1000" fill="surface"/></clip>)");
    Clip& drawer = root.part<Clip>("drawer");
};

} // namespace

TEST_F(Drawer, SnapsToTheNearerEnd)
{
    struct Step {
        double from, to, opening;
    };
    // The steps depend on their order: the third leaves the drawer open, and the last two start
    // from there. Half the width, 300, divides the ends, so 250 pulled falls back and 350 opens.
    // The second starts too far from the edge to count.
    for (const Step step : {Step{1000, 750, 0}, {900, 300, 0}, {1000, 650, 600}, {430, 680, 600}, {430, 780, 0}}) {
        drag({step.from, 600}, {step.to, 600});
        EXPECT_EQ(opening(), step.opening) << step.from << " to " << step.to;
        EXPECT_EQ(SliderManager::isOpen(), step.opening > 0);
        EXPECT_EQ(drawer.currentFrame(), step.opening > 0 ? 10 : 1);
    }
}

TEST_F(Drawer, FollowsTheFingerWithItsFrames)
{
    press({1000, 600});
    moveTo({730, 600});
    tick(20);
    EXPECT_NEAR(opening(), 270, 2);
    // 270 of 600 is 0.45 of the way through ten frames.
    EXPECT_EQ(drawer.currentFrame(), 5);
    SliderManager::hide(true);
    EXPECT_EQ(opening(), 0);
    EXPECT_EQ(drawer.currentFrame(), 1);
}

TEST_F(Drawer, IgnoresTheEdgeWhileLockedButOpensByItsButton)
{
    SliderManager::lock();
    drag({1000, 600}, {400, 600});
    EXPECT_EQ(opening(), 0);

    tap("button");
    EXPECT_EQ(opening(), 600);
    tap(800, 600);
    EXPECT_EQ(opening(), 600);
    // The drawer's surface starts at y 200, so this tap falls outside it and closes it.
    tap(800, 100);
    EXPECT_EQ(opening(), 0);
    tap("button");
    tap("button");
    EXPECT_EQ(opening(), 0);
}

TEST_F(Drawer, CanMoveTheRootInsteadAroundWhatIsKeptInPlace)
{
    Clip& left = *root.add<Clip>();
    SliderManager::setMenu(&left, 400);
    SliderManager::doNotActOnThisObject(&root.part("button"));
    drag({10, 600}, {300, 600});
    EXPECT_EQ(root.x(), 400);
    // The root has moved by 400, so the button must have been shifted back by as much.
    EXPECT_EQ(root.part("button").localToGlobal(), QPointF(0, 0));

    SliderManager::switchMenu(SliderManager::RIGHT_MENU);
    tick(30);
    EXPECT_EQ(root.x(), -600);
    EXPECT_EQ(drawer.currentFrame(), 10);
}
