/*
 * Tests the display tree from bounds and hit testing through input events to painting, captures,
 * text editors and the window itself. Many painting tests share one method: make a change, let a
 * tick paint it, and compare the result with a whole or fresh painting, since partial repaints and
 * kept pixels must not be visible in the outcome. An observer on the window records which areas
 * were painted, and squares that count their paints show what was left out. Others read single
 * colours from the window or from captured pictures.
 */
#include "platform/device/Application.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "platform/views/NativeEditor.h"
#include "support/Test.h"

#include <QScreen>
#include <QTextEdit>

namespace orvanta::test {
namespace {

using testing::ElementsAre;
class Display : public StageTest {
protected:
    /// Whether the window, after a tick, shows what it would show if painted whole. The whole paint is left out of the
    /// areas that the test records.
    bool showsWhatAWholePaintWould(std::vector<QRect>& painted)
    {
        // The tick paints what has changed, so it must come before the window is read.
        tick();
        // Read from the screen, this holds what the partial paints have left there. It has to come
        // before grab(), which renders the whole widget anew.
        const QImage shown = window().screen()->grabWindow(window().winId()).toImage();
        // grab() also reaches the paint observer, which would add the whole window to the list.
        // The list is copied before and put back after.
        const std::vector<QRect> frames = painted;
        // QImage compares images of different formats as different, so the format is matched
        // first.
        const QImage whole = window().grab().toImage().convertToFormat(shown.format());
        painted = frames;
        return shown == whole;
    }
};

/// A red square that counts how often it is painted.
class CountedSquare : public DisplayObject {
public:
    explicit CountedSquare(QRectF area) : area_(area) {}

    // Mutable because painting is const and still has to count.
    mutable int paints = 0;

protected:
    QRectF contentBounds() const override { return area_; }
    void paintContent(const Canvas& canvas) const override
    {
        ++paints;
        canvas.inLocalUnits().fillRect(area_, Qt::red);
    }

private:
    QRectF area_;
};

TEST_F(Display, BoundsCountHiddenChildrenAndSizesRecoverFromZero)
{
    Clip& clip =
        showArt("<rect w='100' h='50' fill='primary'/><hit name='far' x='150' w='50' h='10' visible='false'/>");
    // The hidden child reaches from 150 to 200 and counts towards the width, although the visible
    // part ends at 100.
    EXPECT_EQ(clip.width(), 200);
    clip.part("far").setX(350);
    EXPECT_EQ(clip.width(), 400);
    // The scale is worked out from the unscaled width of 400, so 100 gives 0.25. Scaling up from
    // the present width of 0 could not recover.
    clip.setWidth(0);
    clip.setWidth(100);
    EXPECT_EQ(clip.scaleX(), 0.25);
    clip.graphics().beginStroke({0, 100}, 20, Qt::black);
    clip.graphics().lineTo({10, 100});
    // The stroke is 20 thick and so reaches 10 beyond its points: left to -10 and down to 110.
    // With the right end still at 400, the width is 410.
    EXPECT_EQ(clip.localBounds(), QRectF(-10, 0, 410, 110));
}

TEST_F(Display, HitsFollowOutlinesMasksAndMouseFlags)
{
    Clip& root = showArt(R"(
            <hit name='ground' w='1000' h='1000'/>
            <circle name='disc' cx='100' cy='100' r='100' fill='accent'/>
            <rect name='masked' x='300' w='200' h='200' fill='accent' mask='window'/>
            <hit name='window' x='300' w='100' h='200'/>
            <rect name='ghost' x='600' w='100' h='100' fill='accent' mouse='false'/>
            <clip name='button' x='800'><rect name='face' w='100' h='100' fill='accent'/></clip>)");
    // The face then hands its hits to the button that holds it.
    root.part<Clip>("button").setMouseChildren(false);
    // The point (5, 5) is inside the disc's box but about 134 from its centre, outside the radius
    // of 100. At x 450 the masked rectangle is cut away, and the ghost takes no mouse, so both
    // points fall through to the ground. Below the ground only the stage is left.
    const std::pair<QPointF, QString> cases[] = {{{100, 100}, "disc"},  {{5, 5}, "ground"},    {{350, 50}, "masked"},
                                                 {{450, 50}, "ground"}, {{650, 50}, "ground"}, {{850, 50}, "button"},
                                                 {{500, 1200}, "stage"}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(StageInput::targetAt(point).name(), name);
    // The mouse flag does not matter to this list: the ghost is in it, together with the ground.
    EXPECT_EQ(stage().objectsUnderPoint({650, 50}).size(), 2U);
    // The mask cuts what is drawn just as it cuts hits: x 350 shows the fill and x 450 the
    // background.
    EXPECT_EQ(colorAt({350, 50}), QColor("#F46E31"));
    EXPECT_EQ(colorAt({450, 50}), QColor("#F3F5F8"));
}

TEST_F(Display, AClickNeedsPressAndReleaseOnOneObjectAndPrecedesTimers)
{
    Clip& root = showArt("<hit name='a' w='200' h='200'/><hit name='b' x='300' w='200' h='200'/>");
    QStringList heard;
    for (const EventType type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        stage().on(type, &root, [&](Event& event) { heard << event.type().c_str(); });
    // A timer without delay, started at the release, must still wait for the click that belongs to
    // the same release. Otherwise it could act on a state that the click was about to change.
    stage().on(MouseEvent::MOUSE_UP, &root, [&] { after(0, {&root, [&] { heard << "timer"; }}); });

    tap("a");
    // Takes the list and empties it for the drag below.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("mouseDown", "mouseUp", "click", "timer"));
    // Pressed on one object and released on another: both events are heard, but no click.
    drag({100, 100}, {400, 100});
    EXPECT_THAT(heard, ElementsAre("mouseDown", "mouseUp", "timer"));
}

TEST_F(Display, TouchesWheelAndDragFollowArriveInStageUnits)
{
    // The stage is 1366 units high, so 800 pixels give a scale of about 0.586 and 1280 pixels show
    // some 2186 units. The design is only 1024 wide and centred, so there is stage to touch at
    // negative x.
    resize(1280, 800);
    Clip& root = showArt("<hit name='pad' x='-500' w='2000' h='1000'/>");
    std::map<int, double> fingers;
    int presses = 0;
    int notches = 0;
    root.on(TouchEvent::TOUCH_END, &root, [&](TouchEvent& e) { fingers[e.touchPointID] = e.stagePosition.x(); });
    root.on(MouseEvent::MOUSE_DOWN, &root, [&] { ++presses; });
    root.on(MouseEvent::MOUSE_WHEEL, &root, [&](MouseEvent& event) { notches += event.delta; });

    pinch({0, 500}, 100, 600);
    ASSERT_EQ(fingers.size(), 2U);
    // The fingers end 600 apart around x 0. The first in the map is the left one, at -300 in stage
    // units.
    EXPECT_NEAR(fingers.begin()->second, -300, 2);
    // Two fingers came down, but just one of them acts as the mouse.
    EXPECT_EQ(presses, 1);
    wheel({-400, 500}, -3);
    EXPECT_EQ(notches, -3);

    // From here the object follows the pointer, with its position held within this rectangle.
    root.startDrag(QRectF(0, 0, 50, 500));
    // The pointer goes from (-400, 500), where the wheel was turned, to (-200, 600). That is 200
    // to the right, held at 50, and 100 down, which is within the range.
    moveTo({-200, 600});
    EXPECT_EQ(root.x(), 50);
    EXPECT_NEAR(root.y(), 100, 2);
}

TEST_F(Display, AStillScreenIsNotRepainted)
{
    Clip& root = showArt(R"(
            <rect name='box' w='100' h='100' fill='accent'/>
            <clip visible='false' frames='9'><hit w='9' h='9'><key frame='1' x='0'/><key frame='9' x='9'/></hit></clip>)");
    DisplayObject& box = root.part("box");
    box.setX(300);
    // Halving never quite reaches zero: the position still changes on every frame, but after 30
    // ticks by less than a millionth of a unit. Such a change, like the movement in the hidden
    // clip, is not worth a paint.
    root.on(Event::ENTER_FRAME, &root, [&] { box.setX(box.x() / 2); });
    tick(30);

    int frames = 0;
    window().setPaintObserver({&root, [&] { ++frames; }});
    for (int count = 0; count < 30; ++count)
        tick();
    EXPECT_EQ(frames, 0);
    // Shows that the observer does hear of paints, so that the zero above means something.
    box.setAlpha(0.5);
    tick();
    EXPECT_EQ(frames, 1);
}

TEST_F(Display, WhatAnOpaqueObjectAboveCoversWhollyIsNotPainted)
{
    Clip& root = showArt(R"(
            <clip name='card'><rect w='300' h='300' fill='#FFFFFF'/></clip>
            <rect name='cover' x='400' w='400' h='400' fill='#0000FF'/>)");
    // Both squares go in at index 0, beneath everything. The cover spans x 400 to 800, so it hides
    // the first wholly, while the second reaches on to 850.
    const auto beneath = root.addChildAt(make<CountedSquare>(QRectF(450, 50, 100, 100)), 0);
    const auto across = root.addChildAt(make<CountedSquare>(QRectF(750, 50, 100, 100)), 0);
    // Within a card that its own ground covers.
    const auto onCard = root.part<Container>("card").add<CountedSquare>(QRectF(50, 50, 100, 100));
    // Returns the three counts and sets them to zero, so that each call tells of the paints since
    // the last.
    const auto paints = [&] {
        const std::array counts{beneath->paints, across->paints, onCard->paints};
        beneath->paints = across->paints = onCard->paints = 0;
        return counts;
    };

    // Reading colours makes the window paint, and so the counts are taken after these lines.
    EXPECT_EQ(colorAt({500, 100}), QColor(Qt::blue));
    EXPECT_EQ(colorAt({825, 100}), QColor(Qt::red));
    EXPECT_EQ(colorAt({100, 100}), QColor(Qt::red));
    const auto painted = paints();
    EXPECT_EQ(painted[0], 0);
    EXPECT_GT(painted[1], 0) << "partly covered";
    EXPECT_GT(painted[2], 0) << "a container is not hidden by what it holds";

    // At half opacity the square beneath shines through, so it has to be painted again.
    root.part("cover").setAlpha(0.5);
    EXPECT_NE(colorAt({500, 100}), QColor(Qt::blue));
    EXPECT_GT(paints()[0], 0) << "a translucent cover hides nothing";
}

TEST_F(Display, AChangeWithinAMaskRepaintsOnlyItsAreaUnlessTheMaskMovesWithIt)
{
    Clip& root = showArt(R"(
            <rect name='outside' x='600' w='100' h='100' fill='accent'/>
            <clip name='list' mask='window'>
              <rect name='row' w='100' h='50' fill='primary'/><hit name='porthole' y='400' w='100' h='100'/>
            </clip>
            <hit name='window' w='300' h='300'/>
            <clip name='carrier' y='400'><rect w='200' h='200' fill='accent'/></clip>)");
    Clip& carrier = root.part<Clip>("carrier");
    // The first paint covers the whole window. It is done before the observer is set, so that only
    // later changes are recorded.
    tick();
    std::vector<QRect> painted;
    window().setPaintObserver({&root, [&](const QRect& area) { painted.push_back(area); }});
    // The mask's place in window pixels, one pixel wider on each side because edges may fall
    // between pixels.
    const QRect list = window().stageToWindow().mapRect(QRectF(0, 0, 300, 300)).toAlignedRect().adjusted(-1, -1, 1, 1);
    // What the window shows, against what it would show if painted whole.
    const auto shownAsAWhole = [&] { return showsWhatAWholePaintWould(painted); };

    // Two changes to one object within a tick must end in a single painted area.
    root.part("list/row").setY(100);
    root.part("list/row").setAlpha(0.5);
    EXPECT_TRUE(shownAsAWhole());
    ASSERT_EQ(painted.size(), 1U);
    EXPECT_TRUE(list.contains(painted.back())) << "A change inside the mask";

    root.part("list").setX(50);
    EXPECT_TRUE(shownAsAWhole());
    EXPECT_TRUE(list.contains(painted.back())) << "The masked object moves under its mask";

    // A mask that shows what lies outside the object holding it may change any part.
    Shape* own = carrier.add<Shape>();
    // Its transparency does not matter, as a mask counts by its shape. The shape is a child of the
    // object it masks and so moves along with it.
    own->graphics().fillRect({0, 0, 50, 50}, Qt::transparent);
    carrier.setMask(share(own));
    tick();
    carrier.setX(300);
    EXPECT_TRUE(shownAsAWhole());
    // The carrier is 200 wide and moves from x 0 to 300, so old and new place together span 0 to
    // 500 across and 400 to 600 down, plus 10 on each side.
    EXPECT_TRUE(window().stageToWindow().mapRect(QRectF(-10, 390, 520, 220)).toAlignedRect().contains(painted.back()))
        << "Its former place and its new one";
    // The mask now belongs to the list, not to the carrier. When it moves it may uncover a part of
    // the carrier far from its own place, so the whole window is painted.
    carrier.setMask(share(&root.part("list/porthole")));
    carrier.setX(0);
    tick();
    root.part("list/porthole").setX(100);
    EXPECT_TRUE(shownAsAWhole());
    EXPECT_EQ(painted.back(), window().rect());

    // Outside any mask, a move paints the object's former place and its new one.
    root.part("outside").setX(650);
    EXPECT_TRUE(shownAsAWhole());
    EXPECT_TRUE(window().stageToWindow().mapRect(QRectF(590, -10, 170, 120)).toAlignedRect().contains(painted.back()));
}

TEST_F(Display, AChangeOrAMoveRepaintsOnlyItsAreaAndAChangeOfBoundsTheWhole)
{
    Clip& root = showArt(R"(
            <rect name='ground' w='1024' h='1366' fill='surface'/>
            <clip name='button' x='100' y='100'><rect w='200' h='80' fill='accent'/><text name='label' w='200'/></clip>
            <clip name='far' x='700' y='900'><rect w='100' h='100' fill='primary'/></clip>)");
    auto& button = root.part<Clip>("button");
    auto& label = button.part<TextField>("label");
    const auto picture = BitmapData::create(40, 40, false, Qt::green);
    Bitmap* bitmap = root.add<Bitmap>(picture);
    bitmap->setPosition({500, 200});
    tick();
    std::vector<QRect> painted;
    window().setPaintObserver({&root, [&](const QRect& area) { painted.push_back(area); }});
    const auto shownAsAWhole = [&] { return showsWhatAWholePaintWould(painted); };
    // Turns an object's bounds into window pixels, with 8 units to spare on each side for soft
    // edges.
    const auto areaOf = [&](const DisplayObject& object) {
        return window().stageToWindow().mapRect(object.stageBounds().adjusted(-8, -8, 8, 8)).toAlignedRect();
    };

    // Changes that leave the object's size as it is, each with the object whose area may be
    // painted.
    const struct {
        const char* change;
        const DisplayObject& object;
        std::function<void()> make;
    } changes[] = {
        {"a tint", button, [&] { button.setTint(QColor(Qt::red)); }},
        {"an opacity", button, [&] { button.setAlpha(0.4); }},
        {"a text", label, [&] { label.setText("12:45"); }},
        {"new pixels of the same size", *bitmap,
         [&] { bitmap->setBitmapData(BitmapData::create(40, 40, false, Qt::blue)); }},
        {"hiding", button, [&] { button.setVisible(false); }},
        {"showing", button, [&] { button.setVisible(true); }},
    };
    for (const auto& [change, object, make] : changes) {
        // The list starts empty for each change, so the one area found belongs to that change.
        painted.clear();
        make();
        EXPECT_TRUE(shownAsAWhole()) << change;
        ASSERT_EQ(painted.size(), 1U) << change;
        EXPECT_TRUE(areaOf(object).contains(painted.back())) << change;
    }

    // A move paints its former place and its new one; a change of bounds, the whole window.
    DisplayObject& far = root.part("far");
    // Taken before the move, as the former place cannot be worked out afterwards.
    const QRect before = areaOf(far);
    painted.clear();
    far.setX(650);
    // A new scale only alters how the object is placed, so together with the move it costs one
    // area. Drawing into the object, as below, changes its own bounds and costs the whole window.
    far.setScale(1.2);
    EXPECT_TRUE(shownAsAWhole());
    ASSERT_EQ(painted.size(), 1U);
    EXPECT_TRUE((before | areaOf(far)).contains(painted.back()));
    painted.clear();
    root.part<Clip>("far").graphics().fillRect({0, 0, 300, 10}, Qt::black);
    EXPECT_TRUE(shownAsAWhole());
    EXPECT_EQ(painted.back(), window().rect());
}

TEST_F(Display, AFadePaintsWhatIsSeenAndFadesFarApartArePaintedApart)
{
    // Each card's hit area reaches over the square beside it; the other card lies far beyond.
    Clip& root = showArt(R"(
            <clip name='near' x='100' y='100'><hit w='400' h='100'/><rect w='100' h='100' fill='accent'/></clip>
            <clip name='far' x='100' y='700'><rect w='100' h='100' fill='primary'/></clip>)");
    // The square lies at x 300 to 400, under the near card's hit area, which reaches to 500, but
    // outside its visible part, which ends at 200.
    const auto beside = root.addChildAt(make<CountedSquare>(QRectF(300, 100, 100, 100)), 0);
    // At y 400 to 500, between the near card, which ends at 200, and the far one, which starts at
    // 700. One box around both fades would take it in.
    const auto between = root.addChildAt(make<CountedSquare>(QRectF(100, 400, 100, 100)), 0);
    tick();
    std::vector<QRect> painted;
    window().setPaintObserver({&root, [&](const QRect& area) { painted.push_back(area); }});
    beside->paints = 0;

    // A picture of the whole window paints everything, so the squares are counted before it.
    root.part("near").setAlpha(0.5);
    tick();
    EXPECT_EQ(beside->paints, 0) << "a hit area is not seen";
    EXPECT_TRUE(showsWhatAWholePaintWould(painted));
    between->paints = 0;
    root.part("near").setAlpha(0.8);
    root.part("far").setAlpha(0.5);
    tick();
    EXPECT_EQ(between->paints, 0) << "what lies between two fades";
    EXPECT_TRUE(showsWhatAWholePaintWould(painted));
    // One report for each of the two ticks that had a change, though the second tick paints two
    // places.
    EXPECT_EQ(painted.size(), 2U);
}

TEST_F(Display, AFigureKeptInPixelsIsDrawnAgainWhenItChanges)
{
    Clip& root = showArt("");
    // Read while the stage is empty, to serve as the background of the pictures to compare with.
    const QColor ground = colorAt({700, 500});
    const QTransform toWindow = window().stageToWindow();
    // Whether the window shows the figure as if it had been drawn there anew, and nothing else.
    const auto showsAsDrawnAnew = [&](const Figure& figure) {
        const QImage shown = picture();
        QImage drawnAnew(shown.size(), shown.format());
        drawnAnew.fill(ground);
        QPainter painter(&drawnAnew);
        painter.setRenderHints(QPainter::Antialiasing);
        // Painted with the same transform and unit scale as in the window. With any other, the
        // soft edges would differ and the exact comparison would fail.
        figure.paint({.painter = &painter,
                      .transform = root.transform() * toWindow,
                      .clip = drawnAnew.rect(),
                      .unitScale = toWindow.m11()});
        painter.end();
        return shown == drawnAnew;
    };

    Graphics& drawing = root.add<Shape>()->graphics();
    drawing.fillEllipse({50, 50, 100, 100}, Qt::red);
    // Two points enclose no area, so nothing blue shows at first. The third point, added further
    // down, makes a triangle.
    Figure wedge{.fill = QColor(Qt::blue)};
    wedge.path.moveTo(300, 50);
    wedge.path.lineTo(400, 50);
    drawing.add(wedge);
    // Painted twice the same way, the figures are copied from then on.
    for (int time = 0; time < 3; ++time) {
        EXPECT_EQ(colorAt({100, 100}), QColor(Qt::red));
        EXPECT_NE(colorAt({360, 60}), QColor(Qt::blue));
    }
    // Adds to the last figure, the wedge. At x 360 the triangle now reaches from y 50 to 110, so
    // (360, 60) turns blue, unless the pixels kept from before were shown.
    drawing.lineTo({400, 150});
    EXPECT_EQ(colorAt({360, 60}), QColor(Qt::blue));

    drawing.clear();
    drawing.fillEllipse({50, 50, 100, 100}, Qt::green);
    Figure disc{.fill = QColor(Qt::green)};
    disc.path.addEllipse(50, 50, 100, 100);
    // Whole and fractional places, the first two twice in a row, so that drawn and copied pixels
    // both come up and no copy is used for a place where its edges would fall differently.
    for (const QPointF place : {QPointF(), QPointF(), QPointF(0.5, 100.25), QPointF(0.5, 100.25), QPointF(1.3, 0)}) {
        root.setPosition(place);
        EXPECT_TRUE(showsAsDrawnAnew(disc)) << place.x() << ", " << place.y();
    }

    // A box with round corners, as a scroll bar, is copied at whichever place it has between pixels.
    drawing.clear();
    // The size of one window pixel in stage units; the box below is thus 12 by 60 pixels with
    // corners of 3.
    const double pixel = 1 / toWindow.m11();
    const QRectF box(0, 0, 12 * pixel, 60 * pixel);
    drawing.fillRect(box, Qt::blue, 3 * pixel);
    // Where its left edge falls in the window.
    for (const double left : {300.2, 300.2, 300.3, 300.7, 300.2, 300.9}) {
        // Undoes the stage's mapping to the window, so that the left edge falls exactly at the
        // wanted fraction of a pixel. The value 300.2 comes back after others, to meet what was
        // kept for it.
        root.setPosition({(left - toWindow.dx()) * pixel, 0});
        EXPECT_TRUE(showsAsDrawnAnew(Figure::ofBox(box, 3 * pixel, Qt::blue))) << left;
    }
}

TEST_F(Display, AFigureCapturedAgainAndAgainComesOutAsIfDrawnAnewOverWhateverLiesBeneath)
{
    // A ground, and an icon of a translucent disc and a stroke over it.
    struct Drawing {
        std::shared_ptr<Clip> root = make<Clip>();
        // Added before the icon and so beneath it. Both references point into root, which must
        // stay declared above them.
        Shape& ground = *root->add<Shape>();
        Shape& icon = *root->add<Shape>();

        Drawing()
        {
            icon.graphics().fillEllipse({5, 5, 30, 30}, rgb(0x3080ff, 0.6));
            icon.graphics().beginStroke({8, 30}, 3, Qt::black);
            icon.graphics().lineTo({30, 8});
        }
        // Brings the drawing to a given state. The ground is cleared and drawn anew, while the
        // icon only gets a new place and opacity, so its figures stay unchanged and may be copied.
        void set(const QColor& ground, QPointF iconAt, double alpha)
        {
            this->ground.graphics().clear();
            this->ground.graphics().fillRect({0, 0, 60, 60}, ground);
            icon.setPosition(iconAt);
            icon.setAlpha(alpha);
        }
        QImage capture(double scale) const
        {
            return BitmapData::capture(*root, QSize(60, 60) * scale, QTransform::fromScale(scale, scale))->image();
        }
    };
    // This one drawing goes through all the cases, so whatever is kept for its figures has to stay
    // right from one to the next.
    Drawing again;
    struct Case {
        QColor ground;
        QPointF iconAt;
        double alpha = 1;
        double scale = 1;
    };
    // Each the same way three times, so that the last is copied; then over another ground, at another place between
    // pixels, with another opacity and at another scale.
    const Case cases[] = {
        {Qt::white, {}},       {Qt::white, {}},       {Qt::white, {}},       {Qt::yellow, {}},
        {Qt::yellow, {}},      {Qt::white, {}},       {Qt::white, {0.3, 0}}, {Qt::white, {0.3, 0}},
        {Qt::white, {0.3, 0}}, {Qt::white, {}, 0.5},  {Qt::white, {}, 0.5},  {Qt::white, {}, 0.5},
        {Qt::white, {}, 1, 2}, {Qt::white, {}, 1, 2}, {Qt::white, {}, 1, 2}, {Qt::yellow, {}, 1, 2},
        {Qt::white, {}},
    };
    for (const auto& [ground, iconAt, alpha, scale] : cases) {
        again.set(ground, iconAt, alpha);
        // Built for this case alone, with no earlier state behind it, as the measure for the
        // drawing that has been through the others.
        Drawing anew;
        anew.set(ground, iconAt, alpha);
        EXPECT_TRUE(again.capture(scale) == anew.capture(scale))
            << ground.name().toStdString() << " " << iconAt.x() << " " << alpha << " " << scale;
    }
    // A figure that changes is drawn again.
    again.set(Qt::white, {}, 1);
    // Adds a second leg to the icon's stroke. Pixels kept from the cases above would lack it.
    again.icon.graphics().lineTo({30, 30});
    Drawing anew;
    anew.set(Qt::white, {}, 1);
    anew.icon.graphics().lineTo({30, 30});
    EXPECT_TRUE(again.capture(1) == anew.capture(1));
}

TEST_F(Display, AShapedMaskCutsEveryFrameToItsOwnShape)
{
    Clip& root = showArt("");
    const QColor ground = colorAt({700, 500});
    std::vector<QRect> painted;
    window().setPaintObserver({&root, [&](const QRect& area) { painted.push_back(area); }});
    Shape& picture = *root.add<Shape>();
    picture.graphics().fillRect({100, 100, 200, 200}, Qt::blue);
    Shape* disc = root.add<Shape>();
    // The fill is transparent since a mask counts by its outline, not its colour.
    disc->graphics().fillEllipse({100, 100, 200, 200}, Qt::transparent);
    Shape* rounded = root.add<Shape>();
    rounded->graphics().fillRect({100, 100, 200, 200}, Qt::transparent, 20);
    // Outside the disc, inside the box with round corners of the same bounds.
    const QPointF between(130, 105);
    // The disc comes twice with the other mask between. Both have the same bounds, so a cut kept
    // by bounds alone would show the wrong shape.
    for (Shape* mask : {disc, rounded, disc}) {
        picture.setMask(share(mask));
        // A fade's frames, each cut anew.
        for (const double alpha : {1.0, 0.6, 0.65}) {
            picture.setAlpha(alpha);
            EXPECT_TRUE(showsWhatAWholePaintWould(painted));
            // The background must show at this point when the mask is the disc, and must not when
            // it is the other.
            EXPECT_EQ(colorAt(between) == ground, mask == disc) << alpha;
        }
    }
}

TEST(Figures, APartOfALargeBoxLooksAsInTheWholeBox)
{
    // Translucent, over a ground of stripes, so that any difference in blending shows.
    QImage ground(400, 300, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < ground.height(); ++row)
        std::fill_n(reinterpret_cast<QRgb*>(ground.scanLine(row)), ground.width(), row % 3 ? 0xff336699 : 0x80402010);
    // The box begins at a fraction of a pixel and has large corners, so its edges are soft and its
    // middle is plain.
    Figure box = Figure::ofBox({20.3, 10.6, 350, 260}, 24, QColor(250, 240, 200, 180));
    box.stroke = QPen(QColor(10, 90, 40, 200), 2);
    // Paints the box over a copy of the ground within one clip. The figure is told the clip as
    // well, so it can leave out what lies beyond; that must not change a single pixel inside.
    const auto paint = [&](const QRect& clip) {
        QImage image = ground;
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing);
        painter.setClipRect(clip);
        box.paint({.painter = &painter, .transform = QTransform::fromScale(1, 1), .clip = clip});
        painter.end();
        return image.copy(clip);
    };
    // The whole box is painted once more for each part and then cut to it, which gives the pixels
    // that the part must match.
    const QRect whole = ground.rect();
    // Well inside, beside a border, beside a corner, across a border and across a corner.
    for (const QRect part : {QRect(60, 100, 250, 40), QRect(24, 60, 30, 150), QRect(100, 13, 200, 20),
                             QRect(40, 200, 300, 50), QRect(10, 120, 30, 40), QRect(15, 5, 40, 40)})
        EXPECT_EQ(paint(part), paint(whole).copy(part)) << part.x() << ", " << part.y();
}

TEST_F(Display, AFigureDrawnAlikeShowsTheKeptPixelsOfAnotherAndOnlyThen)
{
    Clip& root = showArt("");
    // The background is read before anything is added, and the comparison pictures are filled with
    // it.
    const QColor ground = colorAt({700, 500});
    const QTransform toWindow = window().stageToWindow();
    const auto drawnAnew = [&](const Figure& figure) {
        QImage pixels(window().size(), QImage::Format_RGB32);
        pixels.fill(ground);
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::Antialiasing);
        figure.paint({.painter = &painter, .transform = toWindow, .clip = pixels.rect(), .unitScale = toWindow.m11()});
        return pixels;
    };
    Figure wedge{.fill = QColor(Qt::blue)};
    wedge.path.moveTo(300.3, 50);
    wedge.path.lineTo(400, 50);
    wedge.path.lineTo(400, 150.6);
    // Painted twice, the first keeps its pixels; each of the others is shown at its first paint, alone in its place.
    Shape* shape = root.add<Shape>();
    shape->graphics().add(wedge);
    // Two pictures are two paints of the same figure, after which its pixels are kept.
    picture();
    picture();
    Figure moved = wedge;
    // Moves the last corner by a tenth of a unit. The outline is nearly the same, but it must not
    // get the pixels of the first.
    moved.path.setElementPositionAt(2, 400, 150.7);
    Figure red = wedge;
    red.fill = QColor(Qt::red);
    const Figure box = Figure::ofBox({300, 50, 100, 100}, 20, Qt::blue);
    Figure rounder = box;
    // Differs from the box before it in the radius alone.
    rounder.radius = 21;
    for (const Figure& figure : {wedge, moved, red, wedge, box, rounder}) {
        // A new shape stands in for each figure, so kept pixels can be found only because the
        // figures are alike, not because the object is the same.
        shape->removeFromParent();
        shape = root.add<Shape>();
        shape->graphics().add(figure);
        // Read after a single paint, when this object has had no time to keep pixels of its own.
        EXPECT_EQ(picture().convertToFormat(QImage::Format_RGB32), drawnAnew(figure));
    }
}

TEST_F(Display, RulesOfOneWeightAreEquallyThickWhereverTheyLie)
{
    Clip& root = showArt("");
    const double pixel = 1 / window().stageToWindow().m11();
    // A rule a little thicker than a pixel, at places that fall differently between pixels.
    std::set<int> thicknesses;
    for (int rule = 0; rule < 8; ++rule) {
        // A step of 37.3 pixels shifts the rule by 0.3 of a pixel each time, so the eight rules
        // meet the pixel grid at different fractions.
        const double top = 100 + rule * 37.3 * pixel;
        // Drawn as it falls, a rule of 1.2 pixels would darken one row at some places and smear
        // over two or three at others.
        root.add<Shape>()->graphics().fillRect({100, top, 400, 1.2 * pixel}, Qt::black);
        const QImage shown = picture();
        const int column = window().stageToWindow().map(QPointF(300, 0)).toPoint().x();
        // Six rows are read, from three above the expected edge, enough to hold the rule however
        // it was rounded.
        const int from = window().stageToWindow().map(QPointF(0, top)).toPoint().y() - 3;
        int dark = 0;
        for (int row = from; row < from + 6; ++row)
            dark += qGray(shown.pixel(column, row)) < 128;
        thicknesses.insert(dark);
    }
    // A set with the single value 1 means that all eight rules came out one dark row thick.
    EXPECT_THAT(thicknesses, ElementsAre(1));
}

TEST_F(Display, CapturesEraseTintAndBlur)
{
    Clip& root = showArt(R"(
            <rect w='40' h='40' fill='#FF0000' tint='#0000FF'/>
            <rect name='rubber' w='10' h='40' fill='white'/>
            <rect x='30' w='10' h='40' fill='white' visible='false'/>)");
    // Erasing takes away what was drawn beneath, so the left strip becomes a hole and not a white
    // bar.
    root.part("rubber").setBlendMode(BlendMode::Erase);
    // The place and the visibility of the drawn object itself do not count in a capture, only the
    // transform given. Its hidden children are still left out.
    root.setPosition({500, 500});
    root.setVisible(false);

    const auto picture = BitmapData::create(80, 80);
    picture->draw(root, QTransform::fromScale(2, 2));
    // At twice the size this is the point (5, 5), within the erased strip. The next, (35, 5), is
    // under the hidden white bar and shows the red as tinted to blue.
    EXPECT_EQ(picture->pixel(10, 10).alpha(), 0);
    EXPECT_EQ(picture->pixel(70, 10), QColor(Qt::blue));
    picture->blur(9, 9);
    // The hole ends at x 20. A box 9 wide around that pixel spans 16 to 24, and 5 of its 9 pixels
    // are opaque, which gives about 141.
    EXPECT_NEAR(picture->pixel(20, 40).alpha(), 255 * 5 / 9, 2);
    // The product may fall a hair short of 768. Cut down to 767, the picture would have no pixel
    // at x 767.
    EXPECT_EQ(BitmapData::create(1070 * (768.0 / 1070), 1, false)->pixel(767, 0), QColor(Qt::black));
}

TEST_F(Display, ATrimmedPictureKeepsOnlyWhatItDrewAndLooksTheSameAtAnyScale)
{
    // A short title in a wide field, captured at twice its units as titles are: clear but for a small part.
    const Clip& title = showArt("<circle cx='150' cy='21' r='6' fill='#FF0000'/>"
                                "<rect x='158' y='14' w='9' h='3' fill='#0000FF' alpha='0.5'/>");
    const auto pixels = BitmapData::create(400, 100);
    pixels->draw(title, QTransform::fromScale(2, 2));
    // Both bitmaps are given the same pixels, so trimming one must not change what the other
    // shows.
    const auto whole = make<Bitmap>(pixels);
    const auto trimmed = make<Bitmap>(pixels);
    trimmed->trim();
    EXPECT_EQ(pixels->rect(), QRect(0, 0, 400, 100)) << "Who shares the pixels sees them as they were";
    // The drawing spans x 144 to 167 and y 14 to 27, which is 46 by 26 pixels at twice the size.
    // The 2 more are a clear pixel on each side, so that the edges blend into nothing when scaled,
    // as in the whole picture.
    EXPECT_EQ(trimmed->bitmapData()->rect().size(), QSize(2 * (167 - 144) + 2, 2 * (27 - 14) + 2));
    // The bounds keep the clear part, or a layout that goes by them would shift.
    EXPECT_EQ(trimmed->localBounds(), whole->localBounds());

    const auto drawn = [](const Bitmap& bitmap, const QTransform& transform) {
        const auto picture = BitmapData::create(400, 100, false, Qt::white);
        // Drawn over opaque white, so that differences in the soft edges show in the colours too.
        picture->draw(bitmap, transform);
        return picture->image();
    };
    // Pixel for pixel, enlarged, and reduced as on the screens of each size, at whole places and between pixels.
    for (const double scale : {1.0, 1.6, 0.5, 0.293, 0.19, 0.731}) {
        for (const QPointF place : {QPointF(-20, 3), QPointF(-20.37, 3.61)}) {
            const QTransform transform = QTransform::fromTranslate(place.x(), place.y()).scale(scale, scale);
            EXPECT_EQ(drawn(*trimmed, transform), drawn(*whole, transform)) << scale << " at " << place.x();
        }
    }

    const auto clear = make<Bitmap>(BitmapData::create(40, 40));
    clear->trim();
    // With nothing drawn there are no pixels to keep, but the object still takes up its 40 by 40
    // units.
    EXPECT_TRUE(clear->bitmapData()->image().isNull());
    EXPECT_EQ(clear->localBounds(), QRectF(0, 0, 40, 40));
}

TEST_F(Display, TheVisiblePartOfAPictureHoldsEveryPixelWithSomeAlpha)
{
    // Pixels alone, at the edges of the runs that are looked at together, and at the picture's edges.
    const std::vector<std::vector<QPoint>> cases{{},
                                                 {{0, 0}},
                                                 {{99, 6}},
                                                 {{31, 3}},
                                                 {{32, 3}, {63, 3}},
                                                 {{64, 0}, {5, 6}},
                                                 {{70, 1}, {5, 5}, {96, 2}},
                                                 {{0, 3}, {99, 3}}};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::vector<QPoint>& seen = cases[index];
        QImage pixels(100, 7, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QRect expected;
        for (const QPoint& point : seen) {
            // An alpha of 1 is the faintest there is and still has to count as seen.
            pixels.setPixel(point, qRgba(0, 0, 0, 1));
            // Uniting with the empty first rectangle gives the other one, so the first pixel
            // starts the area. The pixels (64, 0) and (5, 6) give 60 by 7 from (5, 0). With no
            // pixel it stays empty.
            expected |= QRect(point, QSize(1, 1));
        }
        EXPECT_EQ(BitmapData(pixels).visibleRect(), expected) << "case " << index;
    }
}

TEST_F(Display, ABlurIsTheAverageOfEachChannelOverItsBoxWithTheEdgesRepeated)
{
    // Odd sizes, a box wider than the picture, and channel values at both ends of their range.
    for (const auto& [width, height, boxWidth, boxHeight] :
         std::vector<std::array<int, 4>>{{7, 5, 3, 3}, {1, 9, 5, 1}, {13, 4, 9, 7}, {3, 3, 11, 11}}) {
        QImage before(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                before.setPixel(
                    x, y,
                    qPremultiply(qRgba((x * 97 + y * 31) % 256, x * y % 2 * 255, 255 - (x * 53 + y * 11) % 256,
                                       (x + y) % 3 == 0 ? 255 : x * 40 % 256)));
        }
        const auto picture = BitmapData::fromImage(before);
        picture->blur(boxWidth, boxHeight);
        // The rounded average in whole numbers: times 2^24 / box, plus one half, shifted back. For
        // a sum of 5 over 3 values that is 1.67 and gives 2. The same steps as in the blur are
        // needed, since the comparison allows no difference.
        const auto average = [](int sum, int box) {
            return int((quint64(sum) * ((1U << 24) / box) + (1U << 23)) >> 24);
        };
        // Places outside the picture are clamped to its nearest edge pixel, which repeats the
        // edges.
        const auto channel = [&](int x, int y, int shift) {
            return int(before.pixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)) >> shift & 0xFF);
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The four shifts pick blue, green, red and alpha out of a pixel.
                for (const int shift : {0, 8, 16, 24}) {
                    // Along the rows first, rounded, and then down the columns.
                    int sum = 0;
                    for (int dy = -(boxHeight / 2); dy <= boxHeight / 2; ++dy) {
                        int rowSum = 0;
                        for (int dx = -(boxWidth / 2); dx <= boxWidth / 2; ++dx)
                            rowSum += channel(x + dx, y + dy, shift);
                        // The row's average is rounded before it enters the column's sum. Adding
                        // everything up first and rounding once could differ by one. A box of 3
                        // runs from -1 to 1, and boxWidth / 2 * 2 + 1 is the number of values
                        // added.
                        sum += average(rowSum, boxWidth / 2 * 2 + 1);
                    }
                    ASSERT_EQ(int(picture->image().pixel(x, y) >> shift & 0xFF), average(sum, boxHeight / 2 * 2 + 1))
                        << width << "x" << height << " box " << boxWidth << "x" << boxHeight << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(Display, RowsOfAListArePaintedWhereverTheyMoveOrSwap)
{
    // One object out of line, then rows in line, so that only the rows are looked up by their place.
    Clip& list = showArt(R"(
            <rect name='ground' y='25' w='10' h='10' fill='#000000'/>
            <rect name='row0' w='10' h='10' fill='#FF0000'/><rect name='row1' y='10' w='10' h='10' fill='#00FF00'/>
            <rect name='row2' y='20' w='10' h='10' fill='#0000FF'/><rect name='row3' y='30' w='10' h='10' fill='#FFFF00'/>
            <rect name='row4' y='40' w='10' h='10' fill='#00FFFF'/><rect name='row5' y='50' w='10' h='10' fill='#FF00FF'/>)");
    // Captures a strip just two units high and reads its second row, so colourAt(14) tells what
    // lies at y 15. With so little to paint, the rows have to be found by their place.
    const auto colourAt = [&](int y) {
        const auto picture = BitmapData::create(10, 2, false);
        picture->draw(list, QTransform::fromTranslate(0, -y));
        return picture->pixel(5, 1);
    };
    EXPECT_EQ(colourAt(14), QColor(Qt::green));
    EXPECT_EQ(colourAt(44), QColor(Qt::cyan));

    // Swaps the order of the two rows among the children but not their places, so the same colours
    // must be found where they were.
    list.swapChildren(&list.part("row1"), &list.part("row4"));
    EXPECT_EQ(colourAt(14), QColor(Qt::green));
    EXPECT_EQ(colourAt(44), QColor(Qt::cyan));
    // The last row goes to the top and the first to the bottom, so the order of the children no
    // longer follows their places. A search that still took them as sorted would miss both.
    list.part("row5").setY(-10);
    list.part("row0").setY(60);
    EXPECT_EQ(colourAt(-9), QColor(Qt::magenta));
    EXPECT_EQ(colourAt(64), QColor(Qt::red));

    // Rows added at the end, in line and out of it, once the bounds are known.
    for (const auto& [y, colour] : {std::pair(70, Qt::darkRed), std::pair(-30, Qt::darkGreen)})
        list.add<Shape>()->graphics().fillRect({0, double(y), 10, 10}, colour);
    EXPECT_EQ(colourAt(74), QColor(Qt::darkRed));
    EXPECT_EQ(colourAt(-26), QColor(Qt::darkGreen));
    EXPECT_EQ(colourAt(64), QColor(Qt::red));
    // From the dark green row at -30 to the end of the dark red one at 80, 110 in all.
    EXPECT_EQ(list.localBounds(), QRectF(0, -30, 10, 110));
}

TEST_F(Display, AnEditorKeepsItsKeysAndCommitsBeforeAClick)
{
    Clip& root = showArt("<hit name='button' y='600' w='200' h='200'/>");
    const auto editor = make<NativeEditor>(true);
    // The editor's field starts at the top, but the second rectangle lets it be seen from y 100
    // on, so a tap at y 50 misses it.
    editor->setViewport({0, 0, 1024, 400}, QRectF(0, 100, 1024, 1000));
    editor->setAttached(true);
    QStringList heard;
    // Notes the text at the moment the editor loses the focus, which shows whether it is committed
    // before the button hears the press.
    editor->on(NativeEditor::FOCUS_OUT, &root, [&] { heard << editor->text(); });
    root.on(MouseEvent::MOUSE_DOWN, &root, [&] { heard << "press"; });
    Application::events().on(KeyboardEvent::KEY_DOWN, &root,
                             [&](KeyboardEvent& key) { heard << QString::number(key.keyCode); });

    tap(500, 50);
    EXPECT_FALSE(editor->hasFocus()) << "The clipped part takes no input";
    tap(500, 200);
    type(u"سلامم");
    // Takes away the letter typed once too often. The key belongs to the editor and must not reach
    // the application, or 8 would be heard here already.
    pressKey(Qt::Key_Backspace);
    type(u"\nدو");
    tap("button");
    pressKey(Qt::Key_Backspace);
    // Enter is heard as 13 although it also breaks the line in the text. The 8 comes last, from
    // the second Backspace, pressed when the editor no longer had the focus.
    EXPECT_THAT(heard, ElementsAre("13", "سلام\nدو", "press", "8"));
}

TEST_F(Display, AnEditorReadsALatinTextLeftToRight)
{
    for (const bool multiline : {false, true}) {
        const auto editor = make<NativeEditor>(multiline);
        editor->setViewport({0, 0, 1024, 400}, QRectF(0, 0, 1024, 400));
        editor->setAttached(true);
        editor->assignFocus();
        QWidget* widget = window().focusWidget();
        ASSERT_TRUE(widget);
        const auto direction = [&] {
            // An editor of several lines is a QTextEdit, whose document has a direction of its
            // own. It must agree with that of the widget.
            if (const auto* area = qobject_cast<QTextEdit*>(widget)) {
                EXPECT_EQ(area->document()->defaultTextOption().textDirection(), widget->layoutDirection());
            }
            return widget->layoutDirection();
        };
        EXPECT_EQ(direction(), Qt::RightToLeft);
        type(u"chart_Q3-2025.png");
        EXPECT_EQ(direction(), Qt::LeftToRight);
        // One Persian word is enough to keep a text with a Latin file name running from right to
        // left.
        editor->setText("پیوست chart.png");
        EXPECT_EQ(direction(), Qt::RightToLeft);
        // Digits and a colon give no direction, so the text stays right to left until the Latin
        // font, set next, decides.
        editor->setText("12:30");
        EXPECT_EQ(direction(), Qt::RightToLeft);
        editor->setFormat({.font = "Latin"});
        EXPECT_EQ(direction(), Qt::LeftToRight);
        // Taken off before the other kind is made, so that the next focus widget is the new
        // editor's.
        editor->setAttached(false);
    }
}

TEST_F(Display, ResizingIsReportedOncePausedAndHidingIsBackground)
{
    Object owner;
    int events = 0;
    stage().on(Event::RESIZE, &owner, [&] { ++events; });
    // The size changes twice with three ticks between, as while a user drags the border, and just
    // one event may come of it.
    window().resize(700, 800);
    tick(3);
    resize(2048, 1366);
    EXPECT_EQ(events, 1);
    // The height fits at a scale of 1. The width is 1024 more than the design, and half of that
    // goes to each side, so the visible area starts at -512.
    EXPECT_EQ(stage().visibleArea(), QRectF(-512, 0, 2048, 1366));

    window().hide();
    EXPECT_TRUE(Application::isInBackground());
    window().show();
    EXPECT_FALSE(Application::isInBackground());
}

/// Where the window opens after an earlier run that ended with it at that place.
QRect openedAfterEndingAt(Window& window, QRect left)
{
    inEarlierRun([&] {
        // The first start keeps the size given.
        const QSize given = window.size();
        // In the first run there is no place to go back to, so the window must stay as it is. From
        // this call on its place is recorded, and the geometry set below is the one to be found
        // later.
        window.rememberPlace();
        EXPECT_EQ(window.size(), given);
        window.setGeometry(left);
    });
    // Asked again as a new run would, this puts the window where the earlier one left it.
    window.rememberPlace();
    // The stage must know the size that was put back, as it scales its content by it.
    EXPECT_EQ(Stage::instance().screenSize(), window.size());
    return window.geometry();
}

TEST_F(Display, TheWindowOpensWhereItWasLast)
{
    // Measured from the corner of the free area, so the place is on the screen whatever panels it
    // has.
    const QRect left(window().screen()->availableGeometry().topLeft() + QPoint(30, 40), QSize(420, 360));
    EXPECT_EQ(openedAfterEndingAt(window(), left), left);
}

TEST_F(Display, TheWindowOpensWithinTheScreensThereAreNow)
{
    const QRect screen = window().screen()->availableGeometry();
    // This place lies 2000 pixels beyond the screen's corner, as if another screen had since been
    // taken away. The window keeps its size and is moved back into view.
    const QRect opened = openedAfterEndingAt(window(), {screen.bottomRight() + QPoint(2000, 2000), QSize(420, 360)});
    EXPECT_EQ(opened.size(), QSize(420, 360));
    EXPECT_TRUE(screen.contains(opened)) << opened.x() << ',' << opened.y();
}

} // namespace
} // namespace orvanta::test
