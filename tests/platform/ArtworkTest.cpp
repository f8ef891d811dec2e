/*
 * Loads small pieces of artwork written as XML and checks the objects that come out of them.
 * Classes are registered by name, symbols refer to them, and creating a symbol builds its children
 * and then runs init. The tests also cover the timeline, where ticks move a clip through its
 * frames, and the errors for broken artwork, which must lead a designer to the faulty line.
 */
#include "platform/artwork/Classes.h"
#include "platform/text/TextField.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using testing::HasSubstr;
using Art = StageTest;

// Notes what is already there when init runs, so a test can prove that init may use the stage and
// the parts.
class Badge : public Clip {
public:
    bool hadStage = false;
    bool hadPart = false;

protected:
    void init() override
    {
        hadStage = stage() != nullptr;
        // The holder named in the artwork becomes a clip of its own around the text, hence the
        // path of two names.
        hadPart = findPart<TextField>("count_mc/count_txt") != nullptr;
    }
};

TEST_F(Art, ClassesGetTheirSymbolsAndSamplesTheirOwn)
{
    // The class is registered first, as the symbols below refer to it by name.
    Classes::add<Badge>("test.Badge");
    Artwork::add("badges.xml", R"(<art>
            <symbol name="Wide" class="test.Badge" params="w"><hit w="2*$w" h="10"/></symbol>
            <symbol name="Badge" class="test.Badge"><text name="count_txt" holder="count_mc" w="50"/></symbol>
            <symbol name="Root"><use symbol="Badge" name="a"/><use symbol="Wide" name="b" w="margin+8" scale="3"/></symbol>
            </art>)");
    // Two symbols use this class. Made directly, the object gets the one named like the class,
    // which has the text; Wide, though it stands first, has none.
    EXPECT_TRUE(make<Badge>()->hadPart);
    const auto root = stage().createRoot("Root");
    EXPECT_TRUE(root->part<Badge>("a").hadStage);
    // The hit area is 2 * (margin + 8) = 80 wide, with a margin of 32. The copy takes over the
    // parameter w but not the scale of 3, which would make it 240.
    EXPECT_EQ(makeLike(root->part<Badge>("b"))->width(), 80);
    // An unknown class is answered with null, while a part of the wrong type throws.
    EXPECT_EQ(Classes::find("test.Unknown"), nullptr);
    EXPECT_THROW(root->part<TextField>("a"), DesignError);
}

TEST_F(Art, FramesEaseClampAndKeepWhatCodeHasSet)
{
    Clip& clip = showArt(R"(
            <frameLabel name='end' frame='5'/><frameLabel name='middle' frame='3'/>
            <hit name='late' on='3-4' w='10' h='10'/>
            <hit name='mover' w='10' h='10'><key frame='1' x='0' y='0'/><key frame='5' x='80' y='80' ease='out'/></hit>)",
                         "frames='5'");
    DisplayObject& mover = clip.part("mover");
    // The labels are written in reverse, so the list must be ordered by frame.
    EXPECT_EQ(clip.labels().front().name, "middle");
    EXPECT_EQ(clip.findPart("late"), nullptr);
    // Once code has set y, the timeline leaves y alone but goes on moving x.
    mover.setY(7);
    tick(2);
    // Two ticks lead from frame 1 to frame 3, half of the way. An even pace would give x 40;
    // easing out is fast at first and gives 70.
    EXPECT_EQ(mover.position(), QPointF(70, 7));
    DisplayObject* late = clip.childAt(0);
    EXPECT_EQ(late->name(), "late");
    // Three more ticks run through frames 4 and 5 and back to 1.
    tick(3);
    EXPECT_EQ(clip.currentFrame(), 1) << "A playing clip loops";

    // Frame 99 is taken as the last, 5, and one back is 4. The clip was stopped, so the ticks
    // change nothing.
    clip.gotoAndStop(99);
    clip.prevFrame();
    tick(3);
    EXPECT_EQ(clip.currentFrame(), 4);
    // An object that comes back on its frames is the same one as before, so references to it and
    // what was set on it stay good.
    EXPECT_EQ(clip.findPart("late"), late);
}

TEST_F(Art, AnErrorNamesFileLineAndSymbol)
{
    // Pairs of a broken element and the word that the error must contain.
    const std::pair<const char*, const char*> cases[] = {
        {"<rect w='1' h='1' fill='plaid'/>", "plaid"},    {"<rect w='1' h='1' fill='text' colour='x'/>", "colour"},
        {"<icon glyph='no_such_icon'/>", "no_such_icon"}, {"<hit w='1+' h='1'/>", "1+"},
        {"<use symbol='Missing'/>", "Missing"},           {"<hit w='$w' h='1'/>", "$w"},
        {"<hit w='1' h='1' on='4'/>", "frames"},          {"<hit w='1' h='1'></rect>", "mismatch"}};
    int number = 0;
    for (const auto& [element, word] : cases) {
        // A new name for each case keeps it from meeting a symbol that an earlier one has added.
        const QString name = QString("Broken%1").arg(++number);
        // Both steps are in the lambda, so it does not matter whether the error comes when the
        // file is added or when the symbol is asked for.
        const auto load = [&, xml = element] {
            Artwork::add("broken.xml", QString("<art>\n<symbol name='%1'>\n%2</symbol></art>").arg(name, xml).toUtf8());
            Artwork::symbol(name);
        };
        // The element stands on the third line, after the art and symbol tags, so that is the line
        // to be named.
        EXPECT_THAT(load, testing::ThrowsMessage<DesignError>(testing::AllOf(
                              HasSubstr("broken.xml:3"), HasSubstr(name.toStdString()), HasSubstr(word))));
    }
}

TEST_F(Art, ScreensSpecimen)
{
    stage().createRoot("Specimen");
    tick(60);
    EXPECT_TRUE(shows(u"سلام"));
    EXPECT_TRUE(shows(u"نمونه‌ها"));
    savePicture("specimen");
}

} // namespace
} // namespace orvanta::test
