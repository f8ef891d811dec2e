/*
 * Drives the letter lists as a user would and checks which server calls their gestures cause,
 * which rows are built, and what the user is told when a call is refused, lost or late. The first
 * fixture turns row numbers into swipes, taps and menu choices and reads the recorded calls back;
 * the second reuses its flings and page counts for the table of a letter's referrals. A server
 * setting, such as a fault, a hold or a delay, has to be made before the gesture whose call it is
 * to meet. Waits and clock changes then show what happens later without the user, above all
 * whether something is sent again.
 */
#include "Journey.h"
#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Contents.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopMenuContenDisplay.h"
#include "orvanta/pages/mails/LetterFlows.h"
#include "orvanta/pages/mails/MailManager.h"
#include "orvanta/pages/mails/MailsList.h"
#include "orvanta/pages/mails/MainMailLoader.h"
#include "orvanta/pages/mails/OpenedMail.h"
#include "orvanta/pages/mails/SingleMailInterFace.h"
#include "orvanta/pages/mails/reffers/MailReffers.h"
#include "platform/events/Turn.h"
#include "platform/net/HttpTransfer.h"
#include "service/webService/types/InboxModel.h"
#include "text/UnicodeStatic.h"

namespace orvanta::test {
namespace {

using server::Times;
using testing::ElementsAre;
using testing::IsEmpty;

const QString inbox = "GetInboxByFolder";
// The words shown when a call meets a fault that is given no words of its own.
const QString refusal = "خطای آزمایشی سرور";

// The total is given apart from the rows, so a page can promise more letters than it brings. Tests
// use this to see what ends a list.
QVariantMap pageOf(const QVariantList& rows, int total)
{
    return {{"rows", rows}, {"itemCount", total}};
}

// Rows are addressed by their index in the list. The helpers that swipe or tap a row need it to
// have a display object, so scroll to it first.
class LetterList : public Journey {
protected:
    void openInTray()
    {
        signIn();
        openFolder("kartabl");
    }

    /// The rows laid out, whether or not they have a display object now.
    static int rowCount()
    {
        // Counts from the highest index built, as rows far from view have no object to count: if
        // only rows 20 to 31 are built, the result is 32. It falls short when the last row laid
        // out is itself not built, and is 0 when no row is.
        int count = 0;
        for (const SingleMailItem* row : findAll<SingleMailItem>())
            count = std::max(count, row->I + 1);
        return count;
    }
    /// Whether the row has a display object now.
    static bool isBuilt(int index)
    {
        return std::ranges::any_of(findAll<SingleMailItem>(),
                                   [index](const SingleMailItem* row) { return row->I == index; });
    }
    static QString subjectOf(int index) { return *row(index).mail()->Subject; }
    // The last child of a row is the part that slides. Its x is 0 when the row is shut, positive
    // when it is slid to the right and negative when slid to the left.
    static double slideOf(int index) { return row(index).childAt(row(index).numChildren() - 1)->x(); }

    // Page numbers in the order asked, repeats included, since the calls were last forgotten. {0,
    // 0} means that the first page was asked for twice.
    std::vector<int> pagesAsked(const QString& operation = inbox) const
    {
        std::vector<int> pages;
        for (const server::Call& call : server.calls(operation))
            pages.push_back(call.arguments["pageIndex"].toInt());
        return pages;
    }

    // With -1 the finger goes up from y 1100 to 300, which moves towards the end of the list; with
    // +1 it goes down from 300 to 1100, back towards the top.
    void fling(double direction = -1) { drag({500, 700 - 400 * direction}, {500, 700 + 400 * direction}, 6); }
    void flingToEnd()
    {
        for (int time = 0; time < 8; ++time)
            fling();
    }

    /// `x` counts from the row's left edge.
    void tapRow(int index, double x) { tapAt(row(index), row(index).localToGlobal({x, 0}).x()); }
    void openMenu(int index)
    {
        // A row that is already open is not swiped again. One slid to the left counts as open too,
        // and then the tap below misses the menu, so shut it first.
        if (slideOf(index) == 0)
            swipe(row(index), 300);
        // A row slid right uncovers 436 units, and 360 falls in the last of the zones there, the
        // one that opens the menu.
        tapRow(index, 360);
    }
    void chooseFromMenu(int index, const QString& entry)
    {
        openMenu(index);
        // The menu can be longer than its pop-up, so it is scrolled a turn at a time until the
        // entry shows, five turns at most.
        for (int turn = 0; turn < 5 && !shows(entry); ++turn)
            wheel({512, 683}, -5);
        choose(entry);
    }
    // Goes through the three questions that follow the menu entry. The kind and the last answer
    // are text keys, while the folder is given by its shown name.
    void archive(const QString& kind, const QString& folder, const QString& how)
    {
        chooseFromMenu(0, "بایگانی");
        choose(text(kind));
        choose(folder);
        choose(text(how));
    }
    void chooseFastArchive()
    {
        swipe(row(0), -300);
        // Slid to the left, the row uncovers its zones at the right edge, so the distance is taken
        // from its width.
        tapRow(0, row(0).width() - 300);
        choose(u"بایگانی در مکاتبات اداری");
    }
};

TEST_F(LetterList, AnInTrayThatGetsNoAnswerOffersToTryAgain)
{
    const auto spinning = [] { return !findAll<PreLoaderQV>("preloader_mc").empty(); };
    signIn();
    server.hold(inbox);
    openFolder("kartabl");
    // Stops a second short of the limit, when the list must still be waiting. The two seconds of
    // the next wait then pass the limit by one.
    wait(HttpTransfer::stallLimitMs - 1000);
    EXPECT_TRUE(spinning());
    EXPECT_FALSE(PopMenu2::isOpen());
    wait(2000);
    ASSERT_TRUE(PopMenu2::isOpen()) << "A time-out is no answer";
    EXPECT_TRUE(shows(text("no_internet")));
    EXPECT_FALSE(spinning()) << "The spinner gives way to the notice";

    server.release();
    choose(text("retry"));
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_GT(rowCount(), 0);
    // One call that was never answered in time and one from the retry. A third would mean that the
    // list also asked by itself.
    EXPECT_EQ(pagesAsked(), (std::vector{0, 0}));
}

TEST_F(LetterList, AnInTrayThatTricklesEndsAsALostConnection)
{
    signIn();
    server.trickle(inbox, std::chrono::seconds(1));
    openFolder("kartabl");
    const qint64 startMs = Clock::elapsedMs();
    // The wait is allowed ten minutes, so that the check below, against the limit for a whole
    // call, decides whether the connection was given up in time.
    waitUntil([] { return PopMenu2::isOpen(); }, 10 * 60'000);
    EXPECT_LE(Clock::elapsedMs() - startMs, HttpTransfer::wholeCallLimitMs(0, 64 * HttpTransfer::megabyte));
    EXPECT_TRUE(shows(text("no_internet")));
    EXPECT_TRUE(findAll<PreLoaderQV>("preloader_mc").empty());

    choose(text("retry"));
    EXPECT_GT(rowCount(), 0);
}

TEST_F(LetterList, AnInTrayAtRestTakesNoTicks)
{
    signIn();
    openFolder("kartabl");
    // Whatever arrives settles: the rows, the badges and the bars.
    tick(300);
    // Counts the ticks the clock has run. On a still screen five seconds must add none, so one
    // forgotten listener or unfinished movement fails the test.
    const qint64 before = Clock::ticksRun();
    wait(5000);
    EXPECT_EQ(Clock::ticksRun() - before, 0) << "Something moves, or waits for the ticks, on a still in-tray";

    // A row slid open arrives and rests there.
    swipe(row(0), 300);
    tick(120);
    const qint64 open = Clock::ticksRun();
    wait(5000);
    EXPECT_EQ(Clock::ticksRun() - open, 0) << "A row slid open still moves";
    // Compared exactly: a slide that merely came close to 436 would not have arrived.
    EXPECT_EQ(slideOf(0), 436);
}

TEST_F(LetterList, AnOpenedLetterAndANewLetterAtRestTakeNoTicks)
{
    openInTray();
    tap(row(0));
    // Each pass checks the screen that is already open and then opens the new letter for the next,
    // so the names must stand in this order.
    for (const char* screen : {"opened letter", "new letter"}) {
        // Its body or its pad arrives and settles.
        tick(300);
        const qint64 before = Clock::ticksRun();
        wait(5000);
        EXPECT_EQ(Clock::ticksRun() - before, 0) << "Something follows the ticks on a still " << screen;
        pressKey(Qt::Key_Escape);
        openPage("newMail");
    }
}

TEST_F(LetterList, AnInTrayRefusedWithoutAWordOrWithAnUnreadableAnswerIsNoLostConnection)
{
    signIn();
    // A fault without words gets the general message, and a page of HTML in place of an answer
    // gets its own. Both last until cleared, so a call repeated unasked would be refused too and
    // show up in the count.
    const std::pair<std::function<void()>, QString> refusals[] = {
        {[&] { server.fault(inbox, server::Times::UntilCleared, server::Fault{}); }, text("server_activity_problem")},
        {[&] {
             server.rewrite(
                 inbox,
                 [](server::Answer& sent) {
                     sent = {"<html>Internal Server Error</html>", 500, "text/html"};
                 },
                 server::Times::UntilCleared);
         },
         text("answer_unreadable")},
    };
    for (const auto& [refuse, words] : refusals) {
        refuse();
        openFolder("kartabl");
        EXPECT_TRUE(shows(words)) << (words == text("answer_unreadable") ? "unreadable" : "no word");
        EXPECT_FALSE(shows(text("no_internet")) || shows(text("retry")));
        // Counted after the refusal is shown, so that a minute of waiting can be held against it.
        const std::size_t asked = pagesAsked().size();
        wait(60'000);
        EXPECT_EQ(pagesAsked().size(), asked) << "A refusal is not asked for again by itself";
        Hints::hideAll();
        // The refusal must be lifted and the folder left before the next case, or its opening
        // would meet the old setting.
        server.clear();
        openPage(Constants::link_mizKar);
    }
}

TEST_F(LetterList, ARefusedPageEndsTheListWithWhatItHasOrWithWhyItHasNothing)
{
    const auto spinning = [] { return !findAll<PreLoaderQV>("preloader_mc").empty(); };
    const QString closed = "کارتابل بسته است";
    signIn();
    // The first page is refused, so the list has no rows and the server's words take their place.
    server.fault(inbox, Times::Once, server::Fault::refusal(closed));
    openFolder("kartabl");
    tick(30);
    EXPECT_TRUE(shows(closed));
    wait(30'000);
    EXPECT_TRUE(shows(closed)) << "The empty in-tray still says why";
    EXPECT_FALSE(Hints::isOpen()) << "It is said once, in place";
    EXPECT_FALSE(spinning());
    EXPECT_EQ(pagesAsked(), (std::vector{0}));

    openPage("mizKar");
    openFolder("kartabl");
    tick(30);
    EXPECT_FALSE(shows(closed));
    const std::size_t asked = pagesAsked().size();
    server.fault(inbox, Times::Once, server::Fault::refusal(closed));
    // The next page is asked for when the list nears its end, so it is flung until one more call
    // is seen. That call meets the refusal just set.
    for (int time = 0; time < 8 && pagesAsked().size() == asked; ++time)
        fling();
    tick(30);
    EXPECT_TRUE(Hints::isOpen() && shows(closed)) << "The rows stay, and the session says it";
    // The rows already there must outlast the refusal, and their number may not change while
    // nothing is asked for.
    const int rows = rowCount();
    wait(30'000);
    EXPECT_FALSE(spinning());
    EXPECT_GE(rows, 10);
    EXPECT_EQ(rowCount(), rows);
    EXPECT_EQ(pagesAsked().size(), asked + 1);
}

TEST_F(LetterList, EveryKindOfFolderUsesItsOwnOperation)
{
    // An empty id stands for a whole box, whose argument must be sent as null. Otherwise the id is
    // the last part of the folder's name: "Inbox_1_12" is folder 12, "Inbox_0_1" is referral type
    // 1.
    const struct {
        const char* folder;
        const char* operation;
        const char* argument;
        QVariant id;
    } cases[] = {
        {"kartabl", "GetInboxByFolder", "employeePositionFolder", {}},
        {"Inbox_1_12", "GetInboxByFolder", "employeePositionFolder", 12},
        {"pishnevis", "GetDraftInboxByFolder", "employeePositionFolder", {}},
        {"ersalshodeHa", "GetSentInboxByFolder", "employeePositionFolder", {}},
        {"Inbox_0_1", "GetInboxByReferType", "letterReferTypeId", 1},
        {"SentItem_0_1", "GetSentInboxByReferType", "letterReferTypeId", 1},
        {"Allbaygani_0_21", "GetArchiveInboxByFolder", "archiveId", 21},
        {"Personalbaygani_0_31", "GetPersonalArchiveInboxByFolder", "personalArchiveId", 31},
    };
    signIn();
    for (const auto& [folder, operation, argument, id] : cases) {
        SCOPED_TRACE(folder);
        server.forgetCalls();
        openFolder(folder);
        const QVariantMap arguments = server.calls(operation).at(0).arguments;
        EXPECT_EQ(arguments[argument].isNull(), id.isNull());
        EXPECT_EQ(arguments[argument].toInt(), id.toInt());
        EXPECT_EQ(arguments["pageSize"], 10);
        EXPECT_GT(rowCount(), 0);
        // The flag is static and outlives a folder. As the cases mix sent and received boxes, each
        // opening has to set it either way, not just turn it on.
        EXPECT_EQ(SingleMailInterFace::showFirstViewDate, QString(operation).contains("Sent"));
    }
}

TEST_F(LetterList, PagesAreAskedForOnceAndRowsBuiltOnlyInView)
{
    openInTray();
    EXPECT_THAT(pagesAsked(), ElementsAre(0));
    // The page brings ten letters, but only the eight needed to fill the view are laid out at
    // first.
    EXPECT_EQ(rowCount(), 8);

    // With page 1 held back, a second fling reaches the end again while the call is under way. It
    // must neither add a second spinner nor ask for the page twice.
    server.hold(inbox);
    fling();
    fling();
    EXPECT_EQ(findAll<PreLoaderQV>("detector_mc/preloader_mc").size(), 1u);
    server.release();
    flingToEnd();
    // 32 letters at ten a page take four pages, the last with two. After that, further flings ask
    // for nothing.
    EXPECT_THAT(pagesAsked(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(rowCount(), 32);
    EXPECT_NEAR(row(31).stageBounds().bottom(), stage().visibleArea().bottom(), 1);
}

TEST_F(LetterList, RowsFarAwayGiveUpTheirPicturesAndComeBackTheSame)
{
    openInTray();
    const QImage before = picture();
    flingToEnd();
    const auto holdsPixels = [](const Bitmap* picture) {
        return picture->bitmapData() && !picture->bitmapData()->image().isNull();
    };
    // All 32 rows have been passed by now, yet fewer than 16 pictures may still hold pixels.
    EXPECT_LT(std::ranges::count_if(Obj::findAllClass<Bitmap>(&find<MailsList>()), holdsPixels), 16);
    // Back up a screen: none of the rows that have gone out of sight below holds pixels, beyond a row or two.
    fling(+1);
    tick(200);
    // Rows within two row heights of the visible area may keep their pictures; those further away
    // may not.
    const double reach = 2 * findAll<SingleMailItem>().front()->height();
    const QRectF near = stage().visibleArea().adjusted(0, -reach, 0, reach);
    for (const SingleMailItem* built : findAll<SingleMailItem>())
        EXPECT_TRUE(built->stageBounds().intersects(near) || !built->hasPicture()) << built->I;

    // isBuilt is asked first, because row(0) needs a row that exists. The loop ends when the top
    // of the first row is back in view.
    for (int time = 0; time < 8 && !(isBuilt(0) && row(0).localToGlobal().y() >= 0); ++time)
        fling(+1);
    tick(200);
    // The whole screen is compared with the picture taken before the flings, so a row drawn again
    // in any other way shows.
    EXPECT_EQ(picture(), before);
    EXPECT_THAT(pagesAsked(), ElementsAre(0, 1, 2, 3)) << "A fling against the top is no pull refresh";
}

TEST_F(LetterList, AFlingPaintsTheListAloneAsRowsGiveUpTheirPictures)
{
    // Sixty letters make the list long enough for rows to pass out of reach and give up their
    // pictures while it is flung.
    server.fillInbox(server::sample::demoPosition, 60);
    openInTray();
    // The screen has to settle before painting is observed, or late arrivals outside the list
    // would be counted.
    tick(60);
    // What the list shows of its rows; antialiased edges reach a pixel beyond.
    const QRect shown =
        window().stageToWindow().mapRect(*row(0).stageClip()).toAlignedRect().adjusted(-1, -1, 1, 1) & window().rect();
    std::vector<QRect> painted;
    const Object observer;
    window().setPaintObserver({&observer, [&](const QRect& area) { painted.push_back(area); }});
    flingToEnd();
    // Taken off before the checks, as the observer writes into a local vector.
    window().setPaintObserver({});

    ASSERT_GT(rowCount(), 40);
    ASSERT_FALSE(painted.empty());
    for (const QRect& area : painted)
        EXPECT_TRUE(shown.contains(area))
            << area.x() << ", " << area.y() << " " << area.width() << " x " << area.height();
}

TEST_F(LetterList, RowsFarAwayGiveUpTheirObjectsAndComeBackAsTheyLeft)
{
    server.fillInbox(server::sample::demoPosition, 400);
    openInTray();
    // Selecting row 1 takes the selection from row 0. With row 2 slid open below, there is one row
    // at rest, one selected and one open, and only the first may be let go.
    runTurn([] {
        row(0).imSelected2();
        row(1).imSelected2();
    });
    swipe(row(2), 300);
    tick(60);
    const QImage before = picture();

    std::size_t mostAlive = 0;
    for (int time = 0; time < 16; ++time) {
        // The number alive is taken after each fling, as it is the peak along the way that must
        // stay small.
        fling();
        mostAlive = std::max(mostAlive, findAll<SingleMailItem>().size());
    }
    ASSERT_GT(rowCount(), 150);
    EXPECT_LT(mostAlive, 70u) << "Rows far behind keep their display objects";
    EXPECT_FALSE(isBuilt(0)) << "A row at rest far behind is kept";
    EXPECT_TRUE(isBuilt(1) && isBuilt(2)) << "A selected or open row is let go";

    for (int time = 0; time < 60 && !(isBuilt(0) && row(0).localToGlobal().y() >= 0); ++time)
        fling(+1);
    tick(200);
    EXPECT_EQ(picture(), before) << "A row comes back otherwise than it left";
}

TEST_F(LetterList, EmptyPagesAndFoldersEndTheList)
{
    openInTray();
    // An empty page that still promises 32 letters must end the list, or it would be asked for
    // over and over. The ten rows from the first page stay.
    server.answerWith(inbox, pageOf({}, 32), Times::UntilCleared);
    flingToEnd();
    EXPECT_THAT(pagesAsked(), ElementsAre(0, 1));
    EXPECT_EQ(rowCount(), 10);
    // The notice belongs to a list without a single letter, and not to one that merely ends early.
    EXPECT_FALSE(shows(text("no_mail_is_here")));

    server.clear();
    openFolder("Inbox_1_13");
    EXPECT_TRUE(shows(text("no_mail_is_here")));
    EXPECT_THAT(findAll<PreLoaderQV>("preloader_mc"), IsEmpty());

    server.forgetCalls();
    openPage("mails");
    EXPECT_THAT(pagesAsked(), IsEmpty()) << "A page without a folder asks for nothing";
}

TEST_F(LetterList, AShortListIsRefreshedOncePerPull)
{
    signIn();
    openFolder("Inbox_1_12");
    // A pull of 100 units is too short to refresh. The next one, of 400, asks for the first page
    // once more and no further.
    drag({500, 800}, {500, 900}, 12, 10);
    EXPECT_THAT(pagesAsked(), ElementsAre(0));
    drag({500, 800}, {500, 1200}, 12, 120);
    EXPECT_THAT(pagesAsked(), ElementsAre(0, 0));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(LetterList, TheStoredFirstPageServesUntilALetterIsOpenedOrItGrowsOld)
{
    // Leaves the in-tray, comes back and returns how many pages were asked for in all. The same
    // number as before means that the stored page was used.
    const auto comeBack = [&] {
        openPage("mizKar");
        openFolder("kartabl");
        return pagesAsked().size();
    };
    // A new letter is needed, as opening it has to change its mark from unread to read.
    server.deliverLetter(server::sample::demoPosition, "نامه تازه");
    openInTray();
    EXPECT_EQ(comeBack(), 1u);

    const SharedMail mail = row(0).mail();
    EXPECT_FALSE(mail->isRed);
    tap(row(0));
    EXPECT_TRUE(mail->isRed);
    EXPECT_EQ(pageId(), "single_mails");
    EXPECT_EQ(MailManager::getLastSelectedMail(*mail->LetterCode), mail);
    EXPECT_EQ(MailManager::getLastSelectedMail("another"), nullptr);
    // Opening the letter changed what the list should show, so the first return asks again. The
    // second finds that fresh page stored and asks for nothing.
    EXPECT_EQ(comeBack(), 2u);
    EXPECT_EQ(comeBack(), 2u);

    // Six minutes are enough for the stored page to count as old.
    Clock::setNow(Clock::now().addSecs(6 * 60));
    EXPECT_EQ(comeBack(), 3u);

    // A day later the stored page is far too old, but with the server stopped it is all there is,
    // and it must still be shown.
    Clock::setNow(Clock::now().addDays(1));
    server.stop();
    comeBack();
    wait(6000);
    EXPECT_TRUE(shows(u"نامه تازه")) << "Without the server, a page of any age is shown";
}

TEST_F(LetterList, TheStoredFirstPageGivesWayToTheUsersOwnChange)
{
    server.deliverLetter(server::sample::demoPosition, "نامه تازه");
    openInTray();
    const QString code = *row(0).mail()->LetterCode;
    ASSERT_FALSE(row(0).mail()->isRed);

    // Read from elsewhere, as from a reminder: by its code alone.
    const SharedPage page = Contents::getPage("single_mails");
    // The page carries only the code, so the row's own model is not at hand to be marked. The
    // in-tray can learn of the reading only by asking again.
    page->content = code;
    Contents::addSinglePageData(page);
    openPage("single_mails");
    tick(60);
    // The second asking below has to follow from this change, so the change must first be known to
    // have reached the server.
    ASSERT_EQ(server.calls("SetReadFlag").size(), 1);
    openFolder("kartabl");
    EXPECT_EQ(pagesAsked().size(), 2u);
    EXPECT_TRUE(row(0).mail()->isRed);

    openPage("mizKar");
    openFolder("kartabl");
    EXPECT_EQ(pagesAsked().size(), 2u) << "Otherwise the stored page still stands in";
}

TEST_F(LetterList, RowsSlideOpenPastAThirdAndTheirZonesNameTheAction)
{
    openInTray();
    std::vector<std::pair<int, quint32>> choices;
    Object listener;
    find<MailsList>().on(MailEvent::MAIL_SELECTED, &listener, [&](MailEvent& event) {
        // The choice is recorded and goes no further, so that no letter or pop-up opens over the
        // list while the zones are tried.
        event.stopPropagation();
        choices.emplace_back(event.index, event.action);
    });

    // The row opens past a third of its 436 units, about 145: a swipe of 140 falls back to 0 and
    // one of 152 opens.
    swipe(row(1), 140);
    EXPECT_EQ(slideOf(1), 0);
    swipe(row(1), 152);
    EXPECT_NEAR(slideOf(1), 436, 0.01);
    EXPECT_THAT(choices, IsEmpty());
    // The three taps fall in three zones and give actions 4, 1 and 2, in that order.
    for (const double x : {100, 200, 300})
        tapRow(1, x);

    // Opening one row shuts the one that was open, and a swipe to the left uncovers the other
    // side, at -436.
    swipe(row(2), -300);
    EXPECT_EQ(slideOf(1), 0);
    EXPECT_NEAR(slideOf(2), -436, 0.01);
    // 230 and 200 units from the right edge lie close together but on two sides of a border:
    // actions 3 and 5.
    for (const double fromRight : {230, 200})
        tapRow(2, row(2).width() - fromRight);

    // Too short to slide the row, but a drag all the same, and no tap.
    swipe(row(3), 36);
    // Three choices from row 1 and two from row 2. The short drag over row 3 must not add a sixth;
    // the tap after it does, with action 0.
    EXPECT_EQ(choices.size(), 5u);
    tap(row(3));
    using testing::Pair;
    EXPECT_THAT(choices, ElementsAre(Pair(1, 4), Pair(1, 1), Pair(1, 2), Pair(2, 3), Pair(2, 5), Pair(3, 0)));

    // Takes the ground near the top of a row, clear of its text. Row 5 is never touched and serves
    // as the plain colour, from which only the row tapped last may differ.
    const auto groundOf = [&](int index) { return colorAt(row(index).localToGlobal({500, 8})); };
    EXPECT_NE(groundOf(3), groundOf(5));
    tap(row(4));
    EXPECT_EQ(groundOf(3), groundOf(5));
    EXPECT_NE(groundOf(4), groundOf(5));
}

TEST_F(LetterList, AListWithoutOptionsNeitherSlidesNorRefreshes)
{
    openInTray();
    const SharedMail mail = row(3).mail();
    auto& list = find<MailsList>();
    // The list of the open page is set up again with both abilities off, then emptied and given
    // one letter.
    list.setUp(false, false);
    list.reset(1024, 1000);
    // The callback asks for more letters. With one letter and a total of 0 nothing is left to ask
    // for, so a call to it fails the test.
    list.addMailList({mail}, 0, {&list, [] { ADD_FAILURE() << "The total promises no more"; }});
    tick(30);
    ASSERT_EQ(rowCount(), 1);

    // A pull of 500 units would refresh an ordinary list. The one call counted is from opening the
    // in-tray.
    drag({500, 600}, {500, 1100}, 12, 30);
    EXPECT_THAT(pagesAsked(), ElementsAre(0));
    swipe(row(0), 300);
    EXPECT_NE(MailManager::getLastSelectedMail(), mail) << "A drag is no tap";
    tap(row(0));
    EXPECT_EQ(MailManager::getLastSelectedMail(), mail);
}

TEST_F(LetterList, TheTemplateShowsWhatALetterHas)
{
    start();
    const auto sample = make<SingleMailInterFace>(1400);
    const auto field = [&](const char* path) { return sample->part<TextField>(path).text(); };
    // Names the marks that are visible, in the order of the children, so the expected lists below
    // depend on that order too.
    const auto marks = [&] {
        QStringList shown;
        for (const auto& mark : sample->part<Clip>("bottom_icons_mc").children()) {
            if (mark->visible() && mark->name().endsWith("_mc"))
                shown << mark->name();
        }
        return shown;
    };

    InboxModel mail;
    mail.Subject = "گزارش";
    mail.LetterId = 77;
    mail.ReceivedDateTimeStandard = "1405/10/05";
    mail.ReferContactNameSender = "فرستنده";
    mail.ReferContactNameReceiver = "گیرنده";
    mail.LetterDateStandard = "1405/10/01";
    mail.Response = List();
    const auto plain = sample->exportBitmap(&mail);
    // The picture is drawn at the window's own pixels: 1400 units times the pixels per unit,
    // rounded.
    EXPECT_EQ(plain->bitmapData()->width(), roundHalfUp(1400 * stage().pixelsPerUnit()));
    // A letter without marks has its subject in title2_txt and leaves title_txt empty. Once marks
    // are shown, title2_txt is the empty one.
    EXPECT_EQ(field("title2_txt/title2_txt"), UnicodeStatic::convert("گزارش"));
    EXPECT_EQ(field("name_txt"), UnicodeStatic::convert("فرستنده"));
    EXPECT_EQ(field("letter_num_txt"), "77" + UnicodeStatic::convert("ره:"));
    EXPECT_EQ(field("title_txt/title_txt") + field("date_txt") + field("bottom_icons_mc/date2_txt/date2_txt"), "");
    EXPECT_THAT(marks(), IsEmpty());

    mail.setFirstViewDateTimeStandard("1405/10/06 08:00");
    mail.ReceivedDateTimeStandard = "1405/10/05 09:24";
    mail.DeadlineDateTime = "2027-01-01";
    // A letter from the sent box names its receiver instead of its sender.
    mail.isLoadedFromSentBox = mail.IsUrgent = mail.IsFlagged = true;
    // An empty list of responses gave no mark above; one record in it is enough for the note.
    mail.Response = List{Record()};
    // The first view date is already set here, but it takes no room until the static flag below is
    // on. Only then does the row grow.
    EXPECT_EQ(sample->exportBitmap(&mail)->height(), plain->height());
    EXPECT_EQ(field("title2_txt/title2_txt"), "");
    EXPECT_EQ(field("name_txt"), UnicodeStatic::convert("گیرنده"));
    EXPECT_EQ(field("time_txt"), "09:24");
    EXPECT_EQ(field("bottom_icons_mc/date2_txt/date2_txt"), "1405/10/01");
    EXPECT_THAT(marks(), ElementsAre("is_urjan_mc", "flag_mc", "note_mc", "deadLine_mc"));

    SingleMailInterFace::showFirstViewDate = true;
    EXPECT_GT(sample->exportBitmap(&mail)->height(), plain->height() + 30);
}

TEST_F(LetterList, ADeletedLetterLeavesEveryListThatHeldIt)
{
    signIn();
    // Both folders are opened before the deletion, so that each has a stored first page with the
    // letter in it.
    openFolder("Inbox_1_12");
    const QString subject = subjectOf(0);
    openFolder("kartabl");
    openFolder("Inbox_1_12");

    // Answering no must send nothing: the two calls counted later are the refused one and the one
    // that succeeds.
    chooseFromMenu(0, "حذف");
    choose(text("no"));
    server.fault("DeleteLetterRefer");
    chooseFromMenu(0, "حذف");
    choose(text("yes"));
    EXPECT_TRUE(shows(refusal));
    pressKey(Qt::Key_Escape);
    // After a refusal the letter has to stay in the list.
    ASSERT_EQ(subjectOf(0), subject);

    chooseFromMenu(0, "حذف");
    choose(text("yes"));
    ASSERT_EQ(server.calls("DeleteLetterRefer").size(), 2);
    EXPECT_EQ(server.calls("DeleteLetterRefer").at(1).arguments["folderCode"], "Inbox-12");
    EXPECT_TRUE(shows(text("no_mail_is_here")));

    server.forgetCalls();
    // The stored page of the in-tray still held the deleted letter, so it must be asked for anew.
    openFolder("kartabl");
    EXPECT_THAT(pagesAsked(), ElementsAre(0));
}

TEST_F(LetterList, ArchivingRefreshesTheListOnlyAfterAMove)
{
    openInTray();
    const QString subject = subjectOf(0);
    // This last answer archives a copy: "move" is sent as false and the letter stays in the
    // in-tray.
    archive("archive_shakhsi", "امور شخصی", "archive_title");
    EXPECT_TRUE(shows(text("letter_archived")));
    const QVariantMap copied = server.calls("PersonalArchiveLetterRefer").at(0).arguments;
    EXPECT_EQ(copied["personalArchiveId"], 32);
    EXPECT_EQ(copied["move"], false);
    pressKey(Qt::Key_Escape);

    // The command reached the server but its answer broke off, so the letter may or may not be
    // archived. The user is told just that, and not that there is no connection.
    server.cutShort("PersonalArchiveLetterRefer");
    archive("archive_shakhsi", "امور شخصی", "archive_title");
    EXPECT_TRUE(shows(text("change_outcome_unknown"))) << "An earlier success does not stand in for a failure";
    EXPECT_FALSE(shows(text("no_internet")));
    pressKey(Qt::Key_Escape);
    // With the server stopped the command cannot have arrived, so here the plain message about the
    // connection is right.
    server.stop();
    archive("archive_shakhsi", "امور شخصی", "archive_title");
    EXPECT_TRUE(shows(text("no_internet")));
    server.restart();
    pressKey(Qt::Key_Escape);
    server.fault("ArchiveLetterRefer");
    archive("archive_sazmani", "بخشنامه‌ها", "archive_and_move");
    EXPECT_TRUE(shows(refusal));
    EXPECT_FALSE(shows(text("letter_archived")));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(subjectOf(0), subject);
    // A copy, a broken answer, a lost connection and a refused move lie behind, and none of them
    // may refresh the list.
    EXPECT_THAT(pagesAsked(), ElementsAre(0));

    archive("archive_sazmani", "بخشنامه‌ها", "archive_and_move");
    EXPECT_EQ(server.calls("ArchiveLetterRefer").at(0).arguments["archiveId"], 22);
    // The move went through, so another letter now stands in the first row.
    EXPECT_NE(subjectOf(0), subject);
}

TEST_F(LetterList, AFailedFastArchiveIsOfferedAgainUnlessTheUserGivesUp)
{
    openInTray();
    const QString subject = subjectOf(0);
    // Lasts until cleared, so that a second try made unasked would be refused as well and would
    // show in the count.
    server.fault("EmployeePositionFastArchive", Times::UntilCleared);
    chooseFastArchive();
    EXPECT_TRUE(shows(refusal));
    wait(5000);
    EXPECT_TRUE(shows(refusal)) << "A refusal is not offered again";
    EXPECT_EQ(server.calls("EmployeePositionFastArchive").size(), 1);
    pressKey(Qt::Key_Escape);

    server.clear();
    server.stop();
    chooseFastArchive();
    EXPECT_FALSE(shows(text("letter_archived")));
    // After a lost connection the choice comes back by itself. It is taken once more, in vain, and
    // then given up with the back button, after which it may not return.
    wait(4000);
    choose(u"بایگانی در مکاتبات اداری");
    choose(text("back"));
    wait(5000);
    EXPECT_FALSE(Hints::isOpen());

    server.restart();
    chooseFastArchive();
    EXPECT_TRUE(shows(text("letter_archived")));
    // One refused and one successful call. The tries made while the server was stopped never
    // reached it.
    EXPECT_EQ(server.calls("EmployeePositionFastArchive").size(), 2);
    EXPECT_NE(subjectOf(0), subject);
}

TEST_F(LetterList, FastSignatureSaysHowItWent)
{
    const QString operation = "EmployeePositionFastSignatures";
    openInTray();
    swipe(row(0), -300);
    // Signs the first row and tells whether the message appeared. Escape closes the message but
    // leaves the row slid open, so the next call can tap the same zone without a swipe.
    const auto signingShows = [&](const QString& message) {
        tapRow(0, row(0).width() - 100);
        choose(u"امضای دبیر کمیسیون معاملات");
        const bool shown = shows(message);
        pressKey(Qt::Key_Escape);
        return shown;
    };
    server.fault(operation);
    EXPECT_TRUE(signingShows(refusal));
    // An answer of false is neither a refusal with words nor a lost connection, so the general
    // message is shown.
    server.answerFalse(operation);
    EXPECT_TRUE(signingShows(text("server_activity_problem")));
    server.stop();
    EXPECT_TRUE(signingShows(text("no_internet")));
    server.restart();
    EXPECT_TRUE(signingShows(text("sign_done")));
    EXPECT_EQ(server.calls(operation).back().arguments["employeePositionFastSignatureId"], 2);
    EXPECT_EQ(server.calls(operation).back().arguments["letterCodes"].toStringList(),
              QStringList(*row(0).mail()->LetterCode));

    // Six minutes on, the signatures are asked for afresh and the empty list arrives. It must lead
    // to a message and not to an empty choice.
    Clock::setNow(Clock::now().addSecs(6 * 60));
    server.answerWith("GetEmployeePositionFastSignature", QVariantList());
    tapRow(0, row(0).width() - 100);
    EXPECT_TRUE(shows(text("no_fast_sign")));
}

TEST_F(LetterList, AFastCommandWhoseWaitWasLeftIsStillToldOf)
{
    // The tap is measured from the right edge of the row, and the last member is the text key of
    // the message for success.
    struct Case {
        QString operation;
        double fromEnd;
        QString entry;
        QString done;
    };
    const std::vector<Case> cases{
        {"EmployeePositionFastSignatures", 100, u"امضای دبیر کمیسیون معاملات"_qs, "sign_done"},
        {"EmployeePositionFastArchive", 300, u"بایگانی در مکاتبات اداری"_qs, "letter_archived"},
    };
    openInTray();
    for (const Case& command : cases) {
        SCOPED_TRACE(command.operation.toStdString());
        // Sends the command and leaves with Escape before it is answered. The row stays open from
        // one call to the next, so it is swiped only when it is shut.
        const auto leaveItsWait = [&] {
            if (slideOf(0) == 0)
                swipe(row(0), -300);
            tapRow(0, row(0).width() - command.fromEnd);
            choose(command.entry);
            pressKey(Qt::Key_Escape);
            EXPECT_FALSE(Hints::isOpen());
        };

        // The office did it while the user was elsewhere; asked for again meanwhile, it is waited for again.
        server.hold(command.operation);
        leaveItsWait();
        // The second choice joins the call already under way. Sending it again could carry out the
        // command twice, so the server must have seen one call.
        leaveItsWait();
        EXPECT_EQ(server.calls(command.operation).size(), 1u);
        server.release();
        tick(30);
        EXPECT_TRUE(shows(text(command.done)));
        pressKey(Qt::Key_Escape);

        // The refusal is held back as well, so it arrives when nobody is waiting and must still be
        // shown.
        server.fault(command.operation);
        server.hold(command.operation);
        leaveItsWait();
        server.release();
        tick(30);
        EXPECT_TRUE(shows(refusal));
        pressKey(Qt::Key_Escape);

        // Its answer never came.
        server.delay(command.operation, std::chrono::milliseconds(HttpTransfer::stallLimitMs + 30'000));
        leaveItsWait();
        // The client gives up at the stall limit and is looked at five seconds later, while the
        // answer is still 25 seconds away.
        wait(HttpTransfer::stallLimitMs + 5000);
        EXPECT_TRUE(shows(text("change_outcome_unknown")));
        EXPECT_FALSE(shows(text(command.done)));
        pressKey(Qt::Key_Escape);
        server.release();
        tick(30);
        // One call that was held, one refused and one delayed.
        EXPECT_EQ(server.calls(command.operation).size(), 3u) << "Nothing is sent again by itself";
    }
}

TEST_F(LetterList, TheOutcomeOfAChangeIsNotLostToAnotherCallsFailureOrWait)
{
    // The fast signature whose wait was left is answered while the user waits for the fast archive's commands, which
    // come a moment later: refused, or as the choice. Neither takes the place of the signature's message for good.
    openInTray();
    const std::vector<std::pair<QString, std::function<void()>>> cases{
        {"refused", [this] { server.fault("GetEmployeePositionFastArchive"); }},
        {"offered", [] {}},
    };
    // Each case takes a row of its own, so that the second does not begin with a row already slid
    // open.
    for (int letter = 0; letter < std::ssize(cases); ++letter) {
        const auto& [commands, answer] = cases[std::size_t(letter)];
        SCOPED_TRACE(commands.toStdString());
        const auto tapCommand = [&](double fromEnd) {
            if (slideOf(letter) == 0)
                swipe(row(letter), -300);
            tapRow(letter, row(letter).width() - fromEnd);
        };
        // The signature's answer comes after 2 seconds, and the archive commands 2.5 seconds after
        // they are asked for. Waiting 2.2 seconds passes the first alone, and half a second more
        // passes the second.
        server.delay("EmployeePositionFastSignatures", std::chrono::milliseconds(2000));
        tapCommand(100);
        choose(u"امضای دبیر کمیسیون معاملات"_qs);
        pressKey(Qt::Key_Escape);
        answer();
        server.delay("GetEmployeePositionFastArchive", std::chrono::milliseconds(2500));
        tapCommand(300);
        wait(2200);
        // A refusal comes up after the signature's message, which must have been seen first. When
        // the commands are offered instead, the choice takes the screen and the message has to
        // wait until it is closed.
        if (commands == "refused") {
            EXPECT_TRUE(shows(text("sign_done")));
            wait(500);
            EXPECT_TRUE(shows(refusal));
        } else {
            wait(500);
            EXPECT_TRUE(shows(u"بایگانی در مکاتبات اداری"_qs));
            EXPECT_FALSE(shows(text("sign_done")));
            pressKey(Qt::Key_Escape);
            tick(30);
        }
        EXPECT_TRUE(shows(text("sign_done"))) << "A message that could not be read yet comes back";
        pressKey(Qt::Key_Escape);
        tick(30);
        EXPECT_FALSE(Hints::isOpen());
    }
}

TEST_F(LetterList, FollowUpIsRepeatedAfterALostConnectionButNotAfterARefusal)
{
    const QString operation = "SetLetterReferFlag";
    server.deliverLetter(server::sample::demoPosition, "نامه تازه");
    openInTray();
    int reminders = 0;
    Object owner;
    // The flow that would open the reminder page is replaced by a counter, so the menu can be used
    // again at once.
    LetterFlows::remind = {&owner, [&] { ++reminders; }};

    server.fault(operation);
    chooseFromMenu(0, "پیگیری");
    EXPECT_TRUE(shows(refusal));
    // Long enough for a repeat to have been sent. A refusal is an answer, so the count stays at
    // one.
    wait(45'000);
    EXPECT_EQ(server.calls(operation).size(), 1);

    server.cutShort(operation);
    chooseFromMenu(0, "پیگیری");
    wait(45'000);
    // The refused call, the one whose answer was cut short and its repeat. The reminder was
    // offered once for each choice and not once for each sending, so it stands at two.
    EXPECT_EQ(server.calls(operation).size(), 3);
    EXPECT_EQ(reminders, 2);

    openPage("mizKar");
    openFolder("kartabl");
    ASSERT_TRUE(row(0).mail()->IsFlagged);
    // The letter is flagged by now, so the same entry takes the flag away and offers no reminder.
    chooseFromMenu(0, "پیگیری");
    EXPECT_EQ(server.calls(operation).back().arguments["setFlag"], false);
    EXPECT_EQ(reminders, 2);
}

TEST_F(LetterList, TheMenuStartsTheOtherFlows)
{
    openInTray();
    QStringList started;
    Object owner;
    // These hooks stand in for the flows, so each choice is noted and the list stays in place for
    // the next one.
    LetterFlows::reply = {&owner, [&](const SharedMail&, bool toAll) { started << (toAll ? "all" : "reply"); }};
    LetterFlows::fax = {&owner, [&] { started << "fax"; }};
    LetterFlows::remind = {&owner, [&] { started << "remind"; }};
    LetterFlows::fastRefer = {&owner, [&] { started << "fast"; }};
    // Six entries are chosen but five flows start: the third is the way back and starts nothing.
    for (const char* entry : {"پاسخ", "پاسخ به همه", "بازگشت", "ارسال از طریق فکس", "یادآوری", "ارجاع سریع"})
        chooseFromMenu(1, entry);
    EXPECT_THAT(started, ElementsAre("reply", "all", "fax", "remind", "fast"));

    const auto found = std::make_shared<InboxModel>();
    const std::size_t entries = MainMailLoader::whatTodoPopMenuContent(found).buttonList.size();
    // A letter found by a search cannot be deleted from there. Its menu is one entry shorter and
    // ends with the fast archive.
    found->isLoadedBySearch = true;
    const PopEntries withoutDelete = MainMailLoader::whatTodoPopMenuContent(found).buttonList;
    EXPECT_EQ(withoutDelete.size(), entries - 1);
    EXPECT_EQ(std::get<PopButtonData>(withoutDelete.back()).id, Value(Constants::action_fast_archive));
    EXPECT_EQ(MailManager::getMailPage(found), nullptr);

    const SharedMail mail = row(1).mail();
    chooseFromMenu(1, "یادداشت جوابیه");
    EXPECT_EQ(MailManager::getLastSelectedMail(), mail);
}

/// How much of each row of the open first-layer pop-up shows, from 0 to 1, in the order of the rows.
std::vector<double> shownShares()
{
    std::vector<double> shares;
    // Needs an open pop-up of the first layer, whose content is searched.
    for (const PopButton* button : Obj::findAllClass<PopButton>(PopMenu1::ME1->myContent)) {
        const QRectF row = button->stageBounds();
        // A row is cut both by the clip around it and by the edge of the window. Without a clip
        // the whole row counts.
        const QRectF shown = row & button->stageClip().value_or(row) & Driver::stage().visibleArea();
        // Rounded to hundredths, so that a row shown whole compares equal to 1 despite small
        // errors in its position.
        shares.push_back(std::round(shown.height() / row.height() * 100) / 100);
    }
    return shares;
}

TEST_F(LetterList, TheMoreMenuShowsThatItGoesOnAndATallWindowHoldsAllOfIt)
{
    openInTray();
    openMenu(0);
    // Part of the row below the last whole one shows; nobody would guess that a list which ends on a rule goes on.
    const std::vector<double> shares = shownShares();
    // Finds the first row shown in part. The rows after it must all be hidden, so it is the last
    // thing seen and tells the user to scroll.
    const auto cut = std::ranges::find_if(shares, [](double share) { return share > 0 && share < 1; });
    ASSERT_NE(cut, shares.end());
    EXPECT_GT(*cut, 0.3);
    EXPECT_LT(*cut, 0.6);
    EXPECT_TRUE(std::all_of(cut + 1, shares.end(), [](double share) { return share == 0; }));
    for (int turn = 0; turn < 5 && shownShares().back() < 1; ++turn)
        wheel({512, 683}, -5);
    EXPECT_EQ(shownShares().back(), 1) << "the last action can be scrolled to";

    pressKey(Qt::Key_Escape);
    // In this tall, narrow window the menu needs no scrolling, so the delete entry at its end can
    // be chosen straight away.
    resize(390, 844);
    openMenu(0);
    EXPECT_THAT(shownShares(), testing::Each(1.0)) << "the window has room for every action";
    choose(u"حذف");
    EXPECT_TRUE(PopMenu2::isOpen()) << "the question whether to delete";
    EXPECT_TRUE(shows(text("no")));
}

TEST_F(LetterList, Screens)
{
    openInTray();
    swipe(row(2), 300);
    savePicture("letters-in-tray");
    swipe(row(3), -300);
    // The finger stays down while the list is pulled by 140 units, as the picture has to show the
    // pulled state.
    press({500, 300});
    for (const double y : {320, 380, 440}) {
        moveTo({500, y});
        tick();
    }
    savePicture("letters-pulled");
    // Back at the starting height before it is let go, so that no pull is left to refresh the
    // list.
    moveTo({500, 300});
    tick(10);
    release({500, 300});
    tick(45);

    openMenu(0);
    savePicture("letters-more");
    choose(u"بایگانی");
    savePicture("letters-archive-kind");
    choose(text("archive_sazmani"));
    savePicture("letters-archive-folder");
    choose(u"بخشنامه‌ها");
    savePicture("letters-archive-move");
    choose(text("archive_title"));
    savePicture("letters-archived");
    pressKey(Qt::Key_Escape);
    chooseFromMenu(0, "حذف");
    savePicture("letters-delete");
    choose(text("no"));
    chooseFromMenu(0, "بایگانی سریع");
    savePicture("letters-fast-archive");
    choose(text("back"));

    openFolder("ersalshodeHa");
    swipe(row(1), -300);
    savePicture("letters-sent");
    openFolder("pishnevis");
    savePicture("letters-drafts");
    openFolder("Inbox_1_13");
    savePicture("letters-empty");
}

class ReferralTable : public LetterList {
protected:
    static QVariantList referrals(int count)
    {
        QVariantList rows;
        // Two rows stand out: the second has a pen drawing whose file is missing, and the third a
        // receiver's name long enough to wrap.
        for (int number = 1; number <= count; ++number) {
            rows << QVariantMap{{"RowNumber", number},
                                {"ReceiveDateStandard", "1405/10/05 09:24"},
                                {"ContactNameSender", "سارا احمدی"},
                                {"ContactNameReceiver",
                                 number == 3 ? QString("مدیریت برنامه‌ریزی ").repeated(3) : "رضا"},
                                {"LetterReferTypeName", "جهت اقدام"},
                                {"PenImageUrl", number == 2 ? "/missing.jpg" : ""},
                                {"ReferText", "<p>لطفاً بررسی و اعلام نظر فرمایید.</p>"}};
        }
        return rows;
    }

    MailReffers& showTable()
    {
        signIn();
        openPage("mails");
        // The table is put straight into the mail page without a letter being opened. It must get
        // its size, then the letter's code, and be shown last, as showing it is what asks for the
        // first page.
        auto& table = *find<MainMailLoader>().add<MailReffers>();
        find<MainMailLoader>().part("preloader_mc").setVisible(false);
        table.setUp(Constants::pagesSize());
        table.setUp2("letter");
        table.setVisible(true);
        tick(10);
        return table;
    }

    // The first child of the list is not a row, so row 0 is child 1.
    static const DisplayObject& tableRow(int index) { return *find<Clip>("list_mc").childAt(index + 1); }

    const QString operation = "GetLetterRefer";
};

TEST_F(ReferralTable, PagingEndsAtTheTotalOrAtAShortPage)
{
    // Thirty referrals at ten a page: after page 2 the total is reached, and the remaining flings
    // ask for nothing.
    server.answerWith(operation, pageOf(referrals(10), 30), Times::UntilCleared);
    MailReffers& table = showTable();
    flingToEnd();
    EXPECT_THAT(pagesAsked(operation), ElementsAre(0, 1, 2));

    server.clear();
    server.forgetCalls();
    // Three rows where ten were asked for end the table, although the total still promises 30.
    server.answerWith(operation, pageOf(referrals(3), 30), Times::UntilCleared);
    table.setVisible(true);
    tick(60);
    EXPECT_THAT(pagesAsked(operation), ElementsAre(0));
}

TEST_F(ReferralTable, AFailedPageIsNotAskedForUntilTheNextShowing)
{
    server.cutShort(operation);
    MailReffers& table = showTable();
    wait(30'000);
    EXPECT_FALSE(has("list_mc/preloader_mc")) << "Nothing is under way";
    table.setVisible(false);
    tick(10);
    EXPECT_THAT(pagesAsked(operation), ElementsAre(0));
    // Showing the table again is what allows another try after a failure, and it starts at page 0.
    table.setVisible(true);
    tick(10);
    EXPECT_THAT(pagesAsked(operation), ElementsAre(0, 0));
}

TEST_F(ReferralTable, ScreensWithRowsThatFitTheirTextAndOpenTheirDrawing)
{
    server.answerWith(operation, pageOf(referrals(4), 4));
    showTable();
    savePicture("referral-table");
    // The pen row keeps the least height; the long receiver's name wraps over three lines, and not five.
    const double least = tableRow(1).height();
    EXPECT_GT(tableRow(2).height(), least + 20);
    EXPECT_LT(tableRow(2).height(), least + 40);

    // The download is held, so the pop-up has to open with its text before the drawing has come.
    server.hold(server::download, Times::UntilCleared);
    // This row has no drawing, so a tap on it opens nothing. The next row has one, and its path is
    // what is asked for.
    tap(tableRow(0));
    EXPECT_FALSE(PopMenu1::isOpen());
    tap(tableRow(1));
    EXPECT_TRUE(shows(u"جهت اقدام"));
    EXPECT_EQ(server.calls(server::download).back().arguments["path"], "/missing.jpg");
}

} // namespace
} // namespace orvanta::test
