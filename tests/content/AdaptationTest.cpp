/*
 * Tests how contents adapt to the chosen language and to the size of the screen. Most language
 * tests replace language.xml with the small one from twoLanguages() before loading, then check
 * texts, fonts and clip frames. The stage tests set a window size, register anchored objects with
 * StageManager and compare their places after further resizes. In both halves returning to the
 * starting state must restore the designed one exactly, so adaptations may not add up.
 */
#include "content/Contents.h"
#include "content/Lang.h"
#include "content/Language.h"
#include "content/stageManager/StageManager.h"
#include "platform/device/Device.h"
#include "platform/text/TextField.h"
#include "support/DataFolder.h"
#include "support/Test.h"
#include "text/UnicodeStatic.h"

namespace orvanta::test {
namespace {

using Adaptation = StageTest;

// Differences between the languages are what the tests look for: flag_mc has frame 2 or 3, the
// font switch exists for en alone, and "foreign" has no fa text. The font to replace is in lower
// case while addField() uses capitals, so the match must ignore case.
QByteArray twoLanguages(const QByteArray& current = "fa")
{
    return "<lang><currentlang>" + current + R"(</currentlang>
        <language_info><fa arabic="1" rtl="1"/><en arabic="0"/></language_info>
        <fonts_switch><font><en><from name="b yekan bold" bold="false"/><to name="Calibri" bold="true"/></en></font>
        </fonts_switch>
        <movieclips><flag_mc><fa>2</fa><en>3</en></flag_mc></movieclips>
        <texts><hello><fa>سلام</fa><en>Hello</en></hello><foreign><en>Only</en></foreign></texts></lang>)";
}

TextField& addField(Container& parent)
{
    const auto field = make<TextField>();
    field->setDefaultTextFormat({.font = "B Yekan Bold", .size = 20, .align = TextAlign::Right});
    field->setText("x");
    return *parent.addChild(field);
}

TEST(Lang, GivesTheTextsOfTheCurrentLanguage)
{
    Lang::load();
    EXPECT_EQ(Lang::t("notifi_done"), "انجام شد");

    replaceDataFile("language.xml", twoLanguages());
    Lang::load();
    // A text known in another language only is found but empty, whereas an unknown id is not found
    // at all; t() gives an empty text for the latter too, with a warning.
    EXPECT_EQ(Lang::find("foreign"), "");
    EXPECT_FALSE(Lang::find("absent"));
    expectWarning("absent");
    EXPECT_EQ(Lang::t("absent"), "");
}

TEST(Lang, AdaptsAFieldOnceAndEnlargesItOnAPhone)
{
    Device::setProfile({"phone", {480, 800}, 240});
    replaceDataFile("language.xml", twoLanguages("en"));
    Lang::load();
    const auto holder = make<Clip>();
    TextField& field = addField(*holder);

    Lang::MangeItem(&field);
    Lang::MangeItem(&field);
    // The size grows from 20 to 26, a factor of 1.3, once; adapting the field again would have
    // made it 33.8. The alignment to the right has given way to the default.
    EXPECT_EQ(field.textFormat(), (TextFormat{.font = "Calibri", .size = 26, .bold = true}));
    EXPECT_EQ(field.height(), 105);
}

TEST_F(Adaptation, SwitchingTheLanguageAdaptsTheStageAndCanBeReversed)
{
    replaceDataFile("language.xml", twoLanguages());
    replaceDataFile("data.xml", "<app><page id='p'><title>hello</title></page></app>");
    Clip& art = showArt("<clip name='a'><clip name='flag_mc' frames='3'/></clip>");
    const TextField& field = addField(art.part<Clip>("a"));
    const TextFormat designed = field.textFormat();
    const Clip& flag = art.part<Clip>("a/flag_mc");

    Contents::setUp({}, true, true, &stage());
    EXPECT_EQ(flag.currentFrame(), 2);
    EXPECT_TRUE(Contents::hasThisLanguage("en"));
    EXPECT_FALSE(Contents::hasThisLanguage("de"));

    Contents::changeLanguage("en");
    EXPECT_EQ(flag.currentFrame(), 3);
    EXPECT_EQ(field.textFormat(), (TextFormat{.font = "Calibri", .size = 20, .bold = true}));
    // This field joins the stage after the switch, so it has to be adapted on being added.
    EXPECT_EQ(addField(art).textFormat().font, "Calibri");
    EXPECT_TRUE(UnicodeStatic::deactiveConvertor);
    EXPECT_EQ(Contents::getPage("p")->title, "Hello");
    // With true the title comes as it stands in data.xml; without it, the title serves as the id
    // of a text.
    EXPECT_EQ(Contents::getPage("p", true)->title, "hello");

    Contents::changeLanguage("fa");
    // Includes the alignment that the switch to en had dropped, so the designed format must have
    // been remembered.
    EXPECT_EQ(field.textFormat(), designed);
}

TEST(Language, StartsInTheLanguageChosenInAnEarlierRun)
{
    replaceDataFile("language.xml", twoLanguages());
    inEarlierRun([] {
        Contents::setUp({}, true);
        Contents::changeLanguage("en");
    });
    Contents::setUp({}, true);
    // The file still names fa as the current language; the choice of the earlier run outweighs it.
    EXPECT_EQ(Contents::lang->id(), "en");
    EXPECT_FALSE(Contents::lang->rtl());
}

TEST_F(Adaptation, AnchorsFollowTheEdgesAndComeBack)
{
    // The design is 1024 by 1366, so at this window size one pixel covers two units and nothing is
    // left over at the edges.
    resize(512, 683);
    Clip& art = showArt(R"(<clip x="100" scale="2"><clip name="corner_css" x="400" y="5"/></clip>
                           <hit name="band_css" w="1024" h="10"/>)");
    const DisplayObject& corner = find("corner_css");
    StageManager::setUp(stage());
    // The numbers name the edge to follow, across and then down: 1 and -1 are right and top here.
    // The true for the band makes it stretch over the full width as well.
    StageManager::add("corner_css", 1, -1);
    StageManager::add("band_css", -1, 1, true);
    tick();

    std::vector<QRectF> areas;
    for (const EventType type : {StageManagerEvent::STAGE_RESIZING, StageManagerEvent::STAGE_RESIZED})
        StageManager::eventDispatcher().on(type, &art,
                                           [&](StageManagerEvent& e) { areas.push_back(e.stageRectangle); });

    resize(712, 683);
    // 712 pixels are 1424 units, 400 more than the design and so 200 on each side. The event
    // before the change still carries the old area, the one after it the new.
    EXPECT_THAT(areas, testing::ElementsAre(QRectF(0, 0, 1024, 1366), QRectF(-200, 0, 1424, 1366)));
    // The designed place is 100 + 2 * 400 = 900 across and 2 * 5 = 10 down; the right edge has
    // moved out by 200.
    EXPECT_EQ(corner.localToGlobal(), QPointF(1100, 10));
    EXPECT_EQ(find("band_css").stageBounds(), QRectF(-200, 0, 1424, 10));

    // A clip that leaves and returns is not moved twice.
    const auto band = share(&find("band_css"));
    // The shared pointer keeps the band alive while it has no parent.
    band->removeFromParent();
    art.addChild(band);
    EXPECT_EQ(band->stageBounds(), QRectF(-200, 0, 1424, 10));

    resize(512, 783);
    // 100 more pixels are 200 units, 100 of them above the design: 10 - 100 = -90. Across, the
    // corner is back at 900.
    EXPECT_EQ(corner.localToGlobal(), QPointF(900, -90));
    resize(512, 683);
    EXPECT_EQ(corner.position(), QPointF(400, 5));
    EXPECT_EQ(band->stageBounds(), QRectF(0, 0, 1024, 10));
}

TEST_F(Adaptation, ADebugSizeNeedsBothSidesAndTheExtraPassReachesLateListeners)
{
    resize(512, 683);
    StageManager::setUp(stage(), 0, 600);
    // With a width of 0 the debug size is ignored, and the window of the design's proportions
    // leaves no difference.
    EXPECT_EQ(StageManager::stageDelta(), QRectF());

    StageManager::setUp(stage(), 540, 900);
    int passes = 0;
    // The listener comes after setUp() and no resize follows, so what it hears is the extra pass.
    StageManager::eventDispatcher().on(StageManagerEvent::STAGE_RESIZED, &stage(), [&] { ++passes; });
    tick(5);
    EXPECT_GT(passes, 0);
    // The width decides the scale: 900 * 1024 / 540 is about 1706.7, taken as 1707. The 341 units
    // beyond 1366 are halved to 170.5 above and below.
    EXPECT_EQ(StageManager::stageVisibleArea(), QRectF(0, -170.5, 1024, 1707));
}

} // namespace
} // namespace orvanta::test
