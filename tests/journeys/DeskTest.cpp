/*
 * Runs the desk page and its small elements against a simulated server and clock. A test usually
 * prepares the server's answers first, then signs in, lets time pass with tick() or wait(), and
 * reads the result from what the stage shows. Rules set with Times::UntilCleared stay in force
 * until server.clear(), and held answers wait for server.release(), so the order of these calls
 * decides what a retry meets. Several tests also count ticks, repaints or server calls, to show
 * that a resting page does no work.
 */
#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Contents.h"
#include "controls/Hints.h"
#include "controls/PreLoaderQV.h"
#include "controls/TextParag.h"
#include "controls/TitleText.h"
#include "controls/images/LightImage.h"
#include "controls/sliderMenu/SliderManager.h"
#include "journeys/Journey.h"
#include "orvanta/displayElements/DynamicLogo.h"
#include "orvanta/displayElements/Switch.h"
#include "orvanta/displayElements/UserImage.h"
#include "orvanta/pages/loginPage/LoginItem.h"
#include "orvanta/pages/mizKaar/ItemsLists.h"
#include "orvanta/pages/mizKaar/SokhanRooz.h"
#include "orvanta/pages/mizKaar/UnreadElement2.h"
#include "orvanta/pages/news/NewsBanner.h"
#include "orvanta/pages/news/NewsBannerContent.h"
#include "orvanta/pages/news/NewsSlider.h"
#include "platform/display/Bitmap.h"
#include "platform/views/WebView.h"
#include "service/webServiceManager/WebManager.h"
#include "support/PaintCounter.h"

namespace orvanta::test {
namespace {

using server::Times;

class Desk : public Journey {
protected:
    void openDesk()
    {
        signIn();
        tick(30);
    }

    // Gives each record the value 700 plus its icon, so a row can be told by its text: icon 5
    // reads 705. The answer stays in force for repeated loads, and an empty list makes a dashboard
    // without counters.
    void offerCounters(const QList<int>& icons)
    {
        QVariantList records;
        for (const int icon : icons)
            records << QVariantMap{{"ImageIndex", icon}, {"Name", "شمارنده"}, {"Value", 700 + icon}};
        server.answerWith("GetDashboard", QVariantMap{{"Items", records}, {"UnreadCount", 0}}, Times::UntilCleared);
    }

    // Wheels over the counters, which do not scroll within their box, so the page takes it.
    void scrollToEnd() { wheel(find("background_mc").stageBounds().center(), -12); }
    static QRectF countersBox() { return find("background_mc").stageBounds(); }
    static QString tip() { return Obj::findThisClass<TextField>(&find<SokhanRooz>(), true)->text(); }
    /// The value of the desk's counter of that row, as it reads.
    static QString deskCount(std::size_t index)
    {
        return Obj::findThisClass<TextField>(&findAll<UnreadElement2>().at(index)->part<Clip>("total_mc"), true)
            ->text();
    }
};

TEST_F(Desk, ShowsLogoPositionAndCountersAndTheBoxesFollowTheCounters)
{
    offerCounters({1, 2, 3, 4, 5, 0, 99});
    openDesk();
    EXPECT_NE(Obj::findThisClass<Bitmap>(&find<DynamicLogo>()), nullptr);
    EXPECT_TRUE(shows(u"سارا احمدی") && shows("705"));

    const auto rows = findAll<UnreadElement2>();
    // Stops the test here on a wrong count, since the lines below index up to rows[6].
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1]->currentFrame(), 2);
    // Icon 99 has no frame of its own and must show the last one.
    EXPECT_EQ(rows[6]->currentFrame(), rows[6]->totalFrames());
    // Seven rows need six lines between them, so the last row hides its own.
    EXPECT_EQ(findAll("my_line_mc").size(), 6u);
    EXPECT_FALSE(rows[6]->part("my_line_mc").visible());
    EXPECT_FALSE(has("preLoader_mc"));
    EXPECT_NEAR(countersBox().bottom(), rows[6]->stageBounds().bottom(), 1);
    EXPECT_NEAR(find<SokhanRooz>().stageBounds().top(), countersBox().bottom() + 24, 1);

    // A drag on the counters moves the page, not the rows within their box.
    const QPointF row = rows[4]->stageBounds().center();
    drag(row, row - QPointF(0, 500));
    tick(60);
    EXPECT_NEAR(countersBox().bottom(), rows[6]->stageBounds().bottom(), 1);
    EXPECT_LT(find<NewsBanner>().stageBounds().bottom(), stage().visibleArea().bottom());
    tap(*rows[4]);
    EXPECT_EQ(pageId(), "mizKar");

    // Other counters than those shown take their place.
    server.clear();
    // With the offered answer cleared, this load brings other counters. The rows found above may
    // be gone after it, so they are looked up afresh.
    WebManager::data_dashboardLoader->load();
    tick(5);
    EXPECT_EQ(findAll<UnreadElement2>().size(), 5u);
    EXPECT_FALSE(shows("705"));
    EXPECT_NEAR(countersBox().bottom(), findAll<UnreadElement2>().back()->stageBounds().bottom(), 1);
    EXPECT_NEAR(find<SokhanRooz>().stageBounds().top(), countersBox().bottom() + 24, 1);
}

TEST_F(Desk, TheDrawerButtonCarriesTheUnreadCountAsItChanges)
{
    openDesk();
    const Clip& badge = find<Clip>("unread_mc/num1_mc");
    // Waits 80 ticks for the badge to settle before reading it. Frame 1 is the badge without a
    // number and gives an empty string, which differs from a shown 0.
    const auto shown = [&] {
        tick(80);
        return badge.currentFrame() == 1 ? QString() : badge.part<TextField>("title_txt/title_txt").text();
    };
    // Copied now, because the loader's own field changes with the refresh below.
    const qint32 unread = WebManager::data_dashboardLoader->UnreadCount;
    ASSERT_GT(unread, 0);
    EXPECT_EQ(shown(), QString::number(unread));
    EXPECT_TRUE(find("drawer_mc").stageBounds().intersects(badge.stageBounds()));

    const QString inTray = deskCount(1);
    const auto rows = findAll<UnreadElement2>();
    server.deliverLetter(server::sample::demoPosition, "نامه تازه");
    wait(Constants::refresh_delay);
    EXPECT_EQ(shown(), QString::number(unread + 1));
    // Compares the pointers, so rows rebuilt with the same values would fail.
    EXPECT_EQ(findAll<UnreadElement2>(), rows) << "the same counters keep their rows";
    // The desk, open all the while, says the same as the badge.
    EXPECT_EQ(deskCount(0), QString::number(unread + 1));
    EXPECT_EQ(deskCount(1), QString::number(inTray.toInt() + 1));

    tap(badge.stageBounds().center());
    EXPECT_TRUE(SliderManager::isOpen());
    openPage("exit");
    EXPECT_EQ(shown(), QString());
}

TEST_F(Desk, ACountBelowZeroShowsAsNone)
{
    server.answerWith(
        "GetDashboard",
        QVariantMap{{"Items", QVariantList{QVariantMap{{"ImageIndex", 1}, {"Name", "شمارنده"}, {"Value", -5}}}},
                    {"UnreadCount", -5}},
        Times::UntilCleared);
    openDesk();
    tick(80);
    const auto* total = Obj::findThisClass<TextField>(&find<UnreadElement2>().part<Clip>("total_mc"), true);
    EXPECT_EQ(total->text(), "0");
    // What -5 becomes when read as an unsigned 32-bit number: 4294967296 - 5.
    EXPECT_FALSE(shows("4294967291"));
    EXPECT_EQ(find<Clip>("unread_mc/num1_mc").currentFrame(), 1);
}

TEST_F(Desk, WhatFailsIsAskedForAgainWhileThePageShows)
{
    server.cutShort("GetDashboard", Times::UntilCleared);
    server.hold("GetDashboard", Times::UntilCleared);
    server.cutShort("GetDayTips");
    server.cutShort("GetAnnouncement");
    openDesk();
    EXPECT_TRUE(has("preLoader_mc"));

    // Cleared before the release, so that the repeated call is neither cut short nor held.
    server.clear();
    server.release();
    tick(3);
    EXPECT_FALSE(has("total_mc")) << "Asked again after a pause";
    wait(1000);
    EXPECT_TRUE(has("total_mc"));
    // After this first second the dashboard is back, but tips and announcements have not been
    // asked for again yet; they return within the next 20 seconds.
    EXPECT_EQ(tip(), "");
    EXPECT_TRUE(findAll<NewsBannerContent>().empty());

    wait(20'000);
    EXPECT_NE(tip(), "");
    EXPECT_EQ(findAll<NewsBannerContent>().size(), 1u);
}

TEST_F(Desk, ADashboardThatKeepsFailingIsAskedForAgainAtAPace)
{
    server.cutShort("GetDashboard", Times::UntilCleared);
    server.hold("GetDashboard", Times::UntilCleared);
    openDesk();
    // Also drops the hold, so repeated calls fail at once instead of waiting. That would let an
    // unpaced retry loop show itself in the count.
    server.clear();
    server.cutShort("GetDashboard", Times::UntilCleared);
    // Lets the test end even while every failure is followed by a call at once.
    int answered = 0;
    server.rewrite(
        "GetDashboard",
        [&](server::Answer&) {
            if (++answered == 100)
                server.clear();
        },
        Times::UntilCleared);
    server.release();
    wait(1000);
    // One answer for the held call and at most one for a retry within the second.
    EXPECT_LE(answered, 2);
    EXPECT_TRUE(has("preLoader_mc"));

    server.clear();
    wait(1000);
    EXPECT_TRUE(has("total_mc"));
}

TEST_F(Desk, ARefusedDashboardIsNeitherShownNorAskedForAgain)
{
    // A refusal is a complete answer, unlike a call cut short, so it must end the spinner and
    // start no retry.
    server.fault("GetDashboard", Times::Once, server::Fault::refusal("داشبورد در دسترس نیست"));
    openDesk();
    wait(1000);
    EXPECT_FALSE(Hints::isOpen()) << "The user did not ask for it";
    EXPECT_FALSE(has("preLoader_mc"));
    // The later count is compared with this one and not with a fixed number, so calls made while
    // the page opened do not matter.
    const auto asked = server.calls("GetDashboard").size();
    wait(10'000);
    EXPECT_EQ(server.calls("GetDashboard").size(), asked) << "Only the drawer's refresh asks again, at its pace";
}

TEST_F(Desk, RefusedAnnouncementsLeaveNoSpinner)
{
    server.fault("GetAnnouncement", Times::Once,
                 server::Fault::refusal("اطلاعیه‌ها در دسترس نیست"));
    openDesk();
    wait(30'000);
    EXPECT_TRUE(has("no_news_mc"));
    EXPECT_TRUE(findAll<PreLoaderQV>().empty()) << "Nothing is under way";
    EXPECT_EQ(server.calls("GetAnnouncement").size(), 1);
}

TEST_F(Desk, TipsChangeEveryTenSecondsAndALeftPageIsFreed)
{
    openDesk();
    QSet<QString> seen;
    for (int change = 0; change < 4; ++change) {
        seen << tip();
        // A little more than the ten seconds of a turn, so that the next tip is in place when it
        // is read.
        wait(10'400);
    }
    // Does not ask for four different tips, so a repeated one is allowed.
    EXPECT_GT(seen.size(), 1);
    EXPECT_EQ(server.calls("GetDayTips").size(), 1);

    const Weak<DisplayObject> box = &find<SokhanRooz>();
    const Weak<DisplayObject> card = &find<NewsBannerContent>();
    openPage("about_page");
    // Fails if either is still alive; the weak pointers do not keep them so.
    EXPECT_FALSE(box || card);
    EXPECT_TRUE(shows(u"درباره اروانتا") && has("total_mc"));
}

TEST_F(Desk, AnnouncementsRotateFollowThePointerAndOpen)
{
    openDesk();
    scrollToEnd();
    const auto dots = findAll<NewsSliderElement>();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_TRUE(shows(u"آب آشامیدنی پایدار به 14 روستا رسید"));

    // Pointing at a dot selects its announcement, and the pointer then leaves the dots.
    moveTo(dots[2]->localToGlobal());
    moveTo({});
    // Still short of ten seconds, so the third announcement must stay: its turn is counted from
    // the pointing, not from the last change.
    wait(9'000);
    EXPECT_EQ(findAll<NewsBannerContent>().size(), 1u);
    EXPECT_NEAR(dots[2]->scaleX(), 2 * dots[0]->scaleX(), 0.01);
    // It has no brief.
    EXPECT_TRUE(shows(u"قرارداد بیمهٔ تکمیلی"));

    wait(1'500);
    // 10.5 seconds after the pointing the slider has moved on, from the last item round to the
    // first.
    EXPECT_EQ(find<NewsSlider>().selectedItem(), 0u);
    // One more turn brings the second announcement, which the tap opens.
    wait(10'000);
    tap(find<NewsBannerContent>());
    EXPECT_EQ(pageId(), "news_page_id");
    EXPECT_TRUE(shows(u"ثبت‌نام برنامهٔ کوه‌پیمایی همکاران") && shows(u"داخلی"));

    tap("backButtonDispatcher");
    EXPECT_EQ(pageId(), "mizKar");
    EXPECT_FALSE(has("backButtonDispatcher"));
}

TEST_F(Desk, ALongAnnouncementScrollsToItsLastLineAboveTheDate)
{
    const QString body = QString("<p>یک سطر از اطلاعیه</p>").repeated(80) + "<p>پایان</p>";
    server.answerWith("GetAnnouncement", QVariantList{QVariantMap{
                                             {"Title", "بلند"}, {"Body", body}, {"StartDateStandard", "1405/10/05"}}});
    openDesk();
    scrollToEnd();
    choose(u"بلند");
    const auto& paragraph = find<TextParag>();
    // Wheels much further than needed, so that the text stops at its end.
    wheel(stage().visibleArea().center(), -80);
    tick(60);
    EXPECT_NEAR(paragraph.stageBounds().bottom(), find("date_mc").stageBounds().top() - 24, 2);
}

TEST_F(Desk, BetweenItsTurnsTheDeskTakesNoTicks)
{
    openDesk();
    wait(2'000);
    // Tips and announcements each turn every ten seconds, and their fades and dots take a second at most.
    const qint64 before = Clock::ticksRun();
    wait(30'000);
    // Thirty seconds hold three turns of the tips and three of the announcements. At a second each
    // that is six seconds of ticks, against thirty if the page ticked all the time.
    EXPECT_LT(Clock::ticksRun() - before, 6 * Clock::ticksPerSecond);
}

TEST_F(Desk, NothingTicksAfterItsDotsAndFadesHaveArrived)
{
    openDesk();
    wait(2'000);
    // Each tick either changes what the screen shows or is not run; both announcements and tips turn meanwhile.
    qint64 stillTicks = 0;
    for (int step = 0; step < 30 * Clock::ticksPerSecond; ++step) {
        const quint64 repaints = stage().repaintRequests();
        const qint64 ticks = Clock::ticksRun();
        wait(1000.0 / Clock::ticksPerSecond);
        // Adds one for a step in which a tick ran but nothing asked for a repaint. Stepping one
        // tick at a time keeps a busy tick from hiding an idle one.
        stillTicks += Clock::ticksRun() != ticks && stage().repaintRequests() == repaints;
    }
    EXPECT_EQ(stillTicks, 0);
}

TEST_F(Desk, ItsCountersListenToNoTicksOnceEveryRowIsMade)
{
    offerCounters({1, 2, 3});
    openDesk();
    const auto& counters = find<ItemsLists>();
    ASSERT_EQ(findAll<UnreadElement2>().size(), 3u);
    // The page scrolls and the announcements turn, and the counters move only with the page.
    wheel(countersBox().center(), -3);
    // Sums over twelve seconds, long enough to include a turn of the announcements, so even a
    // listener present for a single tick is noticed.
    int listening = 0;
    for (int step = 0; step < 12 * Clock::ticksPerSecond; ++step) {
        tick();
        listening += counters.hasListener(Event::ENTER_FRAME);
    }
    EXPECT_EQ(listening, 0);
    EXPECT_EQ(deskCount(2), "703");
}

TEST_F(Desk, NothingRepaintsAtRestFromTheFormToTheDesk)
{
    start();
    EXPECT_EQ(paintsDuring(window(), 1'000), 0);
    openDesk();
    // Lets the opening fades end, while the measured second still lies well before the first
    // ten-second turn.
    wait(2'000);
    EXPECT_EQ(paintsDuring(window(), 1'000), 0);
    openPage("home", 0);
    wait(2'000);
    EXPECT_EQ(paintsDuring(window(), 1'000), 0);
}

TEST_F(Desk, Screens)
{
    openDesk();
    savePicture("desk");
    EXPECT_FALSE(has("more_mc"));
    scrollToEnd();
    tap(find<NewsBannerContent>());
    savePicture("announcement");

    tap("backButtonDispatcher");
    scrollToEnd();
    moveTo(findAll<NewsSliderElement>().at(2)->localToGlobal());
    tick(30);
    savePicture("desk-end");
    EXPECT_TRUE(has("more_mc")) << "a cue that the text goes on beyond its two lines";
    tap(find<NewsBannerContent>());
    savePicture("announcement-without-picture");

    offerCounters({});
    server.answerWith("GetDayTips", QVariantList());
    server.answerWith("GetAnnouncement", QVariantList());
    // The empty answers are held before going back, so the desk can be pictured while it loads and
    // again once they arrive.
    for (const char* operation : {"GetDashboard", "GetDayTips", "GetAnnouncement"})
        server.hold(operation, Times::UntilCleared);
    tap("backButtonDispatcher");
    savePicture("desk-loading");
    server.release();
    tick(30);
    EXPECT_TRUE(has("no_link_mc") && has("no_news_mc") && has("no_tip_mc") && !has("preLoader_mc"));
    savePicture("desk-empty");
}

class SmallElements : public Journey {
protected:
    // Puts a single symbol on the stage, outside any page. The stage keeps the element, so the
    // returned reference holds for as long as it stays there.
    template <class T = Clip>
    static T& place(const QString& symbol, QPointF position = {500, 300})
    {
        T& element = *stage().addChild(makeSymbol<T>(symbol));
        element.setPosition(position);
        return element;
    }
};

TEST_F(SmallElements, TheClockShowsTheLocalTime)
{
    Clock::setNow(QDateTime({2026, 1, 1}, {15, 30, 45}));
    const Clip& clock = place("Clock");
    // Frames count from 1, so second 45 is frame 46.
    EXPECT_EQ(clock.part<Clip>("sec_mc").currentFrame(), 46);
    // 30 minutes at 6 degrees make 180, and 45 seconds add 4.5.
    EXPECT_EQ(clock.part("min_mc").rotation(), 184.5);
    // Hour 3 at 30 degrees makes 90, and 30 minutes add 15; the seconds do not count here.
    EXPECT_EQ(clock.part("houre_mc").rotation(), 105);
    EXPECT_TRUE(has("pm_mc"));
    Clock::setNow(QDateTime({2026, 1, 1}, {11, 0}));
    tick();
    EXPECT_FALSE(has("pm_mc"));
}

TEST_F(SmallElements, APressFlipsTheSwitchAndLightsTheHighlightUnderIt)
{
    // Placed first, so the switch lies over it and the highlight must react although something
    // covers it.
    const Clip& highlight = place("ShowOnMouseOver", {0, 250});
    const auto& toggle = place<Switch>("Switch");
    const double off = toggle.part("item_mc").y();
    press(toggle.position());
    tick();
    EXPECT_TRUE(toggle.status());
    // The knob runs from off to -off. One tick covers a fifth of that way: off - 2 * off / 5 is
    // 0.6 * off.
    EXPECT_DOUBLE_EQ(toggle.part("item_mc").y(), off * 0.6);
    tick(25);
    EXPECT_EQ(highlight.alpha(), 1);
    moveTo({500, 900});
    tick(25);
    EXPECT_EQ(highlight.alpha(), 0);
    release({500, 900});
    tick(60);
    EXPECT_EQ(toggle.part("item_mc").y(), -off) << "The knob takes its place once the rest would not show";
    const qint64 before = Clock::ticksRun();
    wait(2000);
    EXPECT_EQ(Clock::ticksRun() - before, 0) << "A switch at rest";
}

TEST_F(SmallElements, TheBadgeShowsTheUnreadCountButNoZero)
{
    signIn();
    const Clip& badge = place("UnReadLettersNumber").part<Clip>("num1_mc");
    WebManager::data_dashboardLoader->load();
    tick(80);
    EXPECT_EQ(badge.currentFrame(), badge.totalFrames());
    EXPECT_EQ(badge.part<TextField>("title_txt/title_txt").text().toInt(),
              WebManager::data_dashboardLoader->UnreadCount);

    WebManager::data_dashboardLoader->UnreadCount = 0;
    // Changing the field alone tells nobody; the badge is refreshed by this event.
    WebManager::data_dashboardLoader->dispatch(Event::COMPLETE);
    tick(80);
    EXPECT_EQ(badge.currentFrame(), 1);
}

TEST_F(SmallElements, AUserPictureFollowsThePositionUntilItIsGivenAnother)
{
    signIn();
    auto& picture = place<UserImage>("UserImage");
    const auto& image = *Obj::findThisClass<LightImage>(&picture);
    EXPECT_EQ(image.Url(), WebManager::user_image);
    signIn("demo2");
    // Signing in again changes user_image, so this checks that the picture followed without being
    // loaded by hand.
    EXPECT_EQ(image.Url(), WebManager::user_image);

    // An explicit load, even of nothing, ends the following, so the new position must not bring a
    // picture back.
    picture.load(std::nullopt);
    WebManager::setSelectedPosition(0);
    EXPECT_FALSE(image.visible());
}

TEST_F(SmallElements, ALongPageTitleIsShortened)
{
    start();
    auto& title = *Obj::getDeep<TitleText>("page_title_mc", &stage());
    title.setUp(QString(60, u'a'));
    // The 47 letters and three dots make 50 characters.
    EXPECT_EQ(title.text().count(u'a'), 47);
    EXPECT_TRUE(title.text().contains("..."));
}

TEST_F(SmallElements, TheWebPageFillsThePageAreaAndGivesWayToTheDrawer)
{
    signIn();
    const SharedPage page = Contents::getPage(Constants::link_jaryankaar);
    // A path without a host, which the page must complete with the server's address.
    page->content = "/workflow";
    Contents::addSinglePageData(page);
    openPage(page->id);
    ASSERT_EQ(WebView::shown().size(), 1u);
    const Weak<WebView> view = WebView::shown().front();
    EXPECT_EQ(view->location().toString(), "http://" + serverAddress + "/workflow");
    EXPECT_EQ(view->viewport().size(), Constants::pagesSize().size());

    tap("drawer_mc");
    // The view is taken off the screen for the drawer; it has to be freed only once another page
    // opens.
    EXPECT_TRUE(WebView::shown().empty());
    openPage(Constants::link_mizKar);
    EXPECT_FALSE(view);
}

TEST_F(SmallElements, Screens)
{
    signIn();
    // Added first, so it lies behind the elements placed after it.
    stage().add<Clip>()->graphics().fillRect(stage().visibleArea(), Qt::white);
    place("AvatarAndNamePage", {212, 100});
    place("Clock", {300, 500});
    place("Switch", {520, 500});
    place("UnReadLettersNumber", {640, 500});
    place("VersionMC", {760, 500});
    WebManager::setSelectedPosition(0);
    WebManager::data_dashboardLoader->load();
    tick(80);
    savePicture("small-elements");
}

} // namespace
} // namespace orvanta::test
