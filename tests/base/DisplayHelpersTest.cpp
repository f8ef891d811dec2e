/*
 * Checks helpers that search the display tree, test what lies under a point, run fades, recognise
 * swipes and rate frames. Most tests build a little artwork, then drive it with ticks or drags and
 * read the result from the objects or from callbacks. An owner is passed along with many of the
 * callbacks.
 */
#include "base/AnimData.h"
#include "base/CPUController.h"
#include "base/MouseDrag.h"
#include "base/Obj.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using testing::ElementsAre;
using Helpers = StageTest;

TEST_F(Helpers, SearchesKeepTheirOrders)
{
    Clip& root =
        showArt("<clip name='a' x='1'><clip name='a' x='2'/></clip><clip name='a' x='3'/><text name='t' w='9'/>");
    // The x positions serve as labels: 1 is the outer clip, 2 the one inside it and 3 its sibling.
    // One search returns them in document order, the other in reverse.
    const auto places = [](const auto& objects) {
        std::vector<double> xs;
        for (const DisplayObject* object : objects)
            xs.push_back(object->x());
        return xs;
    };
    EXPECT_THAT(places(Obj::getAllChilds("a", &root)), ElementsAre(3, 2, 1));
    EXPECT_THAT(places(Obj::getChildIn("a", &root)), ElementsAre(1, 2, 3));
    // The name belongs to a text field, which is no `Clip`. The list then holds a null entry
    // instead of being empty, so callers must check each entry.
    EXPECT_THAT(Obj::getAllChilds("t", &root), ElementsAre(nullptr));
    EXPECT_EQ(Obj::get<Clip>("t", &root), nullptr);
    EXPECT_THAT(Obj::displayObjectInfo(&root.part("t")).toStdString(), testing::EndsWith(".t."));
}

TEST_F(Helpers, OnlyWhatTakesTouchesCoversAnObject)
{
    Clip& root = showArt("<hit name='below' w='99' h='99'/><clip><hit name='pad' w='99' h='99'/></clip>"
                         "<clip name='cover'><hit w='60' h='60'/></clip>");
    const DisplayObject* pad = &find("pad");
    // The cover lies over the first 60 pixels each way, so the pad counts as covered unless a
    // point outside it, such as (80, 80), is given.
    EXPECT_FALSE(Obj::isAccesibleByMouse(pad));
    EXPECT_TRUE(Obj::isAccesibleByMouse(pad, true, QPointF(80, 80)));
    root.part<Clip>("cover").setMouseEnabled(false);
    EXPECT_TRUE(Obj::isAccesibleByMouse(pad));
    Obj::remove(&root);
    // An object off the stage is out of reach, even with nothing above it.
    EXPECT_FALSE(Obj::isAccesibleByMouse(pad));
}

TEST_F(Helpers, AdditionsAreReportedUntilTheClipLeaves)
{
    // Holding the clip keeps it usable after it has left its parent.
    const auto root = share(&showArt("<clip/>"));
    int calls = 0;
    Obj::onAddSomething(root.get(), {root.get(), [&] { ++calls; }});
    root->add<Clip>();
    root->removeFromParent();
    root->add<Clip>();
    EXPECT_EQ(calls, 3);
}

TEST_F(Helpers, FadesChainAndEndWithTheStage)
{
    const auto clip = share(&showArt("", "frames='4'"));
    // The fade in starts from the callback of the fade out. Its own callback fails the test,
    // because the clip leaves before that fade can end.
    AnimData::fadeOut(clip.get(), {clip.get(), [&] {
                                       AnimData::fadeIn(
                                           clip.get(), [] { FAIL(); }, -0.1);
                                   }});
    AnimData::forward(clip.get());
    tick(20);
    EXPECT_EQ(clip->alpha(), 0);
    EXPECT_EQ(clip->currentFrame(), 4);
    // Adds 0.1 a tick to reach 0.3. The twenty ticks after the clip has left must not raise it
    // further.
    tick(3);
    clip->removeFromParent();
    AnimData::rewind(clip.get());
    tick(20);
    EXPECT_NEAR(clip->alpha(), 0.3, 1e-9);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(Helpers, OnlyFastSwipesInTheAreaCount)
{
    Object owner;
    QString swipes;
    MouseDrag::setUp(stage());
    // A second set-up must not make a swipe count twice.
    MouseDrag::setUp(stage());
    MouseDrag::addFunctions({&owner, [&] { swipes += "next "; }}, {&owner, [&] { swipes += "previous "; }},
                            QRectF(0, 0, 1024, 500));
    // To the left is next and to the right is previous. The third drag takes the same path in 60
    // steps and is too slow, and the fourth runs at y 900, below the area that ends at 500.
    drag({800, 100}, {200, 100});
    drag({200, 100}, {800, 100});
    drag({200, 100}, {800, 100}, 60);
    drag({200, 900}, {800, 900});
    EXPECT_EQ(swipes, "next previous ");
}

TEST_F(Helpers, FramesAreRated)
{
    Object owner;
    int perfect = 0;
    // Listens before the set-up and expects one report for each of the three ticks.
    CPUController::eventDispatcher().on(CPUEvents::PERVECT_CPU, &owner, [&] { ++perfect; });
    CPUController::setUp();
    tick(3);
    EXPECT_EQ(perfect, 3);
    EXPECT_EQ(CPUController::rating(35), CPUEvents::SLOW_CPU);
    EXPECT_EQ(CPUController::rating(50), CPUEvents::DOWN_CPU);
}

} // namespace
} // namespace orvanta::test
