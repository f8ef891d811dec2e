/*
 * Drives the new-letter page as a user would, by taps, keys and pop-ups, and compares the calls
 * recorded by a test server with what was entered. The fixture's helpers fill a letter row by row;
 * the tests then save it, send it, leave it, reopen it or break the connection under it. Part of
 * the state they check lives in static members of NewMailPage (lastMailDetail, OldYaddashts,
 * NewYaddashts, followUpFlag), so a letter can outlive its page and turn up on the next one.
 * Sign-in comes first in each test, and input is followed by ticks where the page must respond
 * before the next step.
 */
#include "base/Constants.h"
#include "content/History.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "journeys/LetterJourney.h"
#include "media/drawPad/DrawPad.h"
#include "media/textPad/TextPad.h"
#include "orvanta/menus/NewMailMenu.h"
#include "orvanta/pages/newMail/NewFileManager.h"
#include "orvanta/pages/newMail/NewMailBody.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "orvanta/pages/newMail/NewMailPage.h"
#include "orvanta/pages/newMail/NewMailPageManager.h"
#include "platform/storage/Files.h"
#include "service/webService/webCallers/DraftRequests.h"
#include "support/Samples.h"

namespace orvanta::test {

namespace {

using server::Times;
using testing::ElementsAre;
using testing::SizeIs;

// Pop-up lists are searched by title, so the two names must match what those lists show.
const QString reza = "رضا کریمی";
const QString maryam = "مریم حسینی";
const QString note = "پیوست‌ها را هم ببینید.";
// Must equal the subject typed in the draft test, because the draft is looked up by it afterwards.
const QString draftSubject = "پیش‌نویس بودجه";
/// A draft of a kind that no editor writes.
const QString strategy = "برنامهٔ راهبردی";

class NewLetter : public LetterJourney {
protected:
    static NewMailPage& view() { return find<NewMailPage>(); }
    static NewMailField& row(const QString& name) { return find<NewMailField>(name); }
    // Dereferences the page's letter, which is null until it has loaded, so call this only after
    // the load has ended.
    static LetterDetailModel& record() { return *view().letter(); }

    /// As the main menu's chooser does: "pen_mc", "text_mc" or "file_mc".
    void startLetter(const QString& kind = "text_mc")
    {
        // A draft that shows in place holds its page until the content tab is back.
        for (int step = 0; step < 2 && pageId() != "mizKar"; ++step)
            openPage("mizKar");
        tap("newMail_mc");
        tap("type_selector_mc/" + kind);
        // A fixed number of ticks, not a wait for the letter: a test that holds a server answer
        // gets control back here while the letter is still loading.
        tick(60);
    }
    void bar(const QString& button) { tap(find<NewMailMenu>().part(button)); }
    void typeSubject(QAnyStringView words)
    {
        // The tap has to come first, as type() names no target and the words go to whatever has
        // the focus.
        tap(*row("mozu_mc").contentMC);
        type(words);
        tick();
    }
    /// As a person chooses from a list, then waits for the pop-up to close.
    void chooseFromList(const QString& title)
    {
        // Qualified because this method hides the inherited one of the same name; without
        // Journey:: it would call itself without end.
        Journey::chooseFromList(title);
        tick(30);
    }
    void addReceiver(const QString& rowName, const QString& button, const QString& name)
    {
        // Row and button are passed apart because one can't be built from the other: runevesht_mc
        // holds addRunevessht_mc, with a doubled s.
        tap(rowName + "/" + button);
        chooseFromList(name);
    }
    // Adds one file through the bar and the second through the attachment list, so both ways in
    // are exercised. The ASSERT inside ends this helper, not the test that called it; the caller
    // notices a failure here by its own checks, such as the two attachments it expects in the sent
    // letter.
    void attachTwoFiles()
    {
        bar("attach_mc");
        choose(text("new_attach"));
        pickPicture("photo.png", "نقشه");
        ASSERT_TRUE(Files::write(Files::inPictures("plan.png"), samplePicture({200, 300}, {Qt::darkRed, Qt::white})));
        tap("attachlist_mc");
        choose(text("new_attach"));
        pickPicture("plan.png", "طرح");
    }
    void writeNote(const QString& words)
    {
        tap("yaddasht_mc");
        fill(find<PopField>(), words);
        choose(text("new_yaddasht"));
        tick(30);
    }
    void drawOnBody()
    {
        tap(find<DrawPad>());
        // Searched for again after the tap, taking the last pad found, which need not be the one
        // that was tapped.
        const DrawPad& pad = *findAll<DrawPad>().back();
        const QPointF middle = pad.localToGlobal({pad.width() / 2, pad.height() / 2});
        // Two strokes that share the point (20, 60) from the middle, which gives one bent line.
        // The offsets are in stage units and reach 160 to either side, so a narrower pad would
        // miss part of the drawing.
        drag(middle + QPointF(160, -40), middle + QPointF(20, 60));
        drag(middle + QPointF(20, 60), middle + QPointF(-160, -20));
        tap("minimizel_screen_mc");
        tick(30);
    }
    // Returns after 30 ticks whether or not the server has answered; with a held SendLetter the
    // call is still under way on return.
    void send()
    {
        bar("send_mc");
        tick(30);
    }

    QVariantMap lastLetter(const QString& operation) const
    {
        // Takes the last recorded call, so the operation must have been called at least once
        // before.
        return server.calls(operation).last().arguments["letter"].toMap();
    }
    // A letter without bodies gives an empty map here, so a comparison with it fails instead of
    // reading past the end of the list.
    static QVariantMap firstBody(const QVariantMap& letter) { return letter["Bodies"].toList().value(0).toMap(); }
};

// Fills in every kind of letter in the same way, sends it, and checks what reached the server;
// then the receiver signs in and opens all three.
TEST_F(NewLetter, ScreensOfThreeKindsOfLetterWhichTheReceiverReads)
{
    signIn();
    const QStringList subjects = {"گزارش هفتگی", "طرح دستی", "عکس بازدید"};
    for (const QString kind : {"text_mc", "pen_mc", "file_mc"}) {
        // The number of letters sent so far picks the subject: 0 for text_mc, 1 for pen_mc, 2 for
        // file_mc. This holds as long as each pass sends exactly once.
        const QString subject = subjects.at(server.calls("SendLetter").size());
        startLetter(kind);
        if (kind == "pen_mc") {
            // The blank template that a new drawing starts on.
            EXPECT_THAT(findAll<DrawPad>(), SizeIs(1));
            savePicture("new-letter-drawn");
        }
        typeSubject(subject);
        if (kind == "text_mc") {
            typeBody(u"با سلام، گزارش پیوست است.");
            savePicture("new-letter-written");
        } else if (kind == "pen_mc") {
            drawOnBody();
            bar("more_mc");
            tick(20);
            savePicture("new-letter-more-drawn");
            tap("doodle_them_mc");
            savePicture("new-letter-change-template");
            // Declining leaves the drawing on its template, so the pass goes on with what was just
            // drawn.
            choose(text("no"));
            tick(30);
        } else {
            savePicture("new-letter-picture-empty");
            choose(text("send_file"));
            pickPicture("site.png", "بازدید");
            savePicture("new-letter-picture");
        }
        addReceiver("girande_mc", "addGirande_mc", reza);
        tap("girande_mc/addReceiverOption_mc");
        tick(20);
        addReceiver("runevesht_mc", "addRunevessht_mc", maryam);
        tap("sender_txt/addSendOption_mc");
        tick(20);
        tap(row("parvande_mc"));
        chooseFromList("بودجه و اعتبارات");
        tap("secret_mc");
        chooseFromList("محرمانه");
        tap("foriat_mc");
        tap("flag_mc");
        attachTwoFiles();
        writeNote(note);
        if (kind == "text_mc")
            savePicture("new-letter-filled");
        send();
        ASSERT_TRUE(shows(text("mail_sent"))) << qPrintable(kind);
        if (kind == "file_mc")
            savePicture("new-letter-sent");
        const QVariantMap sent = lastLetter("SendLetter");
        // 4 and 2 are the ids that belong to the folder and the confidentiality picked by title
        // above; the letter carries ids, not titles.
        EXPECT_EQ(sent["Letter"].toMap()["LetterFolderId"].toInt(), 4);
        EXPECT_EQ(sent["Letter"].toMap()["ConfidentialTypeId"].toInt(), 2);
        EXPECT_TRUE(sent["Letter"].toMap()["IsUrgent"].toBool());
        EXPECT_TRUE(sent["Letter"].toMap()["HasAttachment"].toBool());
        // The follow-up flag travels as an argument beside the letter, not as a field inside it.
        EXPECT_TRUE(server.calls("SendLetter").last().arguments["followup"].toBool());
        EXPECT_THAT(sent["Attachments"].toList(), SizeIs(2));
        // Receivers of both rows end up in this one list: one from girande_mc and one from
        // runevesht_mc make two.
        EXPECT_THAT(sent["FirstReceiver"].toList(), SizeIs(2));
        // A note isn't part of the letter either, but goes out in a call of its own.
        EXPECT_EQ(server.calls("AddLetterResponse").last().arguments["text"], note);
        pressKey(Qt::Key_Escape);
        // Closing the message leads back to the desk page, from which startLetter() begins the
        // next pass.
        EXPECT_EQ(pageId(), "mizKar");
    }
    // The last letter sent is the file_mc one, so the site.png that was picked has gone out as a
    // .jpg.
    EXPECT_EQ(firstBody(lastLetter("SendLetter"))["FileExtension"], ".jpg");

    // The second user is the one who received the letters; each must be found by its subject and
    // show its body.
    signIn("demo2");
    for (const QString& subject : subjects) {
        const Mail received = letter(subject);
        EXPECT_TRUE(received->HasAttachment) << qPrintable(subject);
        open(received);
        waitForBody();
        pressKey(Qt::Key_Escape);
    }
}

// Covers the typed body's byte format and the two refusals made before any call: an empty subject,
// which stops sending but not saving, and an overlong body, which stops both.
TEST_F(NewLetter, TypedBodyIsSentByteForByteATooLongOneIsKeptAndOnlySendingNeedsASubject)
{
    signIn();
    startLetter();
    EXPECT_EQ(record().Letter->Subject, "");
    typeBody(u"سلام");
    pressKey(Qt::Key_Return);
    type(u"ab");
    tick();
    send();
    EXPECT_TRUE(shows(text("subject_cant_be_null")));
    // The refusal comes from the page itself, so nothing may have reached the server.
    EXPECT_EQ(count("SendLetter"), 0);
    pressKey(Qt::Key_Escape);

    bar("save_mc");
    ASSERT_TRUE(shows(text("mail_saved")));
    // The body is UTF-8 behind a two-byte length, high byte first. Here four Persian letters take
    // 8 bytes, the line break 1 and "ab" 2, which makes 11, or 00 0b. Other tests drop this prefix
    // with mid(2) before they compare text.
    EXPECT_EQ(firstBody(lastLetter("SaveLetter"))["FileImage"].toByteArray().toHex(' '),
              "00 0b d8 b3 d9 84 d8 a7 d9 85 0a 61 62");
    EXPECT_EQ(firstBody(lastLetter("SaveLetter"))["FileExtension"], ".txt");
    pressKey(Qt::Key_Escape);

    // Two bytes a letter: more than a body holds.
    startLetter();
    // A subject is needed here, or sending would be refused for its absence before the length of
    // the body came up.
    typeSubject(u"بلند");
    const QString tooLong(40'000, u'س');
    // Set directly, as typing 40,000 keys would be slow. The text takes 80,000 bytes, while a
    // two-byte length can express 65,535 at most.
    find<TextPad>().setText(tooLong);
    tick();
    for (const QString button : {"save_mc", "send_mc"}) {
        bar(button);
        EXPECT_TRUE(shows(text("letter_text_too_long")));
        pressKey(Qt::Key_Escape);
    }
    // The one save counted is that of the short letter above; the long one was stopped both times
    // without a call, and its text is still whole in the pad.
    EXPECT_EQ(count("SaveLetter"), 1);
    EXPECT_EQ(count("SendLetter"), 0);
    EXPECT_EQ(find<TextPad>().text(), tooLong);
}

// Follows one draft through save, reopening in place, a second save and a send, and checks that
// its code stays the same throughout.
TEST_F(NewLetter, ScreensOfADraftFoundUnderDraftsReopenedWithItsBodyAndThenSavedAgainOrSent)
{
    signIn();
    startLetter();
    typeSubject(u"پیش‌نویس بودجه");
    typeBody(u"متن اول");
    writeNote(note);
    bar("save_mc");
    pressKey(Qt::Key_Escape);

    const Mail draft = letter<GetDraftInboxByFolderReq>(draftSubject);
    open(draft);
    ASSERT_EQ(find<OpenedMail>().mode, OpenedMail::Mode::Draft);
    // The detail arrives some time after the draft is opened. It is held in a static member, so
    // the condition needs no page and captures nothing.
    waitUntil([] { return NewMailPage::lastMailDetail != nullptr; });
    EXPECT_EQ(row("mozu_mc").text(), "پیش‌نویس بودجه");
    // Notes that came with a loaded draft are kept as old ones, apart from those written in this
    // session.
    EXPECT_THAT(NewMailPage::OldYaddashts, ElementsAre(note));
    EXPECT_EQ(find<TextPad>().text(), "متن اول");
    savePicture("new-letter-draft-in-place");

    // The new-letter page shows the draft that was opened last, and saves it in its place.
    startLetter();
    EXPECT_EQ(row("mozu_mc").text(), "پیش‌نویس بودجه");
    typeBody(u" و دوم");
    bar("save_mc");
    pressKey(Qt::Key_Escape);
    // The same code means that the second save replaced the stored draft instead of adding
    // another.
    EXPECT_EQ(lastLetter("SaveLetter")["Letter"].toMap()["LetterCode"], draft->LetterCode);
    // Still one call after two saves: the note loaded with the draft isn't sent again.
    EXPECT_EQ(count("AddLetterResponse"), 1);

    open(letter<GetDraftInboxByFolderReq>(draftSubject));
    waitUntil([] { return NewMailPage::lastMailDetail != nullptr; });
    // The words typed on the second visit were added after the loaded body, and the stored result
    // is the two joined.
    EXPECT_EQ(find<TextPad>().text(), "متن اول و دوم");
    startLetter();
    addReceiver("girande_mc", "addGirande_mc", reza);
    send();
    ASSERT_TRUE(shows(text("mail_sent")));
    EXPECT_EQ(lastLetter("SendLetter")["Letter"].toMap()["LetterCode"], draft->LetterCode);
}

// A draft whose kind has no editor must go back to the server unchanged if only looked at. The
// page may show another kind meanwhile, but the saved kind follows the body, not the page.
TEST_F(NewLetter, ADraftOfAnotherKindIsSavedWithItsOwnBodyAndKindUntilItsBodyIsEdited)
{
    signIn();
    const Mail draft = letter<GetDraftInboxByFolderReq>(strategy);
    // Loads the stored draft by a request of its own, beside the page, to have the original bytes
    // for comparison.
    const auto stored = make<GetLetterDetailReq>();
    stored->load(draft->LetterCode);
    waitUntil([&] { return stored->data != nullptr; });
    // Copied out now, so that later loads and saves can't touch the bytes compared below.
    const QByteArray original = *stored->data->Bodies.front()->FileImage;

    open(draft);
    waitUntil([] { return NewMailPage::lastMailDetail != nullptr; });
    // The kind last chosen, as no editor writes this kind.
    EXPECT_TRUE(view().marks(Constants::LetterDraftTypeKinds_WebEditor));
    startLetter("pen_mc");
    EXPECT_TRUE(view().isPen());
    bar("save_mc");
    pressKey(Qt::Key_Escape);
    QVariantMap saved = lastLetter("SaveLetter");
    // The page is in pen mode at this point, yet kind, extension and bytes are the draft's own,
    // because nothing was drawn or typed.
    EXPECT_EQ(saved["Letter"].toMap()["LetterDraftTypeKind"], "Word");
    EXPECT_EQ(firstBody(saved)["FileExtension"], ".rtf");
    EXPECT_EQ(firstBody(saved)["FileImage"].toByteArray(), original);

    open(letter<GetDraftInboxByFolderReq>(strategy));
    waitUntil([] { return NewMailPage::lastMailDetail != nullptr; });
    startLetter("text_mc");
    // One edit is enough to turn the draft into an ordinary typed letter, with kind and extension
    // changing together.
    typeBody(u"برنامه");
    bar("save_mc");
    saved = lastLetter("SaveLetter");
    EXPECT_EQ(saved["Letter"].toMap()["LetterDraftTypeKind"], "WebEditor");
    EXPECT_EQ(firstBody(saved)["FileExtension"], ".txt");
}

TEST_F(NewLetter, SubjectAndBodySurviveLeavingAResizeAndAFailedSendAfterWhichSendCallsOnce)
{
    signIn();
    startLetter();
    typeSubject(u"درخواست خرید");
    typeBody(u"دو دستگاه چاپگر");
    addReceiver("girande_mc", "addGirande_mc", reza);
    // Looks up the row and the pad anew on each call, since leaving the page or resizing the
    // window may have replaced them.
    const auto showsTheLetter = [&] {
        return row("mozu_mc").text() == "درخواست خرید" && find<TextPad>().text() == "دو دستگاه چاپگر" && shows(reza);
    };

    openPage("mizKar");
    startLetter();
    // Starting a letter again brings back the unfinished one, not an empty page.
    EXPECT_TRUE(showsTheLetter());
    resize(1280, 800);
    tick(60);
    EXPECT_TRUE(showsTheLetter());

    // The refusal applies to one call only, so that the next send can get through.
    server.fault("SendLetter", Times::Once, server::Fault::refusal("دبیرخانه بسته است"));
    send();
    EXPECT_TRUE(shows(u"دبیرخانه بسته است")) << "A refusal in the server's words, not a lost connection";
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(showsTheLetter());

    // The wait covers the bar; nor does anything else start a second call while the first is under way.
    server.hold("SendLetter");
    send();
    EXPECT_TRUE(Hints::isOpen());
    // Called directly, as a tap couldn't reach the covered bar. Both calls must be dropped while
    // the held one is open.
    view().saveAndSendLetter();
    view().saveMyLetter();
    wait(5'000);
    server.release();
    tick(30);
    // The refused send and the held one make two; a third would mean that the direct call went out
    // as well.
    EXPECT_EQ(count("SendLetter"), 2);
    EXPECT_EQ(count("SaveLetter"), 0);
    EXPECT_TRUE(shows(text("mail_sent")));
    EXPECT_EQ(firstBody(lastLetter("SendLetter"))["FileImage"].toByteArray().mid(2), "دو دستگاه چاپگر");
}

// Takes a typed body through three setbacks in turn: a stopped server, an answer cut off midway,
// and a page built anew. After each of them the pad must still hold every word.
TEST_F(NewLetter, ABodyTypedBeforeALostConnectionIsKeptWholeThroughARebuiltPageAndSavedLater)
{
    const QString words = "با سلام گزارش هفتگی پیوست است و نتیجه را اعلام کنید";
    const auto savedBody = [&] { return firstBody(lastLetter("SaveLetter"))["FileImage"].toByteArray().mid(2); };
    signIn();
    startLetter();
    typeSubject(u"قطع ارتباط");
    typeBody(u"");
    for (const QString& word : words.split(' ')) {
        // Each word is followed by a space and a tick, so the body grows in steps and ends in a
        // space. Saved bytes are therefore compared with words + ' ', while the pad's text is
        // trimmed first.
        type(word + ' ');
        tick();
    }
    server.stop();
    bar("save_mc");
    wait(10'000);
    EXPECT_TRUE(Hints::isOpen());
    pressKey(Qt::Key_Escape);
    tick(30);
    EXPECT_EQ(find<TextPad>().text().trimmed(), words);

    // The connection is lost half-way through the answer, so that nobody knows whether the draft was saved.
    ASSERT_TRUE(server.restart());
    server.cutShort("SaveLetter");
    bar("save_mc");
    wait(10'000);
    // The request did arrive, so its body can be read from the record although the page got no
    // usable answer.
    EXPECT_EQ(savedBody(), (words + ' ').toUtf8());
    pressKey(Qt::Key_Escape);
    tick(30);

    // Asks the page manager for the page that is already showing, which makes it build that page
    // again.
    find<Clip>("page_manager_css").dispatch(AppEventContent(LinkData("newMail", 2), false, true));
    tick(60);
    EXPECT_EQ(find<TextPad>().text().trimmed(), words);
    bar("save_mc");
    wait(5'000);
    EXPECT_TRUE(shows(text("mail_saved")));
    EXPECT_EQ(savedBody(), (words + ' ').toUtf8());
}

// Two cases of commands arriving at a bad moment: before the letter is there, when they must do
// nothing, and after the page was rebuilt, when they must act once.
TEST_F(NewLetter, ACommandWhileTheLetterLoadsIsIgnoredAndARebuiltPageActsOnce)
{
    signIn();
    // With this answer held back, a new letter stays in its loading state until release().
    server.hold("GetLetterSenderContact");
    startLetter();
    for (const QString button : {"save_mc", "send_mc", "attach_mc"})
        bar(button);
    tick(30);
    EXPECT_EQ(count("SaveLetter") + count("SendLetter"), 0);
    EXPECT_FALSE(PopMenu1::isOpen());
    // Nothing is known of the letter's kind yet.
    bar("more_mc");
    tick(20);
    // The template item depends on a drawn letter, so it must be absent while the kind is unknown;
    // the signing item is there regardless.
    EXPECT_TRUE(has("fast_sign_mc") && !has("doodle_them_mc"));
    tap("fast_sign_mc");
    server.release();
    tick(30);

    typeSubject(u"یک بار");
    // The shell makes the page again, under the same bar, while something still holds the page it leaves.
    const std::shared_ptr<NewMailPageManager> left = share(&find<NewMailPageManager>());
    find<Clip>("page_manager_css").dispatch(AppEventContent(LinkData("newMail", 2), false, true));
    tick(60);
    // Because the old manager is still held, its memory can't have been reused, so different
    // addresses prove that a new one was made.
    ASSERT_NE(&find<NewMailPageManager>(), left.get());
    addReceiver("girande_mc", "addGirande_mc", reza);
    send();
    // The old manager is alive at this point; if it still listened to the bar, the one tap would
    // have sent the letter twice.
    EXPECT_EQ(count("SendLetter"), 1);
}

// Refresh asks first only when there is work to lose. The loop takes each sort of work alone, so
// that one sort going unnoticed can't be covered up by another.
TEST_F(NewLetter, TheBarsRefreshDiscardsTheLetterAndAnotherUserStartsAfresh)
{
    signIn();
    startLetter();
    // With nothing to lose, at once.
    const NewMailPage::Letter untouched = view().letter();
    bar("refresh_mc");
    tick(30);
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_NE(view().letter(), untouched) << "a new letter was started";

    // Each of these is work that starting again would lose.
    const std::vector<std::pair<const char*, std::function<void()>>> works{
        {"subject", [&] { typeSubject(u"نیمه‌کاره"); }},
        {"body", [&] { typeBody(u"متن نامه"); }},
        {"note", [&] { writeNote(note); }},
        {"follow-up", [&] { tap("flag_mc"); }},
    };
    // Every pass ends with a yes, so the next begins on an empty letter and its question is due to
    // its own work alone.
    for (const auto& [name, work] : works) {
        SCOPED_TRACE(name);
        work();
        bar("refresh_mc");
        tick(30);
        ASSERT_TRUE(shows(text("are_you_sure_to_discard_letter")));
        // Compares pointers, not characters. This works because on the first pass name refers to
        // that very element of the vector.
        if (name == works.front().first)
            savePicture("new-letter-refresh-question");
        choose(text("no"));
        tick(30);
        EXPECT_TRUE(view().hasUnsavedWork()) << "no keeps the letter";
        bar("refresh_mc");
        choose(text("yes"));
        tick(30);
        EXPECT_EQ(row("mozu_mc").text(), "");
        // Notes and follow-up flag are static, so a new letter doesn't clear them by itself; they
        // have to be reset along with it.
        EXPECT_TRUE(NewMailPage::NewYaddashts.isEmpty());
        EXPECT_FALSE(NewMailPage::followUpFlag);
        EXPECT_FALSE(view().hasUnsavedWork());
    }

    typeSubject(u"برای کاربر بعدی نیست");
    tap("flag_mc");
    signIn("demo");
    startLetter();
    // Signing in again isn't enough to drop the letter: demo still finds it, while demo2 must see
    // neither its subject nor its flag.
    EXPECT_EQ(row("mozu_mc").text(), "برای کاربر بعدی نیست");
    signIn("demo2");
    startLetter();
    EXPECT_EQ(row("mozu_mc").text(), "");
    EXPECT_FALSE(NewMailPage::followUpFlag);
}

// As the opened letter would hand a draft over with Constants::openDraftInNewPage on; the switch is off.
TEST_F(NewLetter, ADraftHandedToThePageIsLoadedOnItsFirstVisitOnly)
{
    signIn();
    const Mail draft = letter<GetDraftInboxByFolderReq>(strategy);
    const SharedLink link = NewFileManager::openDraftMainOnNewPage(draft);
    EXPECT_EQ(link->id, "newMail");
    EXPECT_EQ(link->level, -1);
    // Clears the record, so that the count below covers the visit to the page and not the lookup
    // of the draft.
    server.forgetCalls();
    openPage("newMail");
    waitUntil([] { return NewMailPage::lastMailDetail != nullptr; });
    EXPECT_EQ(row("mozu_mc").text(), *draft->Subject);
    EXPECT_EQ(count("GetLetterDetail"), 1);
    EXPECT_EQ(view().mailModel(), draft);

    openPage("mizKar");
    server.forgetCalls();
    openPage("newMail");
    tick(30);
    EXPECT_EQ(row("mozu_mc").text(), *draft->Subject) << "the kept letter, which is the draft";
    // No second load: the handover was used up by the first visit, and the page now shows the
    // letter it kept.
    EXPECT_EQ(count("GetLetterDetail"), 0);
    bar("refresh_mc");
    tick(30);
    // A loaded but unedited draft is nothing to lose, so refresh asks no question, and it gives an
    // empty letter instead of loading the draft again.
    EXPECT_EQ(row("mozu_mc").text(), "");
}

// Hands the same draft over in four variants, with notes, without, with a failing request for
// them, and as a sent-box row, and checks which requests each one causes.
TEST_F(NewLetter, ADraftTakesTheNotesOfItsRowOrAsksForThemAndIsLoadedUnderItsParentCode)
{
    const QString training = "اعلام دوره‌های آموزشی مورد نیاز";
    const QString serverNote = "پیش از ارسال با آقای محمدی هماهنگ شود.";
    signIn();
    const Mail listed = letter<GetDraftInboxByFolderReq>(training);
    // Leaves the page before handing the draft over, so that opening it afterwards is a fresh
    // visit. The condition checks that a page exists before it asks the view for its letter.
    const auto edit = [&](const Mail& draft) {
        openPage("mizKar");
        server.forgetCalls();
        NewFileManager::openDraftMainOnNewPage(draft);
        openPage("newMail");
        waitUntil([] { return !findAll<NewMailPage>().empty() && view().letter() != nullptr; });
    };

    // The variants are made on copies, which leaves the listed row as the server gave it.
    const auto withNotes = std::make_shared<InboxModel>(*listed);
    withNotes->Response = List{Value(Record{{"Text", Value(note)}})};
    edit(withNotes);
    EXPECT_THAT(NewMailPage::OldYaddashts, ElementsAre(note));
    // The row brought its notes along, so there was no reason to ask for them.
    EXPECT_EQ(count("GetInboxModel"), 0);
    EXPECT_EQ(find<Clip>("yaddasht_mc").currentFrame(), 2) << "the notes marker counts earlier notes";

    const auto bare = std::make_shared<InboxModel>(*listed);
    bare->Response.reset();
    edit(bare);
    // A row whose notes are unset, as opposed to present, causes one request for them.
    EXPECT_EQ(count("GetInboxModel"), 1);
    EXPECT_THAT(NewMailPage::OldYaddashts, ElementsAre(serverNote));
    EXPECT_EQ(record().Letter->LetterTemplateId, Value(-4)) << "a letter without a template";
    EXPECT_EQ(row("mozu_mc").text(), training);

    // Without the notes the draft must still open. The notes of the previous variant were in the
    // static list, and they must not show up under this letter.
    server.fault("GetInboxModel");
    edit(bare);
    EXPECT_TRUE(NewMailPage::OldYaddashts.isEmpty()) << "whatever notes the view held before";
    EXPECT_EQ(row("mozu_mc").text(), training);

    const auto fromSentBox = std::make_shared<InboxModel>(*withNotes);
    fromSentBox->isLoadedFromSentBox = true;
    fromSentBox->LetterCodeParent = listed->LetterCode;
    // A code made up for this row: if the page loaded by it instead of by the parent's, the
    // argument checked below would differ.
    fromSentBox->LetterCode = "refer-of-" + *listed->LetterCode;
    edit(fromSentBox);
    EXPECT_EQ(server.calls("GetLetterDetail").last().arguments["letterCode"], *listed->LetterCode);
    EXPECT_EQ(row("mozu_mc").text(), training);
}

// Calling the change of kind without a kind means a typed letter, not "leave it as it is". It is
// done while the page is closed, so it must reach both the remembered kind and the kept letter.
TEST_F(NewLetter, AKindLeftUnnamedIsTypedAndTheKeptLetterTakesIt)
{
    signIn();
    startLetter("pen_mc");
    ASSERT_TRUE(view().isPen());
    openPage("mizKar");
    NewMailPageManager::changeNewMailPageType();
    EXPECT_EQ(NewMailPage::rememberedKind(), Constants::LetterDraftTypeKinds_WebEditor);
    ASSERT_TRUE(NewMailPage::lastMailDetail);
    EXPECT_EQ(NewMailPage::lastMailDetail->Letter->LetterDraftTypeKind.toText(),
              Constants::LetterDraftTypeKinds_WebEditor);

    // Sets another kind first, so that the call without one has something to change back.
    NewMailPage::changeLetterType(Constants::LetterDraftTypeKinds_FileEditor);
    NewMailPage::changeLetterType();
    openPage("newMail");
    tick(30);
    EXPECT_TRUE(view().marks(Constants::LetterDraftTypeKinds_WebEditor));
    EXPECT_FALSE(view().isPen());
    EXPECT_THAT(findAll<TextPad>(), SizeIs(1));
}

// Answers the same question with no and then with yes, on one letter.
TEST_F(NewLetter, TheTemplateOfADrawnLetterChangesOnlyAfterAYes)
{
    signIn();
    startLetter("pen_mc");
    for (const QString answer : {"no", "yes"}) {
        bar("more_mc");
        tick(20);
        tap("doodle_them_mc");
        EXPECT_TRUE(shows(text("are_you_sure_to_change_doodle_type")));
        choose(text(answer));
        tick(30);
    }
    // Counted after both answers: one request means that the no asked for no templates.
    EXPECT_EQ(count("GetLetterTemplate"), 1);
    chooseFromList("یادداشت خط‌دار");
    EXPECT_EQ(record().Letter->LetterTemplateId, Value(2));
    // The new template's pad took the place of the old one; two pads here would mean it was added
    // beside it.
    EXPECT_THAT(findAll<DrawPad>(), SizeIs(1));
}

// The rest of a save, its notes, its message and the clearing of the kept letter, must not depend
// on the page still being there.
TEST_F(NewLetter, ASaveThatEndsAfterThePageIsLeftStillSendsItsNotesAndForgetsTheLetter)
{
    signIn();
    startLetter();
    typeSubject(u"دیر ذخیره شد");
    writeNote(note);
    server.hold("SaveLetter");
    bar("save_mc");
    // Leaves while the answer is held back, so everything after release() happens without the
    // page.
    openPage("mizKar");
    server.release();
    tick(30);
    EXPECT_EQ(server.calls("AddLetterResponse").last().arguments["text"], note);
    EXPECT_TRUE(shows(text("mail_saved")));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(pageId(), "mizKar");
    startLetter();
    // If the saved letter hadn't been forgotten, starting again would bring it back with its
    // subject.
    EXPECT_EQ(row("mozu_mc").text(), "");
}

// Walks through the page's states for pictures and checks along the way what they can't show: the
// model's values, the alignment of the columns, duplicate receivers and the buttons for removing
// them.
TEST_F(NewLetter, Screens)
{
    signIn();
    server.hold("GetLetterSenderContact");
    startLetter();
    savePicture("new-letter-loading");
    server.release();
    tick(30);
    savePicture("new-letter");

    tap("mozu_mc/drop_mc");
    savePicture("new-letter-reserved-subjects");
    chooseFromList("دعوت به جلسه");
    EXPECT_EQ(record().Letter->Subject, "دعوت به جلسه");

    addReceiver("girande_mc", "addGirande_mc", reza);
    addReceiver("girande_mc", "addGirande_mc", maryam);
    tap("girande_mc/addReceiverOption_mc");
    tap("sender_txt/addSendOption_mc");
    tick(30);
    addReceiver("runevesht_mc", "addRunevessht_mc", reza);
    addReceiver("runevesht_mc", "addRunevessht_mc", reza);
    EXPECT_EQ(row("girande_mc").text(), reza + "\n" + maryam);
    // The same receiver was added to this row twice and appears once.
    EXPECT_EQ(row("runevesht_mc").text(), reza);
    EXPECT_FALSE(has("runeveshtPenhan_mc/minRuneveshtPenhan_mc"));
    tap("secret_mc");
    savePicture("new-letter-confidentiality");
    chooseFromList("محرمانه");
    savePicture("new-letter-all-rows");
    // One column of titles, each ending where the others end, and one of texts, each starting where the others start.
    const LetterModel& letter = *record().Letter;
    // Right edges are rounded and put in a set, where equal ones fall together; a size of 1 means
    // that all of them line up.
    std::set<int> titleEnds;
    for (const char* key :
         {"mozu", "girande", "runevesht", "runevesht_penhan", "ferestande", "emza", "dabirkhane_title", "parvande_"})
        titleEnds.insert(qRound(areaOf(text(key)).right()));
    EXPECT_THAT(titleEnds, SizeIs(1));
    std::set<int> textStarts;
    for (const OptionalText& value : {letter.Subject, letter.ContactNameSender, letter.EmployeePositionSignerName,
                                      letter.SecretariatToSecretariatFormatName, letter.LetterFolderName})
        textStarts.insert(qRound(areaOf(value.value()).right()));
    EXPECT_THAT(textStarts, SizeIs(1));
    // Dragged by the empty end of the strip, which the body's pad never covers.
    const auto dragStrip = [this](double by) {
        const QRectF strip = find("r_buttons_mc").stageBounds();
        const QPointF from(strip.left() + 40, strip.center().y());
        drag(from, from + QPointF(0, by));
        tick(60);
    };
    dragStrip(-800);
    savePicture("new-letter-end");
    // Drags the strip back by the same distance, so that the rows are within reach for the taps
    // that follow.
    dragStrip(+800);

    tap("runevesht_mc/minRunevesht_mc");
    savePicture("new-letter-remove-receiver");
    choose(reza);
    tick(30);
    EXPECT_EQ(row("runevesht_mc").text(), "");
    EXPECT_FALSE(has("runevesht_mc/minRunevesht_mc"));
    // The name just removed also stands in the girande_mc row. Two receivers left means that it
    // was taken out of the one row and kept in the other.
    EXPECT_THAT(record().FirstReceiver, SizeIs(2));

    bar("more_mc");
    tick(20);
    savePicture("new-letter-more");
    tap("fast_sign_mc");
    tick(20);
    bar("save_mc");
    tick(30);
    EXPECT_TRUE(shows(text("mail_saved")));
    savePicture("new-letter-saved");
}

} // namespace

} // namespace orvanta::test
