#include "appManager/PageManager.h"
#include "appManager/TitleManager.h"
#include "base/Constants.h"
#include "content/History.h"
#include "content/TitleEvent.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/popForm/PopMenu.h"
#include "controls/sliderMenu/SliderManager.h"
#include "journeys/Journey.h"
#include "main/OrvantaMain.h"
#include "media/darkBox/DarkBox.h"
#include "media/drawPad/FullScreenDrawPad.h"
#include "platform/device/Settings.h"
#include "platform/storage/Files.h"
#include "service/webServiceManager/WebManager.h"
#include "support/DataFolder.h"
#include "support/LocalWeb.h"
#include "support/Mutations.h"
#include "support/ProbePages.h"

#include <QProcess>

namespace orvanta::test {
namespace {

class Shell : public Journey {
protected:
    void visit(const QStringList& ids)
    {
        start();
        addProbePages();
        for (const QString& id : ids)
            openPage(id);
    }

    static void request(const QString& id) { app().dispatch(AppEventContent(LinkData(id))); }
    static ProbePage& page() { return find<ProbePage>(); }
    static bool drawerIsOpen() { return find("slider_menu_mc").x() < Constants::stageRealSize.right() - 1; }

    /// The history, and after a colon the page on screen.
    static QString state()
    {
        QStringList ids;
        for (const SharedLink& link : History::history)
            ids << link->id;
        return ids.join(u' ') + ": " + (findAll<ProbePage>().empty() ? "-" : page().data->id);
    }

    void dragFromRightEdge()
    {
        const QPointF edge(stage().visibleArea().right() - 10, 1200);
        drag(edge, edge - QPointF(450, 0));
    }
};

TEST_F(Shell, PagesBarsAndTitlesChangeAndEveryWayBackWalksTheHistory)
{
    start();
    EXPECT_FALSE(has("drawer_mc"));

    visit({"a"});
    const Weak<DisplayObject> bar = App::currentMenu();
    EXPECT_TRUE(shows(u"میز کار"));
    openPage("b");
    EXPECT_EQ(App::currentMenu(), bar.get());
    EXPECT_EQ(page().bars, QStringList{"Bar1"});
    EXPECT_EQ(page().entriesEnded, 1);
    openPage("b");
    openPage("c");
    EXPECT_EQ(page().bars, QStringList{"Bar2"});
    EXPECT_EQ(ProbePage::created, (QStringList{"a", "b", "c"}));

    openPage("void");
    EXPECT_EQ(state(), "home a b c void: -");
    EXPECT_EQ(App::currentMenu(), nullptr);
    EXPECT_TRUE(shows(u"جستجو"));

    pressKey(Qt::Key_Escape);
    EXPECT_EQ(state(), "home a b c: c");
    tap("backButtonDispatcher");
    EXPECT_EQ(state(), "home a b: b");
    EXPECT_TRUE(shows(u"کارتابل"));
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(state(), "home a: a");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(state(), "home: -");
    EXPECT_TRUE(App::isInHome());
}

TEST_F(Shell, APageCanRetitleItselfAndIsRebuiltByARefreshOrAReload)
{
    visit({"a"});
    const SharedPage data = page().data;
    page().dispatch(TitleEvent("عنوان تازه"));
    tick(20);
    // The same text again still takes the bar out and in.
    const TitleManager& bar = find<TitleManager>();
    page().dispatch(TitleEvent("عنوان تازه"));
    tick(4);
    EXPECT_LT(bar.currentFrame(), bar.totalFrames());
    App::refresh();
    tick(30);
    EXPECT_EQ(page().data, data);
    EXPECT_TRUE(shows(u"عنوان تازه"));

    app().dispatch(AppEventContent(LinkData("a"), false, true));
    tick(30);
    EXPECT_EQ(ProbePage::created, (QStringList{"a", "a", "a"}));
    EXPECT_EQ(state(), "home a a: a");
    EXPECT_TRUE(shows(u"میز کار"));
}

TEST_F(Shell, ARefreshAtAnyMomentOfATransitionKeepsTheRequestedPage)
{
    visit({});
    for (int ticks = 0; ticks < 24; ++ticks) {
        openPage("home", 0);
        for (const char* id : {"a", "c"}) {
            request(id);
            tick(ticks);
            App::refresh();
            tick(40);
            ASSERT_EQ(page().data->id, id) << ticks;
        }
        ASSERT_TRUE(shows(u"نامه رسیده")) << ticks;
    }
}

TEST_F(Shell, APageLearnsOnlyOfItsOwnBarHoweverTransitionsOverlap)
{
    visit({});
    for (int ticks = 0; ticks < 20; ++ticks) {
        for (const char* last : {"a", "b"}) {
            openPage("a");
            request("c");
            tick(ticks);
            request(last);
            tick(40);
            ASSERT_THAT(page().bars, testing::AllOf(testing::Each("Bar1"), testing::Contains("Bar1"))) << ticks;
            ASSERT_NE(dynamic_cast<ProbeBar<1>*>(App::currentMenu()), nullptr) << ticks;
        }
    }
}

TEST_F(Shell, AHoldThatRefusesKeepsPageAndHistoryUntilItLetsGo)
{
    visit({"a", "b"});
    int asked = 0;
    page().hold([&] { ++asked; });

    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(state(), "home a b: b");
    page().letGo();
    tick(30);
    EXPECT_EQ(state(), "home a: a");

    // The step back that a later request has replaced takes nothing off the history.
    page().hold([] {});
    pressKey(Qt::Key_Escape);
    openPage("c");
    page().letGo();
    tick(30);
    EXPECT_EQ(state(), "home a c: c");
}

TEST_F(Shell, AHoldThatLetsGoAtOnceStepsBackOnce)
{
    visit({"a", "b", "c"});
    pressKey(Qt::Key_Escape);

    // A refused request must not bring back the entry of the finished step.
    page().hold([] {});
    openPage("a");
    EXPECT_EQ(state(), "home a b: b");

    page().hold([] { page().letGo(); });
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(state(), "home a: a");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(state(), "home: -");
}

TEST_F(Shell, NoHoldOutlastsALogOut)
{
    signIn();
    visit({"a"});
    int asked = 0;
    page().hold([&] { ++asked; });
    openPage("exit", 1);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(WebManager::isLogedIn());
    EXPECT_EQ(state(), "home: -");

    openPage("a");
    page().hold([] {});
    openPage("b");
    WebManager::logOut();
    tick(30);
    EXPECT_EQ(state(), "home: -");
}

TEST_F(Shell, ALoginProblemOnAnyPageLeadsHomeWithAHint)
{
    signIn();
    visit({"a"});
    server.expireTickets();
    // A request with no stored answer to fall back on.
    make<ReminderEmployeePosition>()->load();
    tick(45);
    EXPECT_EQ(state(), "home: -");
    EXPECT_TRUE(shows(text("please_login_again")));
}

TEST_F(Shell, ALogOutClosesTheFormsAndFullScreenViewsOfTheEndedSession)
{
    const std::vector<std::pair<const char*, std::function<void()>>> views{
        {"pad", [] { FullScreenDrawPad::edit(0xFFFFFF); }},
        {"viewer",
         [] { DarkBox::show({make<ImageFile>("Data/images/sliderMenu/01-mizkar.png", "", ImageFile::TYPE_FLAT)}); }},
        {"form", [] { PopMenu1::popUp(u"ارجاع"_qs, {}, {.mainTXT = u"گیرنده"_qs, .buttonList = {u"ارسال"_qs}}); }},
    };
    for (const auto& [name, open] : views) {
        SCOPED_TRACE(name);
        signIn();
        runTurn(open);
        tick(30);
        // As when the server ends the session.
        runTurn(&WebManager::logOut);
        tick(30);
        EXPECT_NO_THROW(fill(find("user_field_mc"), "demo"));
    }
}

TEST_F(Shell, TheDrawerOpensOnPagesButNeverAtHome)
{
    start();
    dragFromRightEdge();
    EXPECT_FALSE(drawerIsOpen());
    resize(390, 844);
    dragFromRightEdge();
    EXPECT_FALSE(drawerIsOpen());

    visit({"a"});
    dragFromRightEdge();
    EXPECT_TRUE(drawerIsOpen());
    // Beside the drawer: on the top bar, just below it, and far down.
    for (const double depth : {60, 200, 1500}) {
        tap(100, stage().visibleArea().top() + depth);
        EXPECT_FALSE(drawerIsOpen()) << depth;
        tap("drawer_mc");
        EXPECT_TRUE(drawerIsOpen()) << depth;
    }
    openPage("b");
    EXPECT_FALSE(drawerIsOpen());
}

TEST_F(Shell, AnyOpenPopUpTakesTheBackKey)
{
    visit({"a", "b"});
    Hints::show("پیام");
    tick(20);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(Hints::isOpen());

    PopMenu* dropDown = find<ProbeBar<1>>().addChild(makeSymbol<PopMenu>("PopDropDown"));
    dropDown->popUp2({}, {}, {.buttonList = {text("back")}});
    tick(20);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(dropDown->show);
    EXPECT_EQ(state(), "home a b: b");
}

TEST_F(Shell, EveryWindowShapeIsFilledAndRebuildsThePage)
{
    resize(512, 683);
    visit({"a", "b"});
    const auto anchorPlaces = [] {
        QList<QPointF> places;
        for (const char* name : {"top_menu_content_css", "page_manager_css", "orvanta_logo_css", "slider_menu_mc",
                                 "topMenuArea_mc", "just_top_css"})
            places << find(name).localToGlobal();
        return places;
    };
    const QList<QPointF> designed = anchorPlaces();
    for (const QSize size : {QSize(1280, 800), QSize(390, 844), QSize(2000, 200), QSize(512, 683)}) {
        SCOPED_TRACE(testing::PrintToString(size));
        tap("drawer_mc");
        ProbePage::created.clear();
        resize(size.width(), size.height());
        const QRectF visible = Constants::stageRealSize;

        EXPECT_EQ(ProbePage::created, QStringList{"b"});
        // The page keeps the design's width, in the middle.
        EXPECT_EQ(page().localToGlobal(), QPointF(0, visible.top() + 120));
        EXPECT_EQ(Constants::pagesSize().size(), QSizeF(1024, visible.height() - 120));
        EXPECT_EQ(App::currentMenu()->localToGlobal(), visible.topLeft());
        EXPECT_EQ(find("drawer_mc").stageBounds().topRight(), visible.topRight() - QPointF(12, 0));
        EXPECT_EQ(find("slider_menu_mc").position(), visible.topRight());
        const QImage shown = picture();
        EXPECT_EQ(shown.pixelColor(0, 0), rgb(0x16324F));
        EXPECT_EQ(shown.pixelColor(shown.rect().bottomLeft()), rgb(0xF3F5F8));
    }
    EXPECT_EQ(anchorPlaces(), designed);
}

TEST_F(Shell, ScreensOfAnOutdatedVersionSayWhyAlsoAfterAnOfflineRestartUntilACheckFindsItCurrent)
{
    LocalWeb web;
    web.serve(
        "/versionControl/Orvanta.xml",
        u"<v><id>9.1</id><url_android>https://store.test/o</url_android><text>نسخهٔ ۹ آمده است.</text></v>"_qs.toUtf8());
    Settings::set("update.host", web.url({}));
    const auto expectBlocked = [&] {
        launch();
        wait(3000);
        EXPECT_TRUE(shows(text("update_required")) && shows(u"نسخهٔ ۹ آمده است."));
        EXPECT_TRUE(Sandbox::openedUrls().empty()) << "Nothing opens unasked";
        choose(text("download_button"));
        EXPECT_THAT(Sandbox::openedUrls(), testing::ElementsAre(QUrl("https://store.test/o")));
        EXPECT_FALSE(shows(text("update_required")));
        EXPECT_EQ(App::currentAppEvent, nullptr);
        EXPECT_EQ(colorAt({10, 1300}), rgb(0x16324F));
        tap(512, 600);
        EXPECT_TRUE(shows(text("update_required"))) << "A tap asks again, and opens nothing";
        EXPECT_EQ(Sandbox::openedUrls().size(), 1);
    };
    inEarlierRun([&] {
        expectBlocked();
        savePicture("update-required");
    });
    web.setReachable(false);
    expectBlocked();

    web.setReachable(true);
    web.serve("/versionControl/Orvanta.xml", "<v><id>0.1</id></v>");
    wait(61'000);
    EXPECT_FALSE(shows(text("update_required")));
    EXPECT_NE(App::currentAppEvent, nullptr) << "A check that finds the version current lets it go on";
}

TEST_F(Shell, ALateVerdictBlocksARunningApplicationAndOpensNoLocalFile)
{
    LocalWeb web;
    web.serve("/versionControl/Orvanta.xml", "<v><id>2</id><url_android>file:///bin/sh</url_android></v>");
    Settings::set("update.host", QUrl(web.url("/")).authority());
    inEarlierRun([&] {
        launch();
        tick(5);
    });

    web.stall("/versionControl/Orvanta.xml");
    visit({"a"});
    tap("drawer_mc");
    wait(35'000);
    EXPECT_TRUE(shows(text("update_required")));
    EXPECT_FALSE(shows(text("download_button"))) << "Only a web address is offered";
    pressKey(Qt::Key_Escape);
    tick(60);
    EXPECT_TRUE(shows(text("update_required"))) << "The question has no way out";
    EXPECT_THROW(tap("drawer_mc"), std::runtime_error);
    EXPECT_LT(colorAt({1000, 1300}).lightness(), 80) << "The intro lies beneath the question";
    EXPECT_TRUE(Sandbox::openedUrls().empty());
}

TEST_F(Shell, SkippingAnimationsAlsoSkipsTheIntroAndTheUpdateCheck)
{
    LocalWeb web;
    Settings::set("update.host", QUrl(web.url("/")).authority());
    replaceDataFile("config.xml", "<config><skipAnimations>true</skipAnimations></config>");
    launch();
    tick(2);
    addProbePages();
    request("a");
    tick(3);
    EXPECT_EQ(page().entriesEnded, 1);
    EXPECT_TRUE(web.requests.empty());
}

TEST(StartUp, AnUnfitFileEndsTheProgramWithAMessage)
{
    const std::tuple<QString, std::optional<QByteArray>, QByteArray> cases[] = {
        {"descriptor.xml", "<application/>", "NSAllowsArbitraryLoads"},
        {"descriptor.xml", "<application><iPhone>NSAllowsArbitraryLoads</iPhone></application>",
         "<requestedDisplayResolution>high</requestedDisplayResolution>"},
        {"data.xml", std::nullopt, "data.xml"},
        {"config.xml", "<config>", "config.xml"},
        {"language.xml", "<lang>", "language.xml"}};
    for (const auto& [file, content, message] : cases) {
        replaceDataFile(file, content);
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/orvanta", {"--quit-after-first-frame"});
        ASSERT_TRUE(program.waitForFinished(120'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_THAT(program.readAllStandardError().toStdString(), testing::HasSubstr(message.toStdString()));
    }
}

TEST(StartUp, AProgramThatCanStartNoThreadDoesItsWorkOnTheMainOne)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", ORVANTA_NO_THREADS);
    // The sanitizers' runtime would otherwise insist on coming first.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/orvanta", {"--quit-after-first-frame"});
    ASSERT_TRUE(program.waitForFinished(120'000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    EXPECT_EQ(program.readAllStandardOutput(), "painted\n");
}

TEST(StartUp, ADamagedFileStartsTheProgramOrEndsItWithAMessage)
{
    for (const QString file : {"data.xml", "config.xml", "language.xml"}) {
        const QByteArray shipped = Files::read(Files::inApplication("Data/" + file)).value();
        for (unsigned seed = 0; seed < 4; ++seed) {
            replaceDataFile(file, mutated(shipped, seed * 7 + 1));
            QProcess program;
            program.start(QCoreApplication::applicationDirPath() + "/orvanta", {"--quit-after-first-frame"});
            ASSERT_TRUE(program.waitForFinished(120'000));
            const QString errors = QString::fromUtf8(program.readAllStandardError());
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << file.toStdString() << ", seed " << seed;
            EXPECT_TRUE(program.exitCode() == 0 || errors.contains(file))
                << file.toStdString() << ", seed " << seed << ": " << errors.toStdString();
        }
        replaceDataFile(file, shipped);
    }
}

TEST_F(Shell, Screens)
{
    launch();
    tick(10);
    savePicture("intro");
    visit({"c", "a"});
    page().dispatch(TitleEvent("درخواست تأمین اعتبار سه‌ماهه چهارم"));
    tick(20);
    savePicture("shell");
    tap("drawer_mc");
    savePicture("shell-drawer");
}

} // namespace
} // namespace orvanta::test
