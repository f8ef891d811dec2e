/*
 * Plays a user's journeys through a letter's attachments, referral history and notes, and checks
 * the screen together with the calls that the test server recorded. Three fixtures build on
 * LetterJourney and add the gestures that their tests repeat. A test opens a tab, sets how the
 * server is to answer, acts, and then reads rows, texts and counts. A fault, hold or prepared
 * answer has to be in place before the tap that causes the request. Counts of calls add up over a
 * whole test, even across server.clear(), so a later number includes the earlier requests.
 */
#include "base/Obj.h"
#include "base/netManager/URLSaver.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "controls/popForm/PopField.h"
#include "journeys/LetterJourney.h"
#include "media/darkBox/DarkBox.h"
#include "media/fileBrowser/FileBrowser.h"
#include "orvanta/pages/attaches/AttachItem.h"
#include "orvanta/pages/attaches/AttachManager.h"
#include "orvanta/pages/mails/reffers2/RefersLinkItem2.h"
#include "orvanta/pages/mails/yaddasht/MailYaddasht.h"
#include "orvanta/pages/mails/yaddasht/YaddashtManager.h"
#include "platform/device/Settings.h"
#include "platform/net/HttpTransfer.h"
#include "platform/storage/Files.h"
#include "service/webServiceManager/WebManager.h"
#include "support/LocalWeb.h"
#include "support/Samples.h"

namespace orvanta::test {

namespace {

using server::Times;
using testing::ElementsAre;
using testing::IsEmpty;

const QString upload = "AddLetterAttach";

// Rows are looked up afresh at each use, so an index means the list as it stands at that moment:
// once the second of three rows is removed, row(1) is the former third.
class Attachments : public LetterJourney {
protected:
    static AttachItem& row(std::size_t index) { return *findAll<AttachItem>().at(index); }
    static std::size_t rows() { return findAll<AttachItem>().size(); }

    // The tap on the mark only opens a question; the removal starts with the "yes".
    void removeRow(std::size_t index)
    {
        tap(row(index).part("values_mc/delete_mc"));
        choose(text("yes"));
    }
    // A popup must be open already, since the browser is reached from its save or select step. A
    // failed ASSERT here leaves this helper but not the calling test, which goes on with its next
    // step.
    static void browseDocuments()
    {
        ASSERT_TRUE(PopMenu1::isOpen() && Files::makeFolder(Files::inDocuments()));
        FileBrowser::showBrowser(Files::inDocuments());
        tick(30);
    }
    void uploadPicture(const QString& name)
    {
        tap("attaches_mc/add_mc");
        pickPicture("photo.png", name);
    }
};

TEST_F(Attachments, ScreensListThemAndATapViewsOrSavesEach)
{
    signInAndOpen(budget, "attaches_mc");
    ASSERT_EQ(rows(), 3u);
    savePicture("letter-attachments");

    // The two kinds differ in what stays on screen: a PDF leaves the letter's body shown, while a
    // picture hides it. Escape closes the one before the next row is tapped.
    for (const auto& [index, type] : {std::pair(0, ImageFile::TYPE_PDF), std::pair(1, ImageFile::TYPE_FLAT)}) {
        tap(row(index));
        EXPECT_EQ(DarkBox::currentMedia()->type, type);
        EXPECT_EQ(bodyIsShown(), type == ImageFile::TYPE_PDF);
        pressKey(Qt::Key_Escape);
    }
    // The table is neither viewed nor announced by a message. Its tap opens the popup that
    // browseDocuments() insists on, and the file is saved from there.
    tap(row(2));
    EXPECT_FALSE(Hints::isOpen());
    browseDocuments();
    choose(text("save"));
    // A file that was not written reads as empty text through value_or, so a failed save shows up
    // as a failed expectation.
    EXPECT_TRUE(Files::read(Files::inDocuments("جدول برآورد.csv")).value_or("").contains("امور مالی"));
}

TEST_F(Attachments, ClosingTheSavedMessageActsOnNothingBelowIt)
{
    // In a window of this size the message's button and its close mark stand over the rows of the table and of the
    // picture.
    resize(600, 800);
    signInAndOpen(budget, "attaches_mc");
    // Both ways of closing run over the same steps, and the second pass also proves that the first
    // left the tab usable.
    for (const bool byMark : {false, true}) {
        SCOPED_TRACE(byMark ? "closed by its mark" : "closed by its button");
        tap(row(2));
        browseDocuments();
        choose(text("save"));
        ASSERT_TRUE(Hints::isOpen());
        if (byMark)
            tap(Obj::getDeep("cancel_mc", PopMenu2::ME2.get())->stageBounds().center());
        else
            choose(text("back"));
        // A press that fell through to a row or to the browser would need some ticks to show its
        // effect, so they run before the three checks.
        tick(30);
        EXPECT_FALSE(Hints::isOpen());
        EXPECT_FALSE(PopMenu1::isOpen()) << "the file browser came back";
        EXPECT_EQ(DarkBox::currentMedia(), nullptr) << "an attachment opened";
    }
}

TEST_F(Attachments, AVeryLongNameIsCutToWhatCanBeRead)
{
    // Five letters repeated 1000 times make a name of 5000 characters.
    const QString name = QStringLiteral("گزارش").repeated(1000);
    server.answerWith("GetLetterAttach",
                      QVariantList{QVariantMap{{"LetterAttachmentId", 9},
                                               {"FileName", name},
                                               {"FileExtension", ".pdf"},
                                               {"CreateTimeStandard", "1405/01/05"},
                                               {"EmployeePositionNameCreator", "سارا احمدی"}}},
                      server::Times::UntilCleared);
    signInAndOpen(budget, "attaches_mc");
    ASSERT_EQ(rows(), 1u);
    const TextField& field = row(0).part<TextField>("values_mc/name_mc/text_txt");
    // Scale times font size is the size at which the text is drawn. Shrinking the whole name to
    // fit would push it below 10, so the name has to be shortened, with dots to show it.
    EXPECT_GE(field.scaleX() * field.defaultTextFormat().size, 10);
    EXPECT_TRUE(field.text().contains(u"..."));
    // The first 20 characters, four repeats of the word, must survive the cut.
    EXPECT_TRUE(shows(name.left(20)));
}

TEST_F(Attachments, ANameShowsWithoutWhatWouldMakeItReadAsAnother)
{
    // Each pair holds the name sent and the text expected. U+202E turns the direction of what
    // follows, so "invoice", the mark and "fdp.exe" would be drawn as "invoiceexe.pdf"; without
    // the mark the real ending can be read. Line breaks, tabs and the isolate U+2066 are dropped
    // in the same way.
    const std::pair<QString, QString> names[] = {{"two\nlines.txt", "twolines.txt"},
                                                 {u"invoice\u202Efdp.exe"_qs, "invoicefdp.exe"},
                                                 {u"tab\there\u2066.pdf"_qs, "tabhere.pdf"}};
    QVariantList attachments;
    // The size is read before the new entry is added, so the ids run 1, 2, 3. The extension sent
    // is .txt for all three, yet the expected texts keep .exe and .pdf: the shown name comes from
    // FileName.
    for (const auto& name : names)
        attachments << QVariantMap{{"LetterAttachmentId", attachments.size() + 1},
                                   {"FileName", name.first},
                                   {"FileExtension", ".txt"},
                                   {"CreateTimeStandard", "1405/01/05"}};
    server.answerWith("GetLetterAttach", attachments, server::Times::UntilCleared);
    signInAndOpen(budget, "attaches_mc");
    // The loop below uses the row's index for names too, so the counts must agree before it
    // starts.
    ASSERT_EQ(rows(), std::size(names));
    for (std::size_t index = 0; index < rows(); ++index)
        EXPECT_EQ(row(index).part<TextField>("values_mc/name_mc/text_txt").text(), names[index].second);
}

TEST_F(Attachments, ScreensUploadAndRemoveUntilNoneIsLeft)
{
    signInAndOpen(route, "attaches_mc");
    EXPECT_TRUE(shows(text("no_attach_created")));
    savePicture("letter-attachments-empty");
    // The names try the rule for the ending: "first" gains .jpg, "second.jpg" stays as it is, and
    // "third.jpg copy" gains one because its .jpg is not at the end.
    for (const QString name : {"first", "second.jpg", "third.jpg copy"}) {
        uploadPicture(name);
        EXPECT_TRUE(shows(text("attach_sent")));
        pressKey(Qt::Key_Escape);
    }
    EXPECT_EQ(server.calls(upload).at(0).arguments["file"].toMap()["Name"], "first.jpg");
    EXPECT_EQ(server.calls(upload).at(1).arguments["file"].toMap()["Name"], "second.jpg");
    EXPECT_EQ(server.calls(upload).at(2).arguments["file"].toMap()["Name"], "third.jpg copy.jpg");
    ASSERT_EQ(rows(), 3u);

    // With the middle row gone, the third has to move up into exactly its place and leave no gap.
    const double secondY = row(1).y();
    removeRow(1);
    EXPECT_EQ(row(1).y(), secondY);
    removeRow(0);
    EXPECT_EQ(rows(), 1u);
    EXPECT_TRUE(shows(u"third") && has("titles_mc"));
    removeRow(0);
    EXPECT_TRUE(shows(text("no_attach_created")));
    // Opening the tab again must not bring removed rows back from an older list.
    tapTab("attaches_mc");
    EXPECT_EQ(rows(), 0u);
}

TEST_F(Attachments, UploadIsRepeatedOnlyAfterALostConnectionAndClosesNothingButItsOwnWait)
{
    signInAndOpen(route, "attaches_mc");
    server.stop();
    uploadPicture("late");
    EXPECT_FALSE(Hints::isOpen());
    // This message belongs to something else and opens while the upload is still waiting. Neither
    // the failed attempts nor their retries may close it.
    Hints::show("Something else", true, 0);
    wait(21'000);
    EXPECT_TRUE(Hints::isOpen());
    server.restart();
    wait(21'000);
    EXPECT_TRUE(shows(text("attach_sent")));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(rows(), 1u);

    server.fault(upload, Times::UntilCleared, server::Fault::refusal("حجم فایل زیاد است"));
    uploadPicture("refused");
    EXPECT_TRUE(shows(u"حجم فایل زیاد است"));
    wait(45'000);
    // One call for "late", which the stopped server never counted until it was back, and one for
    // "refused". A repeat after the refusal would make it three.
    EXPECT_EQ(count(upload), 2);

    // Leaving the wait does not call back a file that has gone out: its arrival is told, and the tab shows it.
    server.clear();
    // Holding the answer keeps the upload under way while Escape closes its wait.
    server.hold(upload);
    uploadPicture("left");
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(Hints::isOpen());
    server.release();
    tick(30);
    EXPECT_TRUE(shows(text("attach_sent")));
    pressKey(Qt::Key_Escape);
    // "late" and "left" are listed; "refused" left no row. The calls are the two from before and
    // one more.
    EXPECT_EQ(rows(), 2u);
    EXPECT_EQ(count(upload), 3);
}

TEST_F(Attachments, AnExpiredTicketEndsAtTheSignInFormEvenOverAMessageAndNoStoredListHidesIt)
{
    // The form alone would not prove that the session has ended, so the manager's own state is
    // asked too.
    const auto atSignInForm = [] { return has("login_mc") && WebManager::isLogedIn() == false; };
    signInAndOpen(budget, "attaches_mc");
    ASSERT_EQ(rows(), 3u) << "Now the list is stored";
    tapTab("view_mc");

    server.expireTickets();
    // The answer is held so that another message can be opened between the request and the news
    // that the ticket has expired.
    server.hold("GetLetterAttach");
    tapTab("attaches_mc");
    // Any message that happens to be open, such as a reminder that has come due.
    Hints::show("Something else", true, 0);
    server.release();
    tick(30);
    EXPECT_TRUE(atSignInForm());
    EXPECT_TRUE(shows(text("please_login_again")));
    EXPECT_FALSE(shows(u"Something else"));
    // The three rows stored earlier must not stand in for a list that the server no longer gives.
    EXPECT_EQ(rows(), 0u);
    pressKey(Qt::Key_Escape);

    // The in-tray, whose first page is stored, the same way.
    signIn();
    openFolder("kartabl");
    openPage("mizKar");
    server.expireTickets();
    // Late enough for the in-tray to ask the server again.
    Clock::setNow(Clock::now().addSecs(6 * 60));
    openFolder("kartabl");
    tick(30);
    EXPECT_TRUE(atSignInForm());
    EXPECT_TRUE(shows(text("please_login_again")));
}

TEST_F(Attachments, TheTabTellsAFailureInPlaceAndAsksAgainOnlyWhileItShows)
{
    const QString list = "GetLetterAttach";
    signInAndOpen(route);
    server.fault(list, Times::UntilCleared, server::Fault::refusal("پیوست‌ها در دسترس نیست"));
    tapTab("attaches_mc");
    EXPECT_TRUE(shows(u"پیوست‌ها در دسترس نیست"));
    EXPECT_FALSE(Hints::isOpen()) << "Nothing covers the letter";
    // This is more than twice the 21 seconds in which a lost connection is asked for again further
    // down, so a repeat would have been counted.
    wait(45'000);
    EXPECT_EQ(count(list), 1) << "A refusal is not asked for again";

    server.clear();
    server.cutShort(list, Times::UntilCleared);
    tapTab("view_mc");
    tapTab("attaches_mc");
    EXPECT_TRUE(shows(text("no_internet")));
    EXPECT_FALSE(Hints::isOpen());
    wait(21'000);
    // One refused request, one on opening the tab again, and one repeat after the lost connection
    // make three.
    EXPECT_EQ(count(list), 3) << "Asked again while it shows";
    tapTab("view_mc");
    wait(45'000);
    EXPECT_EQ(count(list), 3) << "Not from another tab";
    EXPECT_FALSE(Hints::isOpen());

    server.clear();
    tapTab("attaches_mc");
    EXPECT_TRUE(shows(text("no_attach_created")));
}

TEST_F(Attachments, AnUploadWhoseAnswerIsLostIsFoundOutAndNeverStoredTwice)
{
    signInAndOpen(route, "attaches_mc");
    // The upload arrives and only its answer is lost. Sending it again at once would store the
    // picture twice, so the list is consulted first and the count stays at one.
    server.cutShort(upload);
    uploadPicture("once");
    wait(1000);
    EXPECT_EQ(count(upload), 1);
    EXPECT_TRUE(shows(text("attach_sent"))) << "The list shows that it arrived";
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(rows(), 1u);

    // Lost before the server took it: sent again once the list shows that it is missing.
    server.answerWith(upload, QVariant());
    server.cutShort(upload);
    uploadPicture("twice");
    wait(1000);
    // One call from the first picture and two for this one: the lost attempt and its repeat.
    EXPECT_EQ(count(upload), 3);
    EXPECT_TRUE(shows(text("attach_sent")));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(rows(), 2u);
    wait(45'000);
    EXPECT_EQ(count(upload), 3);
}

/// The most memory that the process has held so far, in bytes.
qint64 peakMemory()
{
    // Linux keeps the process's figures in this file. The peak never falls, so a caller has to
    // take its first reading before the work that it measures.
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // Files under /proc report a size of zero, so the text is read in one go and not by looking
    // for an end.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line reads like "VmHWM:   20480 kB". Dropping the six characters of the label and
        // taking the first word gives 20480, which times 1024 is 20971520 bytes.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').at(0).toLongLong() * 1024;
    }
    return 0;
}

TEST_F(Attachments, AHugeFileIsGivenUpWhereItStartsAndNoPathLeadsToAnotherHost)
{
    constexpr qint64 huge = 1536 * HttpTransfer::megabyte;
    LocalWeb elsewhere;
    const QString otherHost = QUrl(elsewhere.url({})).authority();
    server.swell("/huge.png", huge, false);
    server.swell("/huge.csv", huge, true);
    Settings::set("download.attachmentLimitMegabytes", "8");
    // The ending is what follows the last dot, so "/huge.png" gives "png" and a name that already
    // ends in a dot is completed by it. FileLength claims 2000 whatever the real size, so the
    // limit has to be noticed during the download itself.
    const auto attachment = [](int id, const QString& name, const QString& file, const QString& thumbnail) {
        return QVariantMap{{"LetterAttachmentId", id},
                           {"FileName", name + file.section(u'.', -1)},
                           {"FileExtension", "." + file.section(u'.', -1)},
                           {"DownloadUrl", file},
                           {"ThumbnailDownloadUrl", thumbnail},
                           {"FileLength", 2000}};
    };
    // Put straight after the server's address, a path that starts with "@" would turn that address
    // into a user name and make the other host the target. The path must therefore be joined with
    // a slash, which the check for "/@" further down confirms.
    server.answerWith("GetLetterAttach",
                      QVariantList{attachment(9, "نقشه.", "/huge.png", "/huge.png"),
                                   attachment(10, "عکس.", '@' + otherHost + "/stolen.png", '@' + otherHost + "/x.png"),
                                   attachment(11, "جدول.", "/huge.csv", {})},
                      server::Times::UntilCleared);
    // Read before signing in, because thumbnails are asked for as soon as the tab lists its rows.
    const qint64 peakBefore = peakMemory();
    signInAndOpen(budget, "attaches_mc");
    ASSERT_EQ(rows(), 3u);
    waitUntil([&] { return server.calls(server::download).size() >= 2; });
    tick(60);

    tap(row(2));
    EXPECT_TRUE(shows(text("file_too_large"))) << "The file that was asked for is said to be too large";
    savePicture("attachment-too-large");
    pressKey(Qt::Key_Escape);
    // The next wait looks for the same text, so it would end at once if this message were still
    // open.
    ASSERT_FALSE(shows(text("file_too_large")));
    tap(row(0));
    waitUntil([this] { return shows(text("file_too_large")); });
    pressKey(Qt::Key_Escape);

    EXPECT_THAT(elsewhere.requests, IsEmpty());
    QStringList paths;
    for (const server::Call& call : server.calls(server::download))
        paths << call.arguments["path"].toString();
    EXPECT_TRUE(paths.contains("/@" + otherHost + "/x.png")) << qPrintable(paths.join(' '));
    // No folder may keep a large part of a download that was given up.
    for (const QString& folder : {Files::inStorage("offlines"), Files::inDocuments("offlines"), Files::inDocuments()})
        for (const Files::Entry& entry : Files::list(folder))
            EXPECT_LT(QFileInfo(entry.path).size(), URLSaver::pictureLimit()) << qPrintable(entry.path);
    // Far below the answer's size, with room for what a sanitizer keeps of freed memory.
    EXPECT_LT(peakMemory() - peakBefore, huge / 3) << "Some of the answer was held in memory";
}

TEST_F(Attachments, FailedRemovalIsReportedAndTheRowComesBack)
{
    signInAndOpen(route, "attaches_mc");
    uploadPicture("kept");
    pressKey(Qt::Key_Escape);
    server.stop();
    removeRow(0);
    EXPECT_TRUE(shows(text("no_internet")));
    EXPECT_EQ(rows(), 1u);
}

TEST_F(Attachments, ScreensOfAComposedLetterChangeItsOwnListAndSendNothing)
{
    // Leaves the store with the code of another letter.
    signInAndOpen(budget, "attaches_mc");
    tapTab("erjaat_mc");
    // The popup and the test share this list, so what the screens change is read here without
    // asking the server.
    const auto list = std::make_shared<AttachList>();
    const auto show = [&] { AttachManager::showAttaches(list), tick(30); };
    const auto ids = [&] {
        QList<int> found;
        for (const auto& attachment : *list)
            found << attachment->LetterAttachmentId;
        return found;
    };
    show();
    savePicture("attachments-popup-empty");
    // Escape leaves the first attempt, and the same button must work again afterwards.
    choose(text("new_attach"));
    pressKey(Qt::Key_Escape);
    choose(text("new_attach"));
    pickPicture("photo.png", "abc");
    EXPECT_FALSE(PopMenu1::isOpen());

    ASSERT_TRUE(Files::write(Files::inDocuments("report.pdf"), samplePdf({Qt::white})));
    // An attachment not yet sent is known by a negative number. With the first one set back to 0,
    // the ids are still expected to be -1 and -2, so 0 is replaced and the two never clash.
    list->front()->LetterAttachmentId = 0;
    show();
    choose(text("new_attach"));
    choose(text("select_file"));
    browseDocuments();
    choose(u"report.pdf");
    choose(text("save_name"));
    EXPECT_THAT(ids(), ElementsAre(-1, -2));
    EXPECT_EQ(list->front()->FileName, "abc.jpg");
    EXPECT_EQ(list->back()->FileName, "report.pdf");

    show();
    savePicture("attachments-popup");
    removeRow(1);
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(ids(), ElementsAre(-1));
    // The bytes kept in the list must still decode as a picture after the popup was opened again
    // and another entry removed.
    EXPECT_FALSE(QImage::fromData(*list->front()->FileImage).isNull());
    EXPECT_EQ(count("RemoveLetterAttach") + count(upload), 0);
}

class ReferralHistory : public LetterJourney {
protected:
    // Positive notches move down the list, hence the minus for the wheel. The ticks let rows that
    // come into view be laid out before they are read.
    void scroll(int notches)
    {
        wheel(stage().visibleArea().center(), -notches);
        tick(60);
    }
};

TEST_F(ReferralHistory, ScreensShowTypedAndDrawnNotes)
{
    signInAndOpen(route, "erjaat_mc");
    EXPECT_TRUE(shows(u"بررسی فنی و اعلام نظر شود"));
    savePicture("letter-history");
    tap(*findAll<RefersLinkItem2>().front());
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_EQ(find<OpenedMail>().mode, OpenedMail::Mode::History);

    // A row that reacts to a tap holds a drawn note. It counts only when its top is above 700 on
    // the stage, so that it can be seen and tapped; otherwise the answer is null and the caller
    // scrolls on.
    const auto penRow = [] {
        const auto rows = findAll<RefersLinkItem2>();
        const auto found = std::ranges::find_if(rows, &Clip::buttonMode);
        return found != rows.end() && (*found)->localToGlobal().y() < 700 ? *found : nullptr;
    };
    // The limit of 40 steps, 80 notches in all, lets a missing row fail the ASSERT instead of
    // looping for ever.
    for (int step = 0; step < 40 && !penRow(); ++step)
        scroll(2);
    ASSERT_TRUE(penRow());
    savePicture("letter-history-pen");
    const auto rows = findAll<RefersLinkItem2>();
    // Rows differ in height, so each must begin where the one before it ends: a row at 200 with a
    // height of 150 puts the next at 350.
    for (std::size_t index = 1; index < rows.size(); ++index)
        EXPECT_DOUBLE_EQ(rows[index]->y(), rows[index - 1]->y() + rows[index - 1]->height());
    EXPECT_GT(penRow()->height(), rows.front()->height() + 100);

    tap(penRow()->localToGlobal({500, 60}));
    EXPECT_TRUE(PopMenu1::isOpen());
    savePicture("letter-history-picture");
    EXPECT_EQ(count("GetLetterRefer"), 1);
}

TEST_F(ReferralHistory, AsksForPagesUntilOneIsShortAndOnlyWhileItIsShown)
{
    const QString operation = "GetLetterRefer";
    signInAndOpen(route);
    // A page of 100 rows counts as full and means that more may follow.
    const QVariantList fullPage(100, QVariantMap{{"RowNumber", 1}, {"ReferText", "<b>متن</b>"}});
    server.answerWith(operation, QVariantMap{{"rows", fullPage}, {"itemCount", 500}});
    tapTab("erjaat_mc");
    EXPECT_EQ(count(operation), 1);
    for (int step = 0; step < 12; ++step)
        scroll(60);
    // Twelve scrolls of 60 notches bring one further request, for index 1 since pages are counted
    // from 0. What that one returned led to no third.
    ASSERT_EQ(count(operation), 2);
    EXPECT_EQ(lastSent(operation, "pageIndex"), 1);

    pressKey(Qt::Key_Escape), pressKey(Qt::Key_Escape);
    open(letter(budget));
    server.cutShort(operation, Times::UntilCleared);
    tapTab("erjaat_mc");
    wait(21'000);
    // Two calls from the first letter, one on opening this one and one repeat after the lost
    // connection. Once another tab shows, the number must stand still.
    EXPECT_EQ(count(operation), 4);
    Hints::hideAll(), tick(30);
    tapTab("view_mc");
    wait(21'000);
    EXPECT_EQ(count(operation), 4);
}

TEST_F(ReferralHistory, ARefusedPageIsToldOnceAndLeavesNoSpinner)
{
    const QString operation = "GetLetterRefer";
    signInAndOpen(route);
    server.fault(operation, Times::UntilCleared, server::Fault::refusal("تاریخچه در دسترس نیست"));
    tapTab("erjaat_mc");
    tick(30);
    EXPECT_TRUE(shows(u"تاریخچه در دسترس نیست"));
    wait(45'000);
    EXPECT_EQ(count(operation), 1);
    // A refusal has to end the loading state as well, or the tab would seem to wait for an answer
    // that is not coming.
    EXPECT_TRUE(findAll<PreLoaderQV>().empty()) << "Nothing is under way";
}

class ReplyNotes : public LetterJourney {
protected:
    void writeNote(const QString& note)
    {
        tap(find("send_mc/box_mc").localToGlobal({600, 8}));
        type(note);
        tap("send_btn");
    }
};

TEST_F(ReplyNotes, ScreensReadAndAddThemAndAFailedSendKeepsTheText)
{
    const QString note = "برنامهٔ تازه برای دستگاه نظارت فرستاده شد";
    signInAndOpen(route, "yaddasht_mc");
    EXPECT_TRUE(shows(u"سپاسگزارم"));
    // The box is still empty, so the button must send nothing.
    tap("send_btn");
    EXPECT_EQ(count("AddLetterResponse"), 0);

    server.stop();
    writeNote(note);
    EXPECT_TRUE(shows(text("no_internet")));
    pressKey(Qt::Key_Escape);
    savePicture("letter-notes");
    server.restart();
    // The note is not typed again: this sends what the failed attempt left in the box. The box is
    // emptied only once the server has taken it.
    tap("send_btn");
    EXPECT_EQ(count("AddLetterResponse"), 1);
    EXPECT_TRUE(shows(u"برنامهٔ تازه برای"));
    EXPECT_EQ(find<Clip>("yaddasht_mc/send_mc").part<TextField>("input_txt").text(), "");

    pressKey(Qt::Key_Escape), pressKey(Qt::Key_Escape);
    open(letter(budget));
    tapTab("yaddasht_mc");
    savePicture("letter-notes-empty");
    EXPECT_TRUE(shows(text("no_yaddasht")));
    EXPECT_FALSE(shows(u"نویسنده"));
}

TEST_F(ReplyNotes, LongListIsDrawnAsItComesIntoView)
{
    signInAndOpen(budget, "yaddasht_mc");
    // Sixty notes are far more than fit in view. The last is unlike the others, so seeing it
    // proves that the scrolling reached the end.
    List notes(60, Record{{"Text", "بدون تاریخ و نویسنده"}});
    notes.back() = Record{{"Text", "آخرین"}, {"CreateDateTime", QDateTime({2024, 3, 20}, {9, 5})}};
    find<MailYaddasht>().setUp2(notes);
    EXPECT_LT(find<MailYaddasht>().part<Clip>("list_mc").numChildren(), 30);
    tick(60);
    // The count of ticks must not move during two seconds of rest, so notes out of view may not be
    // waited for by checking at each tick.
    const qint64 before = Clock::ticksRun();
    wait(2000);
    EXPECT_EQ(Clock::ticksRun() - before, 0) << "Notes not yet in view are waited for at rest";
    for (int step = 0; step < 20; ++step) {
        wheel(stage().visibleArea().center(), -20);
        tick(20);
    }
    EXPECT_TRUE(shows(u"آخرین"));
    // 20 March 2024 is the first day of 1403 in the Persian calendar. Month, day, hour and minute
    // are written without leading zeros.
    EXPECT_TRUE(shows(u"1403/1/1 9:5"));
}

TEST_F(ReplyNotes, ScreensOfAComposedLetterHandOverOnlyANewText)
{
    signIn();
    // Both popups report into this one list, so the last check also proves that the listed note
    // and the empty box handed over nothing.
    QStringList received;
    const auto show = [&] {
        YaddashtManager::showMyYaddashts({"پیش از ارسال هماهنگ شود.", text("new_yaddasht")},
                                         {wholeRun(), [&](const QString& note) { received << note; }});
        tick(30);
    };
    show();
    savePicture("notes-popup");
    // The listed note, which reads like the add button.
    choose(text("new_yaddasht"));
    EXPECT_FALSE(PopMenu1::isOpen() || Hints::isOpen());

    YaddashtManager::showMyYaddashts({}, {wholeRun(), [&](const QString& note) { received << note; }});
    tick(30);
    choose(text("new_yaddasht"));
    EXPECT_TRUE(shows(text("no_yaddasht_entered")));
    pressKey(Qt::Key_Escape);
    // The spaces around the word are part of the check: the text is handed over exactly as typed.
    fill(find<PopField>(), u" تازه ");
    choose(text("new_yaddasht"));
    EXPECT_THAT(received, ElementsAre(" تازه "));
}

TEST_F(ReplyNotes, BatchIsSentAndItsLossReportedEvenOverAnotherMessage)
{
    signIn();
    const OptionalText code = letter(budget)->LetterCode;
    YaddashtManager::sendTheseYaddashts({"یک", "دو"}, code);
    tick(30);
    EXPECT_EQ(letter(budget)->Response->size(), 2u);

    server.stop();
    YaddashtManager::sendTheseYaddashts({"سه"}, code);
    // Opened before any tick has run, so the loss of the batch is found while this message is on
    // screen and must still be told.
    Hints::show("Saved");
    tick(30);
    EXPECT_TRUE(shows(text("no_internet")));
}

} // namespace

} // namespace orvanta::test
