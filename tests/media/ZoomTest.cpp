/*
 * Works a picture's zoom with simulated fingers, mouse and wheel, and reads the outcome from its
 * scale and its bounds on the stage. The picture starts out exactly filling the monitor rectangle,
 * so bounds equal to the monitor mean that it is not zoomed. SetUp registers it before each test,
 * and some tests register it again with other settings or after taking it off its parent.
 */
#include "media/myMultiTouch/zoomer2.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

class Zoom : public StageTest {
protected:
    void SetUp() override { zoomer2::zoomAct(&picture, monitor); }

    // Members are initialised in the order they stand: middle reads monitor and picture reads
    // page, so neither may move above what it reads.
    const QRectF monitor{100, 200, 800, 600};
    const QPointF middle = monitor.center();
    Clip& page = showArt(R"(<rect name="picture_mc" x="100" y="200" w="800" h="600" fill="accent"/>
                            <rect name="cover_mc" w="1024" h="1366" fill="scrim" visible="false"/>)");
    Clip& picture = page.part<Clip>("picture_mc");
};

TEST_F(Zoom, PinchScalesAboutItsCentreWithinTheLimits)
{
    // The point under the fingers is kept in the picture's own units. Mapped back after the pinch,
    // it must still lie within 6 units of where it was held.
    const QPointF held = picture.globalToLocal({400, 400});
    pinch({400, 400}, 200, 400);
    EXPECT_NEAR(picture.scaleX(), 2, 0.03);
    EXPECT_LT((picture.localToGlobal(held) - QPointF(400, 400)).manhattanLength(), 6);

    // Spreading from 100 to 600 asks for six times the present scale of 2, and the limit holds it
    // at 3. The next pinch asks for a tenth of that, 0.3, and ends at 1, back on the monitor.
    pinch(middle, 100, 600);
    EXPECT_EQ(picture.scaleY(), 3);
    pinch(middle, 600, 60);
    EXPECT_EQ(picture.stageBounds(), monitor);

    // This tick lets what the last pinch left behind finish, so that it is not counted below.
    tick();
    const qint64 before = Clock::ticksRun();
    wait(1000);
    EXPECT_EQ(Clock::ticksRun() - before, 0) << "With no finger down there is nothing to follow";
}

TEST_F(Zoom, MousePansOnlyWhatIsZoomedAndNeverUncoversTheMonitor)
{
    drag(middle, middle + QPointF(200, 100), 12, 12);
    EXPECT_EQ(picture.stageBounds(), monitor);

    wheel(middle, 3);
    // The pull goes farther than the hidden part reaches, so the picture stops with its corner on
    // the monitor's corner.
    drag({200, 300}, {850, 750}, 12, 12);
    EXPECT_EQ(picture.position(), monitor.topLeft());
    drag({850, 750}, {150, 250}, 12, 12);
    EXPECT_LT((picture.stageBounds().bottomRight() - monitor.bottomRight()).manhattanLength(), 1.1);

    zoomer2::resetZoom(&picture);
    EXPECT_EQ(picture.stageBounds(), monitor);
}

TEST_F(Zoom, WheelPinchesOnlyWhatIsInSightAndIsThenUsedUp)
{
    int scrolled = 0;
    // The listener sits on the parent, so it hears a wheel event only when the zoom has not used
    // it up.
    page.on(MouseEvent::MOUSE_WHEEL, &page, [&] { ++scrolled; });
    wheel(middle, 20);
    EXPECT_EQ(picture.scaleX(), 3);
    EXPECT_EQ(scrolled, 0);

    // With the cover over it the picture is still there but out of sight, so the wheel must pass
    // it by and reach the page.
    page.part("cover_mc").setVisible(true);
    wheel(middle, -1);
    EXPECT_EQ(picture.scaleX(), 3);
    EXPECT_EQ(scrolled, 1);

    page.part("cover_mc").setVisible(false);
    wheel(middle, -20);
    EXPECT_EQ(picture.stageBounds(), monitor);
}

TEST_F(Zoom, TwoFingerObjectLeavesOneFingerAndThePlainWheelAlone)
{
    int steps = 0;
    int ends = 0;
    // Registers the same picture anew, with callbacks for steps and for ends, the two-finger flag
    // set and a limit of 5 where SetUp's was 3.
    zoomer2::zoomAct(&picture, monitor, {&page, [&] { ++steps; }}, {&page, [&] { ++ends; }}, true, 5);
    wheel(middle, 2);
    drag(middle, middle + QPointF(100, 0));
    EXPECT_EQ(steps, 0);
    // The wheel and the drag together report one end, though no step was made.
    EXPECT_EQ(ends, 1);

    wheel(middle, 20, Qt::ControlModifier);
    EXPECT_EQ(picture.scaleX(), 5);
    EXPECT_GT(steps, 0);
}

TEST_F(Zoom, FingersThatComeGoOrAreForgottenMoveNothing)
{
    wheel(middle, 4);
    const QRectF zoomed = picture.stageBounds();
    StageInput& input = stage().input();
    input.beginTouch(1, {300, 300});
    tick(2);
    input.beginTouch(2, {700, 600});
    tick(2);
    // Finger 3 takes the place of finger 1. Fingers 1 and 2 were 500 apart, 2 and 3 are about 141
    // apart; measured against the old distance, the picture would shrink with no finger moved.
    input.endTouch(1, {300, 300});
    input.beginTouch(3, {600, 700});
    tick(2);
    // Going to the background drops the fingers that are down, so the later move of finger 2
    // belongs to no gesture.
    Application::setInBackground(true);
    Application::setInBackground(false);
    input.moveTouch(2, {400, 400});
    tick(10);
    EXPECT_EQ(picture.stageBounds(), zoomed);
}

TEST_F(Zoom, FrozenRemovedAndUnsupportedObjectsStayStill)
{
    // Starts from an unzoomed picture, so the answer does not depend on the steps before it.
    const auto zooms = [&] {
        zoomer2::resetZoom(&picture);
        pinch(middle, 200, 400);
        return picture.scaleX() != 1;
    };
    zoomer2::LockTarget(&picture);
    pinch(middle, 200, 400);
    EXPECT_EQ(picture.scaleX(), 1);

    // Taking the picture off its parent ends its zoom, and putting it back does not bring the zoom
    // back.
    picture.removeFromParent();
    page.addChild(share(&picture));
    EXPECT_FALSE(zooms());

    Device::setProfile({.takesGestures = false});
    zoomer2::zoomAct(&picture, monitor);
    EXPECT_FALSE(zooms());

    Device::setProfile({});
    // Registered while it has no parent, the picture can be zoomed as soon as it is added.
    picture.removeFromParent();
    zoomer2::zoomAct(&picture, monitor);
    page.addChild(share(&picture));
    EXPECT_TRUE(zooms());
}

} // namespace
} // namespace orvanta::test
