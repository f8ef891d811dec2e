/*
 * Drives the app's real screens against a WCF host that runs as a separate process, so that
 * requests and answers cross an actual SOAP service. The fixture starts a host for each test,
 * hands its address to the app and stops it when the fixture goes. The tests act as a user would,
 * then check both what the screen shows and what the host wrote to its report file, which is read
 * afresh for each question. After each test that was not skipped, the report must also name no
 * request value that failed to bind.
 */
#include "controls/Hints.h"
#include "controls/diagrams/calender/CalenderBox.h"
#include "orvanta/menu/DynamicMenuElement.h"
#include "orvanta/menus/NewMailMenu.h"
#include "orvanta/pages/attaches/AttachManager.h"
#include "orvanta/pages/loginPage/LoginItem.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "orvanta/pages/newMail/NewMailPage.h"
#include "orvanta/pages/remind/RemindGenerator.h"
#include "orvanta/pages/search/SearchInput.h"
#include "platform/views/WebView.h"
#include "service/webService/myWebService.h"
#include "service/webService/types/InboxModel.h"
#include "support/AppDriver.h"
#include "support/Time.h"

#include <QProcess>
#include <QTemporaryDir>

namespace orvanta::test {
namespace {

/// The WCF host of tests/wcf, in a process of its own and in real time. It binds every call as a WCF service does and
/// reports each value of a request that did not reach the bound arguments.
class WcfHost {
public:
    static QString folder() { return ORVANTA_WCF_HOST; }
    static bool isBuilt() { return QFile::exists(folder() + "/Host.exe"); }

    // Returns only once the host has printed its address, so a caller may connect straight away.
    // Throws when the process cannot start or its first output is something else, and a throw
    // leaves address_ empty.
    void start()
    {
        process_.setProgram("mono");
        process_.setArguments({folder() + "/Host.exe", folder() + "/service.wsdl", reportPath()});
        // Only the error stream goes through to the test's own output. Standard output stays
        // readable here, as the address comes in on it.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        if (!process_.waitForStarted())
            throw std::runtime_error("The WCF host did not start: " + process_.errorString().toStdString());
        QByteArray line;
        // Output may come in pieces, so it is gathered until a line is whole. The 30 seconds apply
        // to each wait, not to the total; a timeout or an early exit ends the loop, and the check
        // of the prefix below turns that into an error.
        while (!line.contains('\n') && process_.waitForReadyRead(30'000))
            line += process_.readAll();
        if (!line.startsWith("listening on "))
            throw std::runtime_error("The WCF host said: " + line.toStdString());
        // The prefix "listening on " is 13 characters long, so what follows is the address;
        // trimming takes off the line's end.
        address_ = QString::fromUtf8(line.mid(13).trimmed());
    }

    // Closes the host's input and gives it five seconds to leave by itself before killing it. A
    // host that was never started, as in a skipped test, needs none of this. The last wait
    // collects a killed process before the members are destroyed.
    ~WcfHost()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5'000))
            process_.kill();
        process_.waitForFinished();
    }

    /// As a user would type it.
    QString address() const { return address_; }
    /// The operations called so far, in order.
    QStringList calls() const { return linesAfter("call "); }
    /// What the office noted of the calls, in the lines that begin with the words.
    QStringList notes(const QString& words) const { return linesAfter(words); }
    /// Each value of a request that the host's serializer left at its default, as "OPERATION.MEMBER: WHY".
    QStringList unbound() const { return linesAfter("unbound ") + linesAfter("front: "); }

private:
    QString reportPath() const { return folder_.filePath("report.txt"); }
    // Gives the rest of each line that begins with the prefix, in the report's order: "call
    // SignIn" with the prefix "call " gives "SignIn". A report that does not exist yet counts as
    // empty, so callers can poll before the host has written anything.
    QStringList linesAfter(const QString& prefix) const
    {
        QFile report(reportPath());
        if (!report.open(QIODevice::ReadOnly))
            return {};
        QStringList found;
        for (const QString& line : QString::fromUtf8(report.readAll()).split(u'\n')) {
            if (line.startsWith(prefix))
                found << line.mid(prefix.size());
        }
        return found;
    }

    // Declared before the process, so it is destroyed after it: the folder with the report
    // outlives the host that writes there.
    QTemporaryDir folder_;
    QProcess process_;
    QString address_;
};

using namespace Qt::StringLiterals;
using testing::ElementsAre;

const QString reza = "رضا کریمی";
const QString firstSubject = "برآورد هزینهٔ ساختمان تازه";

class WcfServer : public testing::Test, public AppDriver {
protected:
    // Without a built host the tests are skipped on a developer's machine but fail where CI is
    // "true", so that a build server cannot pass by running none of them. The app is not started
    // here; each test does so through reachPositions, after serverAddress is set.
    void SetUp() override
    {
        if (!WcfHost::isBuilt()) {
            const char* why = "The WCF host was not built: mono-complete (mono, mcs, svcutil) is not installed";
            if (qEnvironmentVariable("CI") == "true")
                FAIL() << why;
            GTEST_SKIP() << why << "; scripts/install-packages installs it on Debian.";
        }
        host.start();
        serverAddress = host.address();
    }

    void TearDown() override
    {
        // A skipped test has no host and so nothing to check. The calls are printed with a failure
        // to show how far the test had come.
        if (!IsSkipped()) {
            EXPECT_THAT(host.unbound(), testing::IsEmpty()) << "calls: " << host.calls().join(' ').toStdString();
        }
    }

    /// Until the host has been asked for the operation.
    void waitForCall(const QString& operation)
    {
        // Looks at the whole report, so it returns at once if the operation was called earlier in
        // the test. To wait for a repeated call, compare counts or notes instead.
        waitUntil([&] { return host.calls().contains(operation); });
    }

    // Ends either at the choice of positions or at an open hint, since a refused sign-in never
    // reaches the positions. A caller that expects one of the two has to check which came.
    void reachPositions(const QString& user, const QString& password = "demo")
    {
        start();
        submitSignIn(user, password);
        waitUntil([] { return has("enter_mc") || Hints::isOpen(); });
        tick(20);
    }

    void signInToTheSecondPosition()
    {
        reachPositions("sara");
        tap(*findAll<LoginItem>().at(1));
    }

    // Throws instead of returning nothing, so a missing entry fails with its name rather than at a
    // later tap.
    static DynamicMenuElement& drawerEntry(const QString& name)
    {
        for (DynamicMenuElement* element : findAll<DynamicMenuElement>()) {
            if (element->myLinkData->name == name)
                return *element;
        }
        throw std::runtime_error("The drawer shows no " + name.toStdString());
    }

    // The x is measured within the row and turned into a stage position, so the tap lands on the
    // same part of the row wherever the row lies.
    void tapRow(int index, double x) { tapAt(row(index), row(index).localToGlobal({x, 0}).x()); }
    void chooseFromMenu(int index, const QString& entry)
    {
        // A last child still at x 0 means that the row has not been drawn aside yet; a row already
        // open is not swiped a second time.
        if (row(index).childAt(row(index).numChildren() - 1)->x() == 0)
            swipe(row(index), 300);
        tapRow(index, 360);
        // The entry may lie below the visible part of the menu, so the wheel turns up to five
        // times until it shows. If it never does, choose is still called.
        for (int turn = 0; turn < 5 && !shows(entry); ++turn)
            wheel({512, 683}, -5);
        choose(entry);
    }

    void startLetter()
    {
        // A draft that shows in place holds its page until the content tab is back.
        for (int step = 0; step < 2 && pageId() != "mizKar"; ++step)
            openPage("mizKar");
        tap("newMail_mc");
        tap("type_selector_mc/text_mc");
        tick(60);
    }
    void bar(const QString& button) { tap(find<NewMailMenu>().part(button)); }
    void typeSubject(QAnyStringView words)
    {
        tap(*find<NewMailField>("mozu_mc").contentMC);
        type(words);
        tick();
    }

    // A member of the fixture, which googletest builds anew for each test: the report starts
    // empty, so the tests can expect exact counts of calls.
    WcfHost host;
};

TEST_F(WcfServer, SignsInWithTheSecondPositionReadsALetterAndMeetsARefusal)
{
    reachPositions("sara");
    EXPECT_TRUE(shows(u"کمیتهٔ مناقصه"));
    tap(*findAll<LoginItem>().at(1));
    EXPECT_EQ(pageId(), "mizKar");
    EXPECT_EQ(myWebService::employeePositionId(), "102");

    // The position's own folder and the referral type, with their unread counts.
    tap("drawer_mc");
    tap(drawerEntry(u"کارتابل"_s));
    tap("drawer_mc");
    EXPECT_TRUE(shows(u"پیگیری‌های ویژه (1)") && shows(u"جهت اقدام (1)"));
    pressKey(Qt::Key_Escape);

    openFolder("kartabl");
    waitUntil([] { return findAll<SingleMailItem>().size() == 2; });
    EXPECT_TRUE(shows(firstSubject) && shows(u"دعوت به جلسهٔ کمیته") && shows(reza));
    // The row number is beyond 32 bits, and the cancel date and the reply note's date are unset.
    EXPECT_EQ(row(0).mail()->RowNumber, "4294967297");
    // An absent list is read as an empty one, so it fails the check of the size instead of
    // throwing.
    EXPECT_THAT(row(0).mail()->Response.value_or(List()), testing::SizeIs(1));

    tap(row(0));
    tick(60);
    waitUntil([] { return WebView::shown().size() == 1 && WebView::shown().front()->pageCount() > 0; });
    EXPECT_THAT(host.calls(), testing::IsSupersetOf({"RequestLetterBody", "SetReadFlag"}));
    // An exact count: the body is asked after twice for this one opening of the letter, no more
    // and no less.
    EXPECT_EQ(host.calls().count("GetLetterBodyRequestStatus"), 2);

    tap("buttons_mc/attaches_mc");
    waitForCall("GetLetterAttach");
    tick(30);
    EXPECT_TRUE(shows(u"نقشهٔ کامل ساختمان"));
    // Its length is beyond 32 bits.
    EXPECT_EQ(AttachManager::getAttachModel(31)->FileLength, 6'000'000'000);
    tap("attaches_mc/add_mc");
    pickPicture("photo.png", u"عکس بازدید"_s);
    waitForCall("AddLetterAttach");
    tick(30);
    EXPECT_TRUE(shows(text("attach_sent")));
    const QStringList attached = host.notes("attached ");
    // Stops the test here if the count is wrong, as the lines below index the first entry.
    ASSERT_EQ(attached.size(), 1);
    EXPECT_TRUE(attached[0].startsWith(u"عکس بازدید.jpg (.jpg, "_s)) << attached[0].toStdString();
    // The size itself is left open, but must not be zero. The space before the 0 matters: " 10
    // bytes" does not contain " 0 bytes" and passes.
    EXPECT_TRUE(attached[0].endsWith(u" bytes) to in-0001"_s) && !attached[0].contains(u" 0 bytes"))
        << attached[0].toStdString();
    pressKey(Qt::Key_Escape);
    tap("buttons_mc/yaddasht_mc");
    tick(30);
    // The note's date was never set: its row shows who wrote it and what, and no date.
    const QRectF note = areaOf(u"پیگیری شد.");
    // Gathers every text in a strip as wide as the visible stage and as high as the note's text. A
    // date shown anywhere beside the note would be a third element and fail the exact match below.
    QStringList noteRow =
        textsIn({stage().visibleArea().left(), note.top(), stage().visibleArea().width(), note.height()});
    std::ranges::transform(noteRow, noteRow.begin(), [](const QString& shown) { return gist(shown); });
    EXPECT_THAT(noteRow, testing::UnorderedElementsAre(gist(reza), gist(u"پیگیری شد."_s)));
    tap("buttons_mc/erjaat_mc");
    waitForCall("GetLetterRefer");
    tick(30);
    EXPECT_TRUE(shows(u"لطفاً بررسی شود."));

    // The follow-up flag is answered false: the user is told once, and the flag is not sent again.
    openPage("mizKar");
    openFolder("kartabl");
    waitUntil([] { return findAll<SingleMailItem>().size() == 2; });
    chooseFromMenu(0, "پیگیری");
    waitForCall("SetLetterReferFlag");
    tick(30);
    EXPECT_TRUE(shows(text("server_activity_problem")));
    wait(45'000);
    EXPECT_EQ(host.calls().count("SetLetterReferFlag"), 1);
}

TEST_F(WcfServer, ARefusedSignInAndAFaultWithAStackTraceKeepTheForm)
{
    reachPositions("sara", "wrong");
    ASSERT_TRUE(Hints::isOpen());
    EXPECT_TRUE(shows(text("login_values_are_wrong")));
    // The hint has to be closed before the second attempt, or the wait for an open hint would end
    // on the old one.
    pressKey(Qt::Key_Escape);

    submitSignIn("fault", "demo");
    waitUntil(Hints::isOpen);
    tick(20);
    EXPECT_TRUE(shows(u"پایگاه داده در دسترس نیست."));
    EXPECT_FALSE(shows(u"StackTrace") || shows(u"Records.Read") || shows(u"ExceptionDetail"));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(has("enter_mc"));
    // The whole list is compared, so a repeated SignIn or any other call after a refusal would
    // fail.
    EXPECT_EQ(host.calls(), QStringList({"SignIn", "SignIn"}));
}

TEST_F(WcfServer, SavesADraftWithAnAttachmentAndSetsAReminderForALetter)
{
    signInToTheSecondPosition();
    startLetter();
    typeSubject(u"پیش‌نویس گزارش");
    typeBody(u"متن گزارش");
    bar("attach_mc");
    choose(text("new_attach"));
    pickPicture("photo.png", u"عکس بازدید"_s);
    tap("girande_mc/addGirande_mc");
    chooseFromList(reza);
    tick(30);
    bar("save_mc");
    waitForCall("SaveLetter");
    tick(30);
    EXPECT_TRUE(shows(text("mail_saved")));
    // The picture's bytes, whose number depends on the encoder, went with it.
    const QStringList saved = host.notes("saved ");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(
        saved[0].startsWith(u"پیش‌نویس گزارش for c-201 Original with عکس بازدید.jpg (.jpg, "_s))
        << saved[0].toStdString();
    EXPECT_FALSE(saved[0].endsWith(u" 0 bytes)")) << saved[0].toStdString();
    pressKey(Qt::Key_Escape);

    // The draft comes back in its detail, attachment and all, and is saved in its place.
    openFolder("pishnevis");
    waitUntil([] { return findAll<SingleMailItem>().size() == 1; });
    tap(row(0));
    // The draft's detail has to be there before the letter is started, as the subject checked
    // below comes back with it.
    waitUntil([] { return NewMailPage::lastMailDetail != nullptr; });
    startLetter();
    EXPECT_EQ(find<NewMailField>("mozu_mc").text(), u"پیش‌نویس گزارش"_s);
    bar("save_mc");
    // Also ends when the host reports an unbound value, so a binding failure is shown by the check
    // below and not as a bare timeout.
    waitUntil([&] { return !host.notes("saved again ").isEmpty() || !host.unbound().isEmpty(); });
    // Bound whole: the dates that the office keeps unset went back as no date, never as an empty value.
    EXPECT_THAT(host.unbound(), testing::IsEmpty());
    EXPECT_THAT(host.notes("saved again "), ElementsAre(u"draft-0001 with 1 attachments"_s));
    EXPECT_THAT(host.notes("dates kept "),
                ElementsAre(u"LetterNumberDate nil, LetterDate nil, DeliveryDateTime nil, ExternalLetterDate nil, "
                            "WinArchiveDate nil, c-201 SendDate nil AnswerDate nil"_s));
    pressKey(Qt::Key_Escape);

    openPage("mizKar");
    openFolder("kartabl");
    waitUntil([] { return findAll<SingleMailItem>().size() == 2; });
    chooseFromMenu(1, text("remind"));
    tap(find<RemindGenerator>().part("add_mc"));
    tap("next_month_mc");
    // The date is copied from the box before the tap and used for the expected note, so the test
    // does not depend on the month in which it runs.
    const CalenderBox& lastDay = *findAll<CalenderBox>().back();
    const QDate day = lastDay.data.Mdate.date();
    tap(lastDay);
    tap("add_more_mc");
    chooseFromList(reza);
    // The same button as before: the first tap opened the entry of a reminder, and this one, with
    // day and recipient chosen, sends it.
    tap(find<RemindGenerator>().part("add_mc"));
    waitForCall("AddReminder");
    tick(30);
    EXPECT_TRUE(shows(text("remind_sent")));
    EXPECT_THAT(host.notes("reminder "),
                ElementsAre(u"in-0002 for c-102 c-201 at %1T00:00:00 Utc: %2 «دعوت به جلسهٔ کمیته»"_s.arg(
                    day.toString(Qt::ISODate), text("remind_about"))));
}

TEST_F(WcfServer, FindsALetterByItsFields)
{
    signInToTheSecondPosition();
    tap("drawer_mc");
    choose(u"جستجو");
    tap("advance_mc");
    fill(*find<NewMailField>("f_subject_mc").contentMC, u"جلسه");
    // Typed as a Persian digit; the host's note below has it as 2.
    fill(*find<NewMailField>("letter_mc").contentMC, u"۲");
    tap(find<SearchInput>().part("search_mc"));
    waitForCall("AdvancedSearchInbox");
    // The call alone does not mean that its answer is on screen, so the test waits for the list to
    // come down to the one match.
    waitUntil([] { return findAll<SingleMailItem>().size() == 1; });
    EXPECT_TRUE(shows(u"دعوت به جلسهٔ کمیته"));
    EXPECT_FALSE(shows(firstSubject));
    // The fields left untouched are checked too: they reach the host as type None and a nil start
    // date.
    EXPECT_THAT(host.notes("searched "), ElementsAre(u"جلسه, letter 2, type None, from nil"_s));
}

} // namespace
} // namespace orvanta::test
