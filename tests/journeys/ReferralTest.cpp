/*
 * Drives the referral page and the fast referral through the window, against a server that can
 * refuse, withhold or cut short its answers, and compares what the page shows with what was sent.
 * A test opens the page from a letter, gives receivers and settings to one or more groups, and
 * sends them. The page's state lies in the static list ErjaManager::refers, where a fake record
 * leads its group's receivers. The server's recorded calls tell a repeated request from one that
 * was given up or refused.
 */
#include "ReferralJourney.h"
#include "base/Constants.h"
#include "base/Obj.h"
#include "content/History.h"
#include "controls/Hints.h"
#include "controls/displayPages/DynamicLinks.h"
#include "media/drawPad/DrawPad.h"
#include "media/textPad/TextPad.h"
#include "orvanta/pages/erja/erjaFullPageElements/ErjaDynamicItem.h"
#include "orvanta/pages/erja/erjaFullPageElements/ReceiverListItem.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferOptionMenu.h"
#include "platform/display/Bitmap.h"
#include "service/webService/types/InboxModel.h"
#include "service/webServiceManager/WebManager.h"

#include <QWidget>

namespace orvanta::test {
namespace {

using server::Times;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const QString referralPage = "erja_full_screen_page";
const QString contacts = "GetReferReceiverContact";
const QString fastRefer = "SendEmployeePositionFastRefers";
const QString note = "لطفاً تا پایان هفته بررسی شود.";

class Referral : public ReferralJourney {
protected:
    /// `x` counts from the row's left edge.
    void tapUnderRow(int index, double x)
    {
        // The swipe must come first, as it uncovers what lies beneath the row. The offset is then
        // turned into a stage position: 220 meets the referral button and 360 the row's menu.
        swipe(row(index), 300);
        tapAt(row(index), row(index).localToGlobal({x, 0}).x());
    }
    void referRow(int index) { tapUnderRow(index, 220); }
    void chooseFromRowMenu(int index, const QString& entry)
    {
        tapUnderRow(index, 360);
        chooseFromList(entry);
    }
    void startReferral()
    {
        openInTray();
        referRow(0);
    }

    /// From the top of the page.
    static ErjaDynamicItem& group(int index = 0) { return *findAll<ErjaDynamicItem>().at(std::size_t(index)); }
    // The page puts the newest group on top while refers keeps it last, so leader() and group()
    // speak of the same group just as long as there is one. With two groups, leader() is the
    // record of the lower.
    static LetterReceiverModel& leader() { return *ErjaManager::refers.front(); }
    static QString option(const QString& line)
    {
        return group().part<RefferField>("more_mc/more_menu_mc/container_mc/" + line).text();
    }
    void tapOption(const QString& line) { tap(group().part("more_mc/more_menu_mc/container_mc/" + line)); }
    void addReceiver(const QString& name)
    {
        tap(group().part("add_user_mc"));
        chooseFromList(name);
    }
    void switchNoteKind() { tap(group().part("input_type_mc")); }
    void typeNote(const QString& words)
    {
        const QRectF pad = find<TextPad>().stageBounds();
        tap(pad.center().x(), pad.top() + 130);
        type(words);
    }
    // The drawing pad must be open already. The button confirms the drawing and returns to the
    // page.
    void finishDrawing()
    {
        scribbleOn(find<DrawPad>());
        tap("minimizel_screen_mc");
    }
    void send(const QString& button = "send_mc") { tap("bottmoMenu_mc/" + button); }
    void closeMessage(const QString& key)
    {
        // The key is pressed even when the check fails. With no message open it reaches the page
        // beneath, which steps back, so later failures may stem from this one.
        EXPECT_TRUE(shows(text(key))) << qPrintable(key);
        pressKey(Qt::Key_Escape);
    }
    bool showsEditor()
    {
        // The note's editor is a real widget and not part of the drawn page, so it is sought among
        // the window's children; one that is hidden does not count.
        const auto editors = window().findChildren<QWidget*>();
        return std::ranges::any_of(editors,
                                   [](QWidget* view) { return view->inherits("QTextEdit") && view->isVisible(); });
    }
};

TEST_F(Referral, ScreensOfTwoGroupsThatGoInOneCallEachWithItsOwnSettings)
{
    openInTray();
    WebManager::data_folders_kartabl->load(Constants::folder_Kartabl);
    const SharedMail letter = row(2).mail();
    referRow(2);
    ASSERT_EQ(pageId(), referralPage);
    savePicture("referral-empty");

    tap(group().part("receivers_mc"));
    savePicture("referral-contacts");
    chooseFromList(reza);
    addReceiver(narges);
    tapOption("sendType_mc");
    savePicture("referral-urgency");
    choose(u"فوری");
    tapOption("refferType_mc");
    choose(u"جهت بررسی");
    tapOption("date_mc");
    savePicture("referral-date");
    const QDateTime day = tapLastDay();
    savePicture("referral-clock");
    // The clock is confirmed untouched, so the deadline stays at the start of the chosen day, as
    // the sent AnswerDate shows below.
    tap("ok_mc");
    EXPECT_EQ(option("date_mc"), Constants::dateToShamsiString(day));
    switchNoteKind();
    wheel({512, 400}, -3);
    typeNote(note);
    savePicture("referral-typed");

    tap("bottmoMenu_mc/add_mc");
    // The added group is now the top one and starts with the ordinary urgency: the first group's
    // choice does not pass to it.
    EXPECT_EQ(option("sendType_mc"), "عادی");
    addReceiver(maryam);
    tapOption("copy_type_mc");
    choose(u"رونوشت");
    tapOption("confidetial_mc");
    EXPECT_EQ(option("confidetial_mc"), text("is_confidetial"));
    switchNoteKind();
    tap(group().part("drawing_mc"));
    finishDrawing();
    savePicture("referral-drawn");
    // The ink shows whole above the note's buttons, with no hint beneath it.
    EXPECT_FALSE(has("pen_hint_mc"));
    const Bitmap* ink = Obj::findThisClass<Bitmap>(&group().part<Clip>("drawing_mc"), true);
    ASSERT_TRUE(ink);
    EXPECT_LE(ink->stageBounds().bottom(), group().part("input_type_mc").stageBounds().top());
    // Folding hides the options without clearing them: the copy type and the confidentiality
    // chosen above must still be sent.
    tap(group().part("more_mc/more_mc"));
    savePicture("referral-folded");
    send();

    ASSERT_THAT(server.calls("SendLetterRefer"), SizeIs(1));
    EXPECT_EQ(lastReferral()["letterCodes"].toStringList(), QStringList{*letter->LetterCode});
    EXPECT_TRUE(lastReferral()["stayInInbox"].toBool());
    EXPECT_FALSE(lastReferral()["followup"].toBool());
    const QList<QVariantMap> records = sent();
    ASSERT_THAT(records, SizeIs(3));
    // The records come in the order in which the groups were made, so the first two belong to the
    // first group and the third to the second. The groups' fake leaders are not among them.
    for (const QVariantMap& typed : records.first(2)) {
        EXPECT_EQ(typed["CopyTypeKind"].toString(), "Original");
        EXPECT_FALSE(typed["IsConfidential"].toBool());
        EXPECT_EQ(typed["LetterReferSendTypeId"].toInt(), 1);
        EXPECT_EQ(typed["LetterReferTypeId"].toInt(), 3);
        EXPECT_EQ(typed["AnswerDate"].toDateTime(), day);
        EXPECT_EQ(typed["PenTypeKind"].toString(), "None");
        EXPECT_EQ(typed["ReferText"].toString(), note);
    }
    const QVariantMap& drawn = records[2];
    EXPECT_EQ(drawn["Code"].toString(), "P301");
    EXPECT_EQ(drawn["CopyTypeKind"].toString(), "Copy");
    EXPECT_TRUE(drawn["IsConfidential"].toBool());
    EXPECT_EQ(drawn["LetterReferSendTypeId"].toInt(), 0);
    EXPECT_TRUE(drawn["AnswerDate"].isNull());
    EXPECT_EQ(drawn["PenTypeKind"].toString(), "SlPen");
    // Bytes that are no JPEG would give a null image of width 0 and fail here.
    EXPECT_GT(QImage::fromData(drawn["PenReferContent"].toByteArray(), "JPEG").width(), 300);
    savePicture("referral-sent");
    closeMessage("refer_success");
    EXPECT_EQ(pageId(), "kartabl");

    // The receiver's side: after signing out, a second user finds the letter at the top of the
    // tray and the note among its referrals.
    openPage("exit");
    openInTray("demo2");
    EXPECT_EQ(row(0).mail()->Subject, letter->Subject);
    tap(row(0));
    tap("erjaat_mc");
    EXPECT_TRUE(shows(note));
}

TEST_F(Referral, EachReferralStepsBackOnePageAndAMovedLetterLeavesTheList)
{
    openInTray();
    const int depth = History::length();
    const OptionalText first = row(0).mail()->LetterCode;
    // The order matters. send_mc leaves the letter in the tray, so the second round can start from
    // the same row; send_move_mc takes it out and has to come last.
    for (const QString button : {"send_mc", "send_move_mc"}) {
        ASSERT_EQ(row(0).mail()->LetterCode, first);
        referRow(0);
        send(button);
        closeMessage("select_atlist_one_receiver");
        addReceiver(narges);
        send(button);
        closeMessage("refer_success");
        EXPECT_EQ(pageId(), "kartabl");
        EXPECT_EQ(History::length(), depth);
    }
    // Of the four presses, the two without a receiver were stopped on the page and sent nothing.
    EXPECT_THAT(server.calls("SendLetterRefer"), SizeIs(2));
    EXPECT_NE(row(0).mail()->LetterCode, first);
}

TEST_F(Referral, ASentLetterIsReferredUnderItsParentCode)
{
    signIn();
    openFolder("ersalshodeHa");
    // Dereferenced unchecked, so the first letter of this folder must have a parent code in the
    // sample data.
    const QString parent = *row(0).mail()->LetterCodeParent;
    referRow(0);
    addReceiver(narges);
    send();
    EXPECT_EQ(lastReferral()["letterCodes"].toStringList(), QStringList{parent});
}

TEST_F(Referral, WithTheServerDownThePageAndItsNoteStay)
{
    startReferral();
    addReceiver(narges);
    switchNoteKind();
    typeNote(note);
    server.stop();
    send();
    // The editor gives way while the message is open and comes back, text included, once it is
    // closed.
    EXPECT_FALSE(showsEditor());
    closeMessage("no_internet");
    EXPECT_EQ(pageId(), referralPage);
    EXPECT_TRUE(showsEditor());
    EXPECT_EQ(find<TextPad>().text(), note);

    server.restart();
    send();
    EXPECT_EQ(sent().at(0)["ReferText"].toString(), note);
}

TEST_F(Referral, AReferralLeftUnsentIsTakenUpWithItsNoteAfterTheBackKeyOrASignOut)
{
    startReferral();
    addReceiver(narges);
    switchNoteKind();
    typeNote(note);
    pressKey(Qt::Key_Escape);
    ASSERT_NE(pageId(), referralPage);
    referRow(0);
    EXPECT_EQ(find<TextPad>().text(), note);
    EXPECT_THAT(codesOf(ErjaManager::refers), ElementsAre("P402"));

    // The ticket expires on the page: the user signs in again and finds the referral as it was.
    server.expireTickets();
    // This press fails on the expired ticket and signs the user out. The draft has to survive
    // until the press after the new sign-in, which is the one that sends it.
    send();
    EXPECT_FALSE(WebManager::isLogedIn());
    signIn();
    openInTray();
    referRow(0);
    EXPECT_EQ(find<TextPad>().text(), note);
    send();
    closeMessage("refer_success");
    EXPECT_EQ(sent().at(0)["ReferText"].toString(), note);

    // Once sent, or for another letter, a referral starts empty.
    referRow(0);
    EXPECT_THAT(codesOf(ErjaManager::refers), IsEmpty());
    pressKey(Qt::Key_Escape);
    referRow(1);
    EXPECT_THAT(codesOf(ErjaManager::refers), IsEmpty());
}

TEST_F(Referral, ReceiversAreAddedOnceAndRemovedOneByOneOrWithTheirGroup)
{
    startReferral();
    const double emptyHeight = group().height();
    // The third name repeats the first and is dropped, since a group holds a receiver once.
    // Another group may hold the same person, as the next check of the codes shows.
    for (const QString& name : {narges, bahram, narges})
        addReceiver(name);
    EXPECT_THAT(codesOf(ErjaManager::refers), ElementsAre("P402", "P401"));
    EXPECT_GT(group().height(), emptyHeight);
    tap("bottmoMenu_mc/add_mc");
    addReceiver(narges);
    EXPECT_THAT(codesOf(ErjaManager::refers), ElementsAre("P402", "P401", "P402"));

    tap(*findAll<ReceiverListItem>().front());
    EXPECT_FALSE(Hints::isOpen());
    // The front item belongs to the top group, which is the newest and stands last in refers.
    // Deleting it thus takes the third code and leaves P402 and P401 of the first group.
    tap(findAll<ReceiverListItem>().front()->part("delete_mc"));
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_EQ(AppEventContent::currentPage(), referralPage);
    EXPECT_THAT(codesOf(ErjaManager::refers), ElementsAre("P402", "P401"));

    // The answer "no" comes first: had it removed the group as well, "yes" would take the other
    // one and the count below would be 1. The 3 are one leader and two receivers.
    for (const QString answer : {"no", "yes"}) {
        tap(group().part("delete_mc"));
        choose(text(answer));
    }
    EXPECT_THAT(ErjaManager::refers, SizeIs(3));
    tap(findAll<ReceiverListItem>().front()->part("delete_mc"));
    // One receiver is left and still fits the height of an empty group; with two the group was
    // taller.
    EXPECT_EQ(group().height(), emptyHeight);
    tap(group().part("delete_mc"));
    choose(text("yes"));
    // Deleting the last group leaves a fresh one in its place, with a fake leader and content id
    // 0, so that refers.front() stays valid.
    ASSERT_THAT(ErjaManager::refers, SizeIs(1));
    EXPECT_TRUE(leader().isFake());
    EXPECT_EQ(leader().getContentId(), 0);
}

TEST_F(Referral, ContactsAreAskedForUntilTheyComeAndASearchIsRemembered)
{
    startReferral();
    server.cutShort(contacts, Times::UntilCleared);
    tap("add_user_mc");
    wait(4'000);
    // The first request and one repeat. Going back must end the repeats, so ten more seconds add
    // none.
    EXPECT_THAT(server.calls(contacts), SizeIs(2));
    choose(text("back"));
    wait(10'000);
    EXPECT_THAT(server.calls(contacts), SizeIs(2));

    server.clear();
    tap("add_user_mc");
    // This entry names an office and not a person, so choosing it keeps the list open.
    choose(u"حوزهٔ مدیرعامل");
    EXPECT_TRUE(Hints::isOpen());
    searchFor("حسینی");
    choose(maryam);
    // Cleared so that the check below counts just the requests of the second opening, which must
    // be served from contacts already held and still filtered by the search.
    server.forgetCalls();
    tap(group().part("title_mc"));
    EXPECT_FALSE(shows(narges));
    EXPECT_THAT(server.calls(contacts), IsEmpty());
}

TEST_F(Referral, RefusedContactsEndTheWaitInTheServersWords)
{
    const QString refusal = "فهرست گیرندگان در دسترس نیست";
    startReferral();
    server.fault(contacts, Times::UntilCleared, server::Fault::refusal(refusal));
    tap("add_user_mc");
    tick(30);
    EXPECT_TRUE(shows(refusal));
    EXPECT_FALSE(shows(text("please_wait")));
    // A refusal is an answer, unlike a connection cut short, so even half a minute brings no
    // repeat.
    wait(30'000);
    EXPECT_THAT(server.calls(contacts), SizeIs(1));
}

TEST_F(Referral, ANoteKeepsItsDrawingAndItsTextWhicheverKindCounts)
{
    startReferral();
    EXPECT_EQ(leader().PenTypeKind, "SlPen");
    tap("drawing_mc");
    finishDrawing();
    switchNoteKind();
    typeNote(note);
    choose(text("popular_texts"));
    // The ready-made text replaces the typed one rather than joining it.
    choose(u"جهت استحضار");
    EXPECT_EQ(leader().ReferText, "جهت استحضار");

    addReceiver(narges);
    EXPECT_EQ(find<TextPad>().text(), "جهت استحضار");
    switchNoteKind();
    EXPECT_FALSE(showsEditor());
    // PenTypeKind tells which kind counts; switching it leaves both the text and the picture in
    // place.
    EXPECT_EQ(leader().PenTypeKind, "SlPen");
    EXPECT_EQ(leader().ReferText, "جهت استحضار");
    EXPECT_FALSE(leader().PenReferContent->isEmpty());
}

TEST_F(Referral, ANotePadConfirmedEmptyHoldsNoNoteAndEmptyingOneTakesItAway)
{
    startReferral();
    // Counts absent and empty content alike as 0, since either means that there is no drawing.
    const auto noteBytes = [] { return leader().PenReferContent ? leader().PenReferContent->size() : 0; };
    tap("drawing_mc");
    tap("minimizel_screen_mc");
    EXPECT_EQ(noteBytes(), 0);
    EXPECT_EQ(leader().getPenRefferContent(), nullptr);

    tap("drawing_mc");
    finishDrawing();
    EXPECT_GT(noteBytes(), 0);
    tap("drawing_mc");
    tap("refresh_mc");
    tap("minimizel_screen_mc");
    EXPECT_EQ(noteBytes(), 0);
    EXPECT_EQ(find<Clip>("drawing_mc").numChildren(), 0);
}

TEST_F(Referral, OnlyThePopUpsOwnWayBackKeepsTheDeadline)
{
    // Pairs each way out of the date pop-up with whether the deadline survives it: Escape keeps
    // it, the cancel entry clears it, and so does turning back after a day was picked.
    const std::pair<bool, std::function<void()>> exits[] = {
        {true, [&] { pressKey(Qt::Key_Escape); }},
        {false, [&] { choose(text("cansel_date")); }},
        {false,
         [&] {
             tapLastDay();
             choose(text("back"));
         }},
    };
    startReferral();
    for (const auto& [keeps, leave] : exits) {
        leader().AnswerDate = Clock::now();
        tapOption("date_mc");
        leave();
        EXPECT_FALSE(Hints::isOpen());
        EXPECT_EQ(leader().AnswerDate.has_value(), keeps);
    }
    EXPECT_EQ(option("date_mc"), "");
}

TEST_F(Referral, DialogsOutliveTheRowThatAResizeReplaces)
{
    startReferral();
    tapOption("date_mc");
    const QDateTime day = tapLastDay();
    // The resize replaces the group's row while a dialog is open, so the dialog's result must
    // reach the record and the new row, not the row that opened it.
    resize(700, 820);
    tap("ok_mc");
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_EQ(option("date_mc"), Constants::dateToShamsiString(day));

    tap("drawing_mc");
    resize(720, 820);
    finishDrawing();
    EXPECT_TRUE(leader().PenReferContent);
    EXPECT_GT(find<Clip>("drawing_mc").numChildren(), 0);
}

TEST_F(Referral, InAWideWindowTheCardsAndTheButtonsShareTheDesignsColumn)
{
    resize(1280, 800);
    startReferral();
    // In stage units the column runs from 32 to 992: 960 wide and centred on 512, even in a window
    // 1280 wide.
    const QRectF card = group().part("card_mc").stageBounds();
    EXPECT_NEAR(card.left(), 32, 1);
    EXPECT_NEAR(card.right(), 992, 1);
    EXPECT_NEAR(find("bottmoMenu_mc/add_mc").stageBounds().left(), card.left(), 1);
    EXPECT_NEAR(find("bottmoMenu_mc/send_mc").stageBounds().right(), card.right(), 1);
}

TEST_F(Referral, FoldingTheOptionsMovesTheNextGroupAndIsRemembered)
{
    startReferral();
    tap("bottmoMenu_mc/add_mc");
    const double open = group().height();
    tap(group().part("more_mc/more_mc"));
    EXPECT_LT(group().height(), open - 400);
    EXPECT_DOUBLE_EQ(group(1).y(), group().y() + group().height());

    tap("bottmoMenu_mc/add_mc");
    wheel({512, 400}, -3);
    // Another group has taken the top place, with its options open, so the folded one is now at
    // index 1.
    EXPECT_GT(group(0).part("more_mc").height(), 0);
    EXPECT_EQ(group(1).part("more_mc").height(), 0);
}

TEST_F(Referral, AReplyMakesAGroupOfEachProposedReceiver)
{
    openInTray();
    server.fault("GeLetterReferReplyReceiver");
    chooseFromRowMenu(0, "پاسخ");
    EXPECT_TRUE(shows(u"خطای آزمایشی سرور")) << "A refusal in the server's words";
    EXPECT_FALSE(shows(text("no_internet")));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(pageId(), "kartabl");

    openFolder("ersalshodeHa");
    openFolder("kartabl");
    chooseFromRowMenu(0, "پاسخ به همه");
    // Three proposed receivers make three groups, and the last, P501, is on top. It is the one
    // deleted next, which puts P201 on top to be made confidential: hence records[1] below and not
    // records[0].
    EXPECT_THAT(codesOf(ErjaManager::refers), ElementsAre("P401", "P201", "P501"));
    EXPECT_TRUE(shows(u"کامران یزدانی"));
    tap(group().part("delete_mc"));
    choose(text("yes"));
    tapOption("confidetial_mc");
    // A group without receivers adds nothing to the call, so two records are sent.
    tap("bottmoMenu_mc/add_mc");
    EXPECT_EQ(ErjaManager::refers.back()->getContentId(), 0);
    send();

    const QList<QVariantMap> records = sent();
    ASSERT_THAT(records, SizeIs(2));
    EXPECT_EQ(records[0]["CopyTypeKind"].toString(), "Original");
    EXPECT_FALSE(records[0]["IsConfidential"].toBool());
    EXPECT_EQ(records[1]["CopyTypeKind"].toString(), "Copy");
    EXPECT_TRUE(records[1]["IsConfidential"].toBool());
}

TEST_F(Referral, ScreensOfAFastReferThatRepeatsUntilItIsDoneOrGivenUp)
{
    openInTray();
    server.fault(fastRefer, Times::UntilCleared);
    chooseFromRowMenu(0, "ارجاع سریع");
    savePicture("referral-fast");
    choose(u"به امور مالی برای بررسی");
    EXPECT_TRUE(shows(u"خطای آزمایشی سرور"));
    wait(10'000);
    EXPECT_THAT(server.calls(fastRefer), SizeIs(1)) << "A refusal is not sent again";
    pressKey(Qt::Key_Escape);
    server.clear();

    // Nothing reaches a stopped server, so that the command is sent again until the user gives up.
    server.stop();
    chooseFromRowMenu(1, "ارجاع سریع");
    choose(u"به کارشناسان برای اطلاع");
    wait(4'000);
    choose(text("back"));
    server.restart();
    wait(10'000);
    EXPECT_THAT(server.calls(fastRefer), SizeIs(1));

    server.stop();
    chooseFromRowMenu(1, "ارجاع سریع");
    choose(u"به کارشناسان برای اطلاع");
    // The server comes back before the next attempt, so the repeated command arrives. While
    // stopped it recorded nothing, which makes this call the second in all, after the refused one.
    server.restart();
    wait(4'000);
    closeMessage("refer_success");
    EXPECT_THAT(server.calls(fastRefer), SizeIs(2));
    const QVariantMap call = server.calls(fastRefer).back().arguments;
    EXPECT_EQ(call["employeePositionFastReferId"].toInt(), 2);
    EXPECT_EQ(call["letterCodes"].toStringList(), QStringList{*row(1).mail()->LetterCode});

    server.answerWith("GetEmployeePositionFastRefers", QVariantList());
    chooseFromRowMenu(2, "ارجاع سریع");
    closeMessage("no_fast_refer");
}

TEST_F(Referral, AFastReferWhoseWaitWasLeftIsStillToldOf)
{
    openInTray();
    const auto leaveItsWait = [&](int index) {
        chooseFromRowMenu(index, "ارجاع سریع");
        choose(u"به امور مالی برای بررسی");
        // The command is already on its way: Escape ends the waiting and not the command, whose
        // outcome is told once the server answers.
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(Hints::isOpen());
    };
    server.hold(fastRefer);
    leaveItsWait(0);
    leaveItsWait(0);
    EXPECT_THAT(server.calls(fastRefer), SizeIs(1)) << "Asked for again while on its way, it is waited for again";
    server.release();
    tick(30);
    closeMessage("refer_success");

    server.fault(fastRefer);
    server.hold(fastRefer);
    leaveItsWait(1);
    server.release();
    tick(30);
    EXPECT_TRUE(shows(u"خطای آزمایشی سرور"));
    pressKey(Qt::Key_Escape);

    server.cutShort(fastRefer);
    // The answer is lost after the command reached the server, so it may have been carried out.
    // Unlike with a stopped server, the user is told that the outcome is unknown and nothing is
    // repeated.
    server.hold(fastRefer);
    leaveItsWait(1);
    server.release();
    tick(30);
    closeMessage("change_outcome_unknown");
    wait(10'000);
    EXPECT_THAT(server.calls(fastRefer), SizeIs(3)) << "Nothing is sent again";
}

TEST_F(Referral, TheOpenedLetterRefersRepliesAndFastRefers)
{
    const auto fromMenu = [&](const QString& entry) {
        tap("top_menu_content_css/more_mc");
        choose(entry);
    };
    const auto sendAndReturn = [&] {
        // A failed ASSERT leaves just this lambda, and the test goes on.
        ASSERT_EQ(pageId(), referralPage);
        send();
        closeMessage("refer_success");
        EXPECT_EQ(pageId(), "single_mails");
    };
    openInTray();
    tap(row(0));
    tap("top_menu_content_css/erja_mc");
    addReceiver(narges);
    sendAndReturn();

    fromMenu("پاسخ");
    // The reply comes with its receiver filled in, so it can be sent as it stands; replying to all
    // brings three.
    sendAndReturn();
    ASSERT_THAT(sent(), SizeIs(1));
    EXPECT_EQ(sent()[0]["Code"].toString(), "P401");
    fromMenu("پاسخ به همه");
    sendAndReturn();
    EXPECT_THAT(sent(), SizeIs(3));

    fromMenu("ارجاع سریع");
    choose(u"به امور مالی برای بررسی");
    closeMessage("refer_success");
    EXPECT_THAT(server.calls(fastRefer), SizeIs(1));
}

} // namespace
} // namespace orvanta::test
