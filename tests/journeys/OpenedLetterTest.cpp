/*
 * Drives the page of an opened letter, and the fetching of its body, against a test server that
 * counts calls and can hold, falsify or cut off its answers. A body is prepared by one call,
 * polled for by another, then downloaded and kept as a file with a dated record. The first fixture
 * works through taps and keys and reads the result off the stage; the second calls BodyManager
 * directly and gathers what its callbacks hand over. Time moves by tick and wait, so a check has
 * to follow enough of either for the answer to arrive.
 */
#include "appManager/App.h"
#include "base/Constants.h"
#include "content/Contents.h"
#include "content/History.h"
#include "controls/Hints.h"
#include "journeys/LetterJourney.h"
#include "orvanta/pages/mailBody/BodyManager.h"
#include "orvanta/pages/mailBody/BodyStorageManager.h"
#include "orvanta/pages/mailBody/PdfReaderExtension.h"
#include "platform/artwork/Classes.h"
#include "platform/device/Device.h"
#include "platform/device/Launcher.h"
#include "platform/device/Settings.h"
#include "platform/net/HttpTransfer.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "service/webServiceManager/WebManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace orvanta::test {

namespace {

// Counting the first call tells how often a body was asked for afresh; counting the second tells
// how many polls followed.
const QString prepare = "RequestLetterBody";
const QString status = "GetLetterBodyRequestStatus";

class OpenedLetter : public LetterJourney {
protected:
    // Looks the page up at each call, so no reference to it is kept across a refresh or a change
    // of page.
    static OpenedMail::Mode mode() { return find<OpenedMail>().mode; }

    /// As the reminder list does: by its code alone.
    void openByCode(const QString& code)
    {
        // openPage gets nothing but the page's name, so the code must be in the page's content,
        // and the page registered, before it opens.
        const SharedPage page = Contents::getPage("single_mails");
        page->content = code;
        Contents::addSinglePageData(page);
        openPage("single_mails");
    }
    static quint32 unreadCount()
    {
        // Loading and settling come first, so that the number read takes in what the test has just
        // done.
        WebManager::data_dashboardLoader->load();
        settle();
        return WebManager::data_dashboardLoader->UnreadCount;
    }
};

TEST_F(OpenedLetter, ScreensShowProgressAndThenABodyThatGivesWayToWhateverCoversIt)
{
    signIn();
    const quint32 unread = unreadCount();
    openFolder("kartabl");
    choose(budget);
    EXPECT_TRUE(shows(budget));
    // While the body is being prepared, the hint holds the progress, written with the percent sign
    // in front.
    EXPECT_TRUE(find<TextField>("body_mc/hint_txt").text().startsWith('%'));
    savePicture("letter-loading");
    waitForBody();
    savePicture("letter");
    // Linux lists here the libraries mapped into the process, so a loaded web engine would show by
    // its name. The file must open, since an empty reading would pass the check.
    QFile libraries("/proc/self/maps");
    ASSERT_TRUE(libraries.open(QIODevice::ReadOnly));
    EXPECT_FALSE(libraries.readAll().contains("WebEngine")) << "neither start-up nor a PDF body loads the web engine";
    // Opening the letter marked it as read on the server: had there been 5 unread, 4 are left.
    EXPECT_EQ(unreadCount(), unread - 1);
    // The folder's row already had the letter, so it is not fetched by its code.
    EXPECT_EQ(count("GetInboxModel"), 0);

    // Things that come to lie over the body or replace it, each of which must take the web view
    // away. The name marks the case in a failure's trace and also ends the name of its picture.
    const std::vector<std::pair<const char*, std::function<void()>>> covers{
        {"message", [] { Hints::noInternet(), tick(30); }},
        {"more", [&] { tapTab("more_mc"); }},
        {"bar-more", [&] { tap("top_menu_content_css/more_mc"); }},
        {"other-tab", [&] { tapTab("erjaat_mc"); }}};
    for (const auto& [name, cover] : covers) {
        SCOPED_TRACE(name);
        cover();
        EXPECT_THAT(WebView::shown(), testing::IsEmpty());
        if (QString(name).endsWith("more"))
            savePicture(QString("letter-") + name);
        // The same key undoes all four: it closes the message or the menu, and from another tab it
        // returns to the content.
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(bodyIsShown());
    }
    tap("drawer_mc");
    EXPECT_THAT(WebView::shown(), testing::IsEmpty());
    // A tap beside the drawer, 40 right of and 200 above the visible area's bottom-left corner,
    // closes it.
    tap(stage().visibleArea().bottomLeft() + QPointF(40, -200));
    EXPECT_TRUE(bodyIsShown());
    // Hiding the body five times and showing it again has not asked for it a second time.
    EXPECT_EQ(count(prepare), 1);

    pressKey(Qt::Key_Escape);
    EXPECT_THAT(WebView::shown(), testing::IsEmpty());
    EXPECT_EQ(pageId(), "kartabl");
}

TEST_F(OpenedLetter, InAWideWindowTheBodyFitsTheDesignsColumnAndNoEdgeLineShows)
{
    resize(1280, 800);
    signIn();
    openFolder("kartabl");
    choose(budget);
    waitForBody();
    const QRectF body = WebView::shown().front()->viewport();
    // The window is 1280 wide, yet the body has to end at 1024, give or take one.
    EXPECT_NEAR(body.left(), 0, 1);
    EXPECT_NEAR(body.right(), 1024, 1);
    EXPECT_FALSE(has("divider2_mc"));
}

TEST_F(OpenedLetter, ARefusedReadFlagGoesUnsaid)
{
    signIn();
    // Has to be set before the letter opens, because opening is what sends the flag.
    server.answerFalse("SetReadFlag");
    open(letter(budget));
    tick(30);
    EXPECT_EQ(count("SetReadFlag"), 1);
    EXPECT_FALSE(Hints::isOpen()) << "The user only opened the letter";
}

TEST_F(OpenedLetter, ALetterOpenedWithoutAConnectionIsMarkedReadOnceItsBodyShows)
{
    signIn();
    const Mail mail = letter(budget);
    // The letter must start unread, or the later check of isRed would hold without a flag ever
    // being sent.
    ASSERT_FALSE(mail->isRed);
    server.stop();
    open(mail);
    wait(10'000);
    ASSERT_TRUE(shows(text("no_internet")));
    ASSERT_TRUE(server.restart());
    // No flag has reached the server so far, so the one counted after the reload is the first.
    EXPECT_EQ(count("SetReadFlag"), 0);

    tap("reLoad_mc");
    waitForBody();
    tick(30);
    EXPECT_EQ(count("SetReadFlag"), 1);
    EXPECT_TRUE(letter(budget)->isRed);
    tap("reLoad_mc");
    waitForBody();
    EXPECT_EQ(count("SetReadFlag"), 1) << "Once the server has it, the flag is not sent again";
}

TEST_F(OpenedLetter, ViewKeepsItsTabForTheNextLetterAndReloadsNothingForTheSameOne)
{
    signInAndOpen(budget, "attaches_mc");
    OpenedMail& view = find<OpenedMail>();
    // Handing the view the letter it already has sends the read flag once more, which makes two,
    // but leaves the attachments at their single request.
    view.setUp2(view.myMail);
    tick(30);
    EXPECT_EQ(count("SetReadFlag"), 2);
    EXPECT_EQ(count("GetLetterAttach"), 1);

    // Another letter arrives while the attachments tab is open: the tab stays, its content becomes
    // that of the new letter, and nothing of the former list may remain.
    view.setUp2(letter(route));
    tick(30);
    EXPECT_TRUE(shows(text("no_attach_created")));
    EXPECT_FALSE(shows(u"جدول برآورد"));

    tapTab("view_mc");
    waitForBody();
    // No letter at all is a valid argument and takes the body off the screen.
    view.setUp2(nullptr);
    tick();
    EXPECT_THAT(WebView::shown(), testing::IsEmpty());
}

TEST_F(OpenedLetter, NoTabRepaintsAtRest)
{
    struct PaintCounter : QObject {
        // Installed on the application, the filter sees the events of all objects in its thread. A
        // paint event adds 1 and any other 0; the comma operator then makes the result false, so
        // no event is kept from its receiver.
        bool eventFilter(QObject*, QEvent* event) override { return count += event->type() == QEvent::Paint, false; }
        int count = 0;
    } paints;
    signInAndOpen(route);
    waitForBody();
    QCoreApplication::instance()->installEventFilter(&paints);
    // The content tab comes last because the letter opens on it; this way each tap really changes
    // the tab.
    for (const char* tab : {"attaches_mc", "erjaat_mc", "yaddasht_mc", "view_mc"}) {
        tapTab(tab);
        tick(180);
        // Reads the counter and sets it to zero in one step, so that the next 30 ticks are counted
        // alone. That it was above zero shows that the filter works; without this, the zero
        // expected below would prove nothing.
        EXPECT_GT(std::exchange(paints.count, 0), 0);
        tick(30);
        EXPECT_EQ(paints.count, 0) << tab;
    }
}

TEST_F(OpenedLetter, ScreensShowAFailureThatReloadingMends)
{
    // The answer set here serves one call, so the reload further down gets a real body.
    server.answerWith(prepare, Constants::pdf_engin_faild_code);
    signInAndOpen(budget);
    EXPECT_TRUE(shows(text("pdf_error")));
    savePicture("letter-failed");
    tap("reLoad_mc");
    // The failure's text has to go as soon as the reload starts, before the new body is there.
    EXPECT_FALSE(shows(text("pdf_error")));
    waitForBody();

    // The stored copy is fresh now, and is passed over all the same.
    tap("reLoad_mc");
    // The failed request, the reload that mended it and the reload after that.
    EXPECT_EQ(count(prepare), 3);
}

TEST_F(OpenedLetter, SentLetterSendsNoReadFlagAndGoesByItsParentsCode)
{
    signIn();
    // The type names the call whose list the letter is taken from, here that of the sent letters.
    const Mail sent = letter<GetSentInboxByFolderReq>();
    open(sent);
    tapTab("attaches_mc");
    EXPECT_EQ(count("SetReadFlag"), 0);
    // Body and attachments are both asked for with the parent's code, which a sent letter must
    // therefore have.
    EXPECT_EQ(lastSent(prepare, "letterCode"), *sent->LetterCodeParent);
    EXPECT_EQ(lastSent("GetLetterAttach", "letterCode"), *sent->LetterCodeParent);
}

TEST_F(OpenedLetter, BackReturnsToTheContentFirstAndARefreshKeepsTheTab)
{
    signInAndOpen(budget);
    tap("top_menu_content_css/attached_mc");
    EXPECT_TRUE(shows(text("title_attaches")));
    // The refresh must bring the page back on the tab that was open, not on the content.
    App::refresh();
    tick(60);
    EXPECT_EQ(mode(), OpenedMail::Mode::Attachments);
    tap("top_menu_content_css/erjaat_mc");
    EXPECT_EQ(mode(), OpenedMail::Mode::History);

    // The first press changes the tab and stays on the page; the second, made on the content,
    // leaves it.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(mode(), OpenedMail::Mode::Content);
    EXPECT_EQ(pageId(), "single_mails");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(pageId(), "mizKar");
    open(letter(route));
    EXPECT_EQ(mode(), OpenedMail::Mode::Content);
}

TEST_F(OpenedLetter, DraftOpensInItsEditorWithoutTabs)
{
    signIn();
    const Mail draft = letter<GetDraftInboxByFolderReq>();
    open(draft);
    EXPECT_EQ(mode(), OpenedMail::Mode::Draft);
    EXPECT_FALSE(has("buttons_mc/view_mc"));
    // Time enough for a body to turn up, had one been asked for.
    wait(5'000);
    EXPECT_THAT(WebView::shown(), testing::IsEmpty());

    // Leaving the editor leads to the tabbed view of the same draft, known by its LetterId.
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(has("buttons_mc/view_mc"));
    EXPECT_EQ(find<TextField>("numb_txt").text(), QString::number(draft->LetterId));
}

TEST_F(OpenedLetter, LetterThatIsNotAtHandIsFetchedWhileTheBarWaits)
{
    signIn();
    const QString code = *letter(budget)->LetterCode;
    // The answer is held back, so the page stands open without a letter until the release.
    server.hold("GetInboxModel");
    openByCode(code);
    // None of these buttons has a letter to work on yet, so a tap must neither change the page nor
    // call the server.
    for (const QString button : {"more_mc", "attached_mc", "erjaat_mc", "erja_mc"})
        tap("top_menu_content_css/" + button);
    EXPECT_EQ(pageId(), "single_mails");
    EXPECT_EQ(count("GetLetterAttach") + count("GetLetterRefer"), 0);

    server.release();
    waitForBody();
    EXPECT_TRUE(shows(budget));
}

TEST_F(OpenedLetter, LetterThatCannotBeHadStepsBack)
{
    signIn();
    // An empty answer means that there is no such letter, while the stopped server below means
    // that there is no connection. The messages differ, but both lead back to the page before.
    server.answerWith("GetInboxModel", {});
    openByCode("gone");
    tick(60);
    EXPECT_TRUE(shows(text("no_mail_is_here")));
    EXPECT_EQ(pageId(), "mizKar");

    server.stop();
    openByCode("unknown");
    tick(60);
    EXPECT_TRUE(shows(text("no_internet")));
    EXPECT_EQ(pageId(), "mizKar");
}

TEST_F(OpenedLetter, DeletingStepsBackOnlyWhileThePageIsTheCurrentOne)
{
    // Deletes as a user does: opens the menu, scrolls it with the wheel over one of its entries
    // until the deletion can be reached, lets it come to rest, then chooses and confirms.
    const auto remove = [&] {
        tap("top_menu_content_css/more_mc");
        wheel(areaOf(u"پاسخ به همه").center(), -20);
        tick(60);
        choose(u"حذف");
        choose(text("yes"));
    };
    signInAndOpen(budget);
    remove();
    EXPECT_EQ(pageId(), "mizKar");

    open(letter(route));
    server.hold("DeleteLetterRefer");
    remove();
    // The page is left while the deletion is still unanswered. When the answer comes, it must not
    // step back again, which would lead away from mizKar.
    stage().childAt(0)->dispatch(History::lastPage());
    server.release();
    tick(60);
    EXPECT_EQ(count("DeleteLetterRefer"), 2);
    EXPECT_EQ(pageId(), "mizKar");
}

TEST_F(OpenedLetter, AndroidOffersTheBodyToAReaderOrSendsTheUserToTheStore)
{
    // A local class cannot use the ordinary local variables of its function, so what Reader reads
    // and writes has to be static.
    static bool isInstalled = false;
    static QString opened;
    struct Reader : PdfReaderExtension {
        bool canOpen(const QString&) const override { return isInstalled; }
        void open(const QString& file) override { opened = file; }
    };
    Classes::add<Reader>(PdfReaderExtension::className);
    // Under this profile the body is handed to a reader application instead of a web view.
    Device::setProfile({.operatingSystem = "linux", .screenResolution = {600, 800}});
    Settings::set("pdfReader.storeId", "reader");
    Settings::set("pdfReader.webStorePage", "https://store.example/?id=");
    QStringList addresses;
    // Notes the address and reports success, so nothing is really launched.
    Launcher::setOpener([&](const QUrl& url) { return addresses << url.toString(), true; });

    signInAndOpen(budget);
    wait(10'000);
    choose(text("no_pellum_reader_here"));
    // The store's own address is opened first and its web page second, both ending in the id from
    // the settings.
    EXPECT_EQ(addresses, QStringList({"market://details?id=reader", "https://store.example/?id=reader"}));
    isInstalled = true;
    tap("body_mc/hint_txt");
    // The reader is given a file under the documents folder, not one from the storage folder where
    // bodies are otherwise kept.
    EXPECT_TRUE(opened.startsWith(Files::inDocuments("contents")));
    EXPECT_THAT(WebView::shown(), testing::IsEmpty());
}

// It is an Object itself, so that it can be the owner of the callbacks handed to BodyManager.
class LetterBody : public LetterJourney, public Object {
protected:
    void SetUp() override
    {
        signIn();
        code = *letter(budget)->LetterCode;
    }

    void ask(const QString& letterCode, bool canUseOldOne = true)
    {
        // Must come before the request: a stored copy is answered within the call itself, and a
        // later reset would wipe that out.
        outcome.reset();
        // Serves success and failure alike: the file's path if there is one, otherwise the error
        // text.
        const auto end = [this](const BodyManagerEvent& event) { outcome = event.pdfFile.value_or(event.errorText); };
        BodyManager::getThisRefer(letterCode, {this, end}, {this, end},
                                  {this, [this](const BodyManagerEvent& event) { progress << event.precent; }},
                                  canUseOldOne);
    }
    /// The file, or the failure's text.
    QString fetch(bool canUseOldOne = true)
    {
        ask(code, canUseOldOne);
        waitUntil([this] { return outcome.has_value(); });
        return *outcome;
    }

    QString code;
    // Empty for as long as the latest request has not ended.
    OptionalText outcome;
    // Gathers the percentages of all requests in a test, as ask does not clear it.
    QList<int> progress;
};

TEST_F(LetterBody, IsPolledOnceASecondAndKeptForThirtyDays)
{
    const qint64 startMs = Clock::elapsedMs();
    // fetch asks for the same letter again while this request is under way. It joins the running
    // one, which is why a single preparation is counted.
    ask(code);
    const QString file = fetch();
    EXPECT_TRUE(Files::read(file)->startsWith("%PDF"));
    EXPECT_EQ(count(prepare), 1);
    // One poll at the start and one more for each full second: after 3500 ms, 1 + 3 = 4.
    EXPECT_EQ(count(status), 1 + (Clock::elapsedMs() - startMs) / 1000);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_LT(progress.first(), 50);
    EXPECT_EQ(progress.last(), 100);

    Clock::setNow(Clock::now().addDays(29));
    // Checked without waiting, as a copy 29 days old is handed over at once. A day later it is too
    // old: a new file takes its place and the old one is deleted.
    ask(code);
    EXPECT_EQ(outcome, file);
    Clock::setNow(Clock::now().addDays(1));
    EXPECT_NE(fetch(), file);
    EXPECT_FALSE(Files::read(file));
    EXPECT_EQ(Files::list(Files::inStorage("contents")).size(), 1u);

    // The record is still there, but without its file it must not count as a copy.
    QFile::remove(*outcome);
    EXPECT_FALSE(BodyStorageManager::loadThisRefer(code));
}

TEST_F(LetterBody, FailuresFallBackOnAnOldCopyUnlessTheServerSaysThatItFailed)
{
    // A way to make the next fetch fail, the text it gives when nothing is stored, and whether a
    // stored copy is handed over in its place.
    struct Failure {
        std::function<void()> cause;
        QString message;
        bool fallsBack;
    };
    const auto dropResult = [](server::Answer& answer) {
        // Matches from the opening tag, with any prefix, to the closing one. The dot does not
        // match a line break, so the element has to stand on one line.
        const QRegularExpression result("<[^<]*RequestLetterBodyResult.*RequestLetterBodyResult>");
        answer.body = QString::fromUtf8(answer.body).remove(result).toUtf8();
    };
    // Missing or broken-off answers fall back on the old copy; failures that the server reports,
    // and a file over the limit, do not. The text alone does not tell them apart: pdf_error occurs
    // with both.
    const std::vector<Failure> failures{
        {[&] { server.answerWith(prepare, Constants::pdf_engin_faild_code); }, text("pdf_error"), false},
        {[&] {
             server.answerWith(status, QVariantMap{{"Error", "قالب خراب است"}});
         },
         "قالب خراب است", false},
        {[&] { server.rewrite(prepare, dropResult); }, text("pdf_error"), true},
        {[&] { server.answerWith(status, {}); }, text("pdf_error"), true},
        {[&] { server.cutShort(prepare); }, text("no_internet"), true},
        {[&] { server.answerFalse(status); }, text("server_activity_problem"), false},
        {[&] { server.fault(prepare); }, u"خطای آزمایشی سرور"_qs, false},
        {[&] { server.cutShort(server::download); }, text("unable_to_complete_download"), true},
        {[&] {
             server.answerWith(status, QVariantMap{{"Url", "/swollen.pdf"}});
         },
         text("file_too_large"), false},
    };
    Settings::set("download.bodyLimitMegabytes", "1");
    // Eight megabytes against the limit of one set above.
    server.swell("/swollen.pdf", 8 * HttpTransfer::megabyte, false);
    for (const Failure& failure : failures) {
        failure.cause();
        // The case's number is its distance from the first element, which works because the loop
        // takes references and not copies.
        EXPECT_EQ(fetch(), failure.message) << "Case " << &failure - failures.data();
    }
    // The failures set up so far are used up, so this fetch succeeds and leaves the copy for the
    // second round.
    const QString old = fetch();
    for (const Failure& failure : failures) {
        failure.cause();
        // False asks the server although a fresh copy exists; that copy may still serve once the
        // request has failed.
        EXPECT_EQ(fetch(false), failure.fallsBack ? old : failure.message);
    }
}

TEST_F(LetterBody, IsKeptInThePrivateFolderAndThoseThatEarlierVersionsLeftInTheDocumentsFolderMoveThere)
{
    // Earlier versions took this desktop for a device whose reader application opens bodies from the documents folder.
    const QString old = Files::inDocuments("contents");
    const QString left = old + "/contents7.pdf";
    ASSERT_TRUE(Files::write(left, "%PDF kept"));
    // Two days old, well within the thirty, and in milliseconds.
    const double stored = double(Clock::now().addDays(-2).toMSecsSinceEpoch());
    LocalStore::open("mailBodyStorage").set(code, Record{{"url", left}, {"date", stored}});

    EXPECT_EQ(fetch(), Files::inStorage("contents/contents7.pdf")) << "still fresh, it is served without a request";
    EXPECT_EQ(count(prepare), 0);
    EXPECT_EQ(Files::read(*outcome), "%PDF kept");
    EXPECT_FALSE(QFileInfo::exists(old));
    // The move keeps the date; a new one would start the thirty days over again.
    EXPECT_EQ(LocalStore::open("mailBodyStorage").get(code)[u"date"].toNumber(), stored);

    const QString fetched = fetch(false);
    EXPECT_EQ(QFileInfo(fetched).path(), Files::inStorage("contents"));
    // Neither the group nor others may read the folder.
    EXPECT_EQ(QFile::permissions(Files::inStorage("contents")) & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(LetterBody, FailedWriteKeepsTheOldCopy)
{
    // A plain file with the folder's name keeps the folder from being made, so the download has
    // nowhere to go.
    ASSERT_TRUE(Files::write(Files::inStorage("contents"), "in the folder's way"));
    EXPECT_EQ(fetch(), text("unable_to_complete_download"));

    const QString old = Files::inStorage("old.pdf");
    ASSERT_TRUE(Files::write(old, "%PDF"));
    BodyStorageManager::saveThisFileForThisRefer(old, code);
    EXPECT_EQ(fetch(false), old);
}

TEST_F(LetterBody, GoesOnUnheardButGivesWayToAnotherLetterAndEndsWithTheSession)
{
    const QString other = *letter(route)->LetterCode;
    // The second request displaces the first. forgetMe then drops the listeners but not the work:
    // the body is stored although no outcome is heard.
    ask(other);
    ask(code);
    BodyManager::forgetMe();
    wait(10'000);
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(BodyStorageManager::loadThisRefer(code));
    EXPECT_FALSE(BodyStorageManager::loadThisRefer(other));

    ask(other);
    tick(2);
    WebManager::logOut();
    // Counted after the session has ended; one poll more would mean that the request outlived it.
    const qsizetype polls = count(status);
    wait(5'000);
    EXPECT_EQ(count(status), polls);
}

} // namespace

} // namespace orvanta::test
