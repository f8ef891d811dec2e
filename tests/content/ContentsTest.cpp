/*
 * Turns XML into pages, configuration and visit history and checks the records that result. Inline
 * XML goes through pageOf, while tests of whole files swap them with replaceDataFile before
 * loading. Contents and History are reached through static calls, so a test that needs a known
 * state calls setUp or reset before it looks anything up. The expected values fix how forgiving
 * the readers are with odd or damaged input.
 */
#include "content/Contents.h"

#include "content/History.h"
#include "content/Lang.h"
#include "content/Xml.h"
#include "platform/device/Settings.h"
#include "platform/display/Bitmap.h"
#include "support/DataFolder.h"
#include "support/LocalWeb.h"
#include "support/Mutations.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using testing::HasSubstr;
using testing::IsNan;
using testing::ThrowsMessage;

PageData pageOf(const QString& xml)
{
    return PageData(Xml::parse(xml, "test").documentElement());
}

QString historyIds()
{
    QStringList ids;
    for (const SharedLink& link : History::history)
        ids << link->id;
    return ids.join(u' ');
}

void visit(const QString& id, int level = -1)
{
    History::pushHistory(std::make_shared<LinkData>(id, level));
}

TEST(PageData, ReadsNumbersLeniently)
{
    for (const auto& [text, level] : {std::pair{"", -1}, {"-1", -1}, {"-2", -2}, {"2.9", 2}, {"word", 0}})
        EXPECT_EQ(pageOf(QString("<p><links><link level='%1'/></links></p>").arg(text)).links1[0]->level, level);
    // Volume is held between 0 and 1, so 7 becomes 1 and -3 becomes 0. A word gives full volume
    // but an empty attribute gives silence, so the two cases must stay apart.
    for (const auto& [text, volume] : {std::pair{"0.4", 0.4}, {"7", 1}, {"-3", 0}, {"word", 1}, {"", 0}})
        EXPECT_EQ(pageOf(QString("<p><music v='%1'/></p>").arg(text)).musicVolume, volume);

    const PageData page = pageOf("<p><content x='5' w='' h='tall'/><scroll w='-1' effect='True'/>"
                                 "<links><link/></links><links/><links><link/></links></p>");
    EXPECT_EQ(page.musicVolume, 1);
    EXPECT_EQ(page.contentX, 5);
    // The y is absent, w is empty and h is a word, and all three end as NaN. NaN is unequal even
    // to itself, so IsNan has to replace an equality check.
    EXPECT_THAT((std::array{page.contentY, page.contentW, page.contentH}), testing::Each(IsNan()));
    EXPECT_TRUE(page.scrollAble);
    EXPECT_FALSE(page.scrollEffect);
    // A width of -1 wraps round as an unsigned 32-bit number: 4294967296 - 1 = 4294967295.
    EXPECT_EQ(page.scrollWidth, 4294967295.0);
    EXPECT_EQ(page.links1.at(0)->w, 0);
    EXPECT_TRUE(page.links2.empty());
}

TEST(PageData, SurvivesExport)
{
    // The empty links element holds the first place, so the link belongs to links2. An export that
    // skipped empty groups would bring it back in links1, and the links2 checks below would throw.
    const PageData written = pageOf(R"(<page id="a"><music v="0.5">m.mp3</music><type>T</type><menutype>M</menutype>
        <title> نامه &lt;1&gt; </title><image>i.png</image><content x="1" h="4" align="right">c</content>
        <scroll w="10" h="20" effect="true"/><links/>
        <links><link id="l" name="n" icon="x" level="-2"><link id="s"><link id="deep"/></link></link></links>
        <images><img targ="t" text="&quot;" w="3"/></images></page>)");
    const PageData page = pageOf(written.exportXml());

    EXPECT_EQ((QStringList{page.id, page.musicURL, page.type, page.menuType, page.title, page.imageTarget, page.content,
                           page.contentAlign}),
              (QStringList{"a", "m.mp3", "T", "M", "نامه <1>", "i.png", "c", "right"}));
    EXPECT_THAT((std::array{page.musicVolume, page.contentX, page.contentY, page.contentH, page.scrollHeight}),
                testing::ElementsAre(0.5, 1, IsNan(), 4, 20));
    EXPECT_TRUE(page.scrollEffect);
    EXPECT_EQ(page.links2.at(0)->level, -2);
    EXPECT_EQ(page.links2.at(0)->subLinks.at(0)->subLinks.at(0)->id, "deep");
    EXPECT_EQ(page.images.at(0)->text, "\"");
    EXPECT_EQ(page.images.at(0)->width, 3);
}

TEST(PageData, ACloneSharesOnlyThePayload)
{
    const PageData page = pageOf("<p><links><link><link id='s'/></link></links><images><img/></images></p>");
    const auto payload = std::make_shared<QString>("row");
    page.links1[0]->dynamicData = payload;

    const SharedPage copy = page.clone();
    copy->links1[0]->subLinks[0]->id = "changed";
    copy->images[0]->text = "changed";
    // The list is added to its own page, so source and target are the same container. The new
    // entry lands at index 1 and carries the payload too.
    copy->addLink(copy->links1);

    EXPECT_EQ(page.links1[0]->subLinks[0]->id, "s");
    EXPECT_EQ(page.images[0]->text, "");
    EXPECT_EQ(page.links1.size(), 1u);
    EXPECT_EQ(copy->links1.at(1)->dynamicData.as<QString>(), payload);
    EXPECT_EQ(copy->links1.at(1)->dynamicData.as<int>(), nullptr);
}

TEST(ImageData, ACopyLoadsItsPictureFromAFileOrTheWeb)
{
    LocalWeb web;
    web.serve("/a.png", *Files::read(Files::inApplication("Data/icons/orvanta.png")));
    const auto image = ImageData().clone();

    for (const auto& [address, pictures] :
         {std::pair{QString("Data/icons/orvanta.png"), 1}, {web.url("/a.png"), 1}, {web.url("/missing.png"), 0}}) {
        image->targURL = address;
        const auto container = image->loadTarget();
        // The container comes back empty and the picture follows later, even from a local file, so
        // children are counted before and after a tick.
        EXPECT_EQ(container->numChildren(), 0);
        tick();
        EXPECT_EQ(container->numChildren(), pictures) << address.toStdString();
    }
}

TEST(Contents, HandsOutCopiesAndKeepsAddedRecords)
{
    Object owner;
    QStringList order;
    Contents::eventDispatcher().on(ContentsEvent::CONTENT_READY_EVENT, &owner, [&] { order << "announced"; });
    Contents::setUp({&owner, [&] { order << "started"; }});
    Contents::setUp();
    EXPECT_EQ(order, (QStringList{"started", "announced"}));

    Contents::homePage()->title = "changed";
    EXPECT_EQ(Contents::homePage()->title, "خانه");
    EXPECT_EQ(Contents::homePage()->links2.at(3)->id, "erja_full_screen_page");
    EXPECT_EQ(Contents::getPage("unknown")->id, "");

    const SharedPage added = Contents::getPage("mails");
    Contents::addSinglePageData(added);
    // The added record itself is kept, not a copy, so this later edit still reaches the next
    // lookup.
    added->content = "Inbox_1_0";
    EXPECT_EQ(Contents::getPage("mails")->content, "Inbox_1_0");

    Contents::addMoreData("<page id='x'/><page id='mails'><title>new</title></page>");
    EXPECT_EQ(Contents::getPage("mails")->title, "new");
    EXPECT_EQ(Contents::exportAll().count("<page id=\"mails\""), 1);
    EXPECT_THROW(Contents::changeLanguage("en"), std::logic_error);
}

TEST(Contents, InDebugModeReadsTheFileAtEveryLookup)
{
    replaceDataFile("data.xml", "<app><debug/></app>");
    Contents::setUp();
    Contents::addMoreData("<page id='added'/>");
    // No setUp follows this change. With the debug element present the lookup reads the file
    // again, which finds the edited page and loses the one added through addMoreData.
    replaceDataFile("data.xml", "<app><debug/><page id='edited'/></app>");
    EXPECT_EQ(Contents::getPage("added")->id, "");
    EXPECT_EQ(Contents::getPage("edited")->id, "edited");
}

TEST(Config, ReadsDeclaredAndFurtherValues)
{
    replaceDataFile("config.xml", R"(<config><debug1>0</debug1><debug2>FALSE</debug2><debug3/><domain> d </domain>
        <debugStageWidth>wide</debugStageWidth><maximomStageWidth>wide</maximomStageWidth><stageRect>1</stageRect>
        <internal_menu_height_top>10</internal_menu_height_top>
        <a>0x1F</a><b>True</b><c/><d>word</d><e>0x10px</e></config>)");
    Config config;
    config.load("Data/config.xml");

    // Capital FALSE and an empty element read as false, while the text 0 counts as true.
    EXPECT_THAT((std::array{config.debug1, config.debug2, config.debug3}), testing::ElementsAre(true, false, false));
    EXPECT_EQ(config.domain, "d");
    EXPECT_EQ(config.debugStageWidth, 0);
    EXPECT_THAT(config.maximomStageWidth, IsNan());
    // Tags without a field of their own land in namedValues, typed by their text: 0x1F is 31, an
    // empty element is 0, and 0x10px is read up to the p, giving 16.
    EXPECT_EQ(Value(config.namedValues), Value(Record{{"a", 31}, {"b", true}, {"c", 0}, {"d", "word"}, {"e", 16}}));

    // The first original rectangle stays; the second call changes nothing. The stage is then 60
    // taller than the original 200, so half of that, 30, lies above it. The menu height of 10
    // comes off the top of the page, leaving 260 - 10 = 250.
    config.setStageOrgRect({0, 0, 100, 200});
    config.setStageOrgRect({0, 0, 1, 1});
    config.setStageRect({0, 0, 100, 260});
    EXPECT_EQ(config.stageMovedRect(), QRectF(0, -30, 100, 260));
    EXPECT_EQ(config.pageRect(), QRectF(0, 10, 100, 250));
}

TEST(Config, TheUpdateHostNamesItsSchemeOrIsAskedOverPlainHttp)
{
    // An empty host yields an empty address. A host without a scheme gets http, a closing slash is
    // not doubled, and a scheme in capitals is recognised and kept as written.
    const std::pair<QString, QString> cases[] = {{"", ""},
                                                 {"updates.test:81", "http://updates.test:81/versionControl/"},
                                                 {"https://updates.test/", "https://updates.test/versionControl/"},
                                                 {"HTTP://updates.test", "HTTP://updates.test/versionControl/"}};
    for (const auto& [host, folder] : cases) {
        Settings::set("update.host", host);
        EXPECT_EQ(Config().version_controll_url, folder);
    }
}

TEST(Contents, AnUnfitFileIsNamedInTheError)
{
    const auto setUp = [] { Contents::setUp({}, false, true, nullptr, true); };
    replaceDataFile("config.xml", "<config>");
    EXPECT_THAT(setUp, ThrowsMessage<DataFileError>(HasSubstr("config.xml")));
    replaceDataFile("config.xml", std::nullopt);
    EXPECT_NO_THROW(setUp());

    for (const auto& content : {std::optional<QByteArray>("<app><page></app>"), {}}) {
        replaceDataFile("data.xml", content);
        EXPECT_THAT(setUp, ThrowsMessage<DataFileError>(HasSubstr("data.xml")));
    }
}

TEST(Contents, AFileParsedAheadIsReadAsWhenAskedAndOnlyOnce)
{
    const auto firstTag = [](const QString& file) {
        return Xml::loadDataFile(file).documentElement().firstChildElement().tagName();
    };
    const QString data = "Data/data.xml";
    replaceDataFile("data.xml", "<app><early/></app>");
    Xml::loadInBackground({data});
    EXPECT_EQ(firstTag(data), "early");
    // The first request used up the copy parsed ahead, so this change must be seen; a copy kept
    // longer would still answer early.
    replaceDataFile("data.xml", "<app><late/></app>");
    EXPECT_EQ(firstTag(data), "late");

    replaceDataFile("data.xml", "<app>");
    Xml::loadInBackground({data});
    EXPECT_THAT([&] { firstTag(data); }, ThrowsMessage<DataFileError>(HasSubstr("data.xml is malformed")));

    const QString config = "Data/config.xml";
    replaceDataFile("config.xml", std::nullopt);
    Xml::loadInBackground({config});
    EXPECT_EQ(Xml::loadOptionalDataFile(config), std::nullopt);
    // Loading ahead is asked for again because the optional read consumed the first result. A
    // missing file is nullopt to an optional read but an error to a required one.
    Xml::loadInBackground({config});
    EXPECT_THAT([&] { firstTag(config); }, ThrowsMessage<DataFileError>(HasSubstr("config.xml is missing")));
}

TEST(Contents, ADamagedFileIsReadOrRefusedWithItsName)
{
    const auto original = [](const QString& name) { return Files::read(Files::inApplication("Data/" + name)).value(); };
    const std::vector<std::pair<QString, std::function<void()>>> files{
        {"data.xml", [] { Contents::setUp({}, false, true, nullptr, true); }},
        {"config.xml", [] { Contents::setUp({}, false, true, nullptr, true); }},
        {"language.xml", [] { Lang::load(); }},
    };
    for (const auto& [name, read] : files) {
        const QByteArray shipped = original(name);
        // Each damaged variant must either load or fail with a DataFileError that names the file.
        // Other exceptions are not caught here and so fail the test.
        for (unsigned seed = 0; seed < 60; ++seed) {
            replaceDataFile(name, mutated(shipped, seed));
            try {
                read();
                for (const QString id : {"home", "kartabl", "single_mails", "more_on_mail"})
                    Contents::getPage(id);
            } catch (const DataFileError& error) {
                EXPECT_THAT(error.what(), HasSubstr(name.toStdString())) << "seed " << seed;
            }
        }
        // The intact file goes back before the next one is damaged. Otherwise a fault left in
        // data.xml could put the wrong name in the error while config.xml is being tried.
        replaceDataFile(name, shipped);
    }
}

TEST(History, RecordsAVisitByItsLevel)
{
    // Each case starts from home a b c, where home is put in by the history itself. Zero or more
    // is the number of entries kept before x, so 1 keeps home and 9 keeps all four. Below zero, -1
    // drops nothing, -2 drops c, -3 goes back to home and -9 clears home too.
    const std::pair<int, const char*> cases[] = {{-1, "home a b c x"}, {-2, "home a b x"}, {0, "x"}, {1, "home x"},
                                                 {9, "home a b c x"},  {-3, "home x"},     {-9, "x"}};
    for (const auto& [level, expected] : cases) {
        History::reset();
        for (const char* id : {"a", "b", "c"})
            visit(id);
        visit("x", level);
        EXPECT_EQ(historyIds(), expected) << level;
    }
}

TEST(History, ABackRequestCanBeUndoneUntilTheNextVisit)
{
    Contents::setUp();
    EXPECT_EQ(History::length(), 0);
    EXPECT_EQ(History::lastPage().myType, "home");
    visit("mizKar");
    visit("kartabl");

    // The request removes kartabl at once and returns the page before it. The type of that page
    // comes from the loaded contents, which is why setUp runs first.
    const AppEventContent back = History::lastPage();
    EXPECT_EQ(back.myType, "orvanta.pages.mizKaar.MizKaar2");
    EXPECT_TRUE(back.SkipHistory);
    EXPECT_EQ(AppEventContent::currentPage(), "mizKar");
    EXPECT_EQ(historyIds(), "home mizKar");
    EXPECT_TRUE(History::undoLastPageHisotry());
    EXPECT_EQ(historyIds(), "home mizKar kartabl");

    // Level 0 leaves one entry, so nothing can be undone or gone back to. The request still
    // answers with home and leaves that entry in place.
    visit("only", 0);
    EXPECT_FALSE(History::undoLastPageHisotry());
    EXPECT_FALSE(History::backAvailable());
    EXPECT_EQ(History::lastPage().myID, "home");
    EXPECT_EQ(historyIds(), "only");
}

} // namespace
} // namespace orvanta::test
