/*
 * Exercises the to-do list, the pop-ups of due reminders and the form that makes new ones, moving
 * the time on with wait(). Tests reach a reminder by way of its row: the row's link leads through
 * RemindManager::getNotify to the loaded record, whose id then appears in the server's calls and,
 * offset by 20,000, in the device's notifications. A recurring concern is what becomes of a change
 * when the connection fails: it is repeated, replaced by a newer one, or first checked against the
 * reminders.
 */
#include "ReferralJourney.h"
#include "base/Constants.h"
#include "base/dates/MyShamsi.h"
#include "content/Contents.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "orvanta/menu/DynamicMainMenu.h"
#include "orvanta/menu/DynamicMenuElement.h"
#include "orvanta/menu/ReminderActions.h"
#include "orvanta/pages/erja/ClockDivider.h"
#include "orvanta/pages/mails/LetterFlows.h"
#include "orvanta/pages/remind/RemindGenerator.h"
#include "orvanta/pages/remind/RemindItem.h"
#include "orvanta/pages/remind/RemindManager.h"
#include "platform/device/LocalNotifications.h"
#include "platform/events/Turn.h"
#include "platform/text/TextField.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/types/NotifyModel.h"
#include "service/webServiceManager/WebManager.h"
#include "support/Reading.h"
#include "text/StringFunctions.h"
#include "text/TextPutter.h"
#include "text/UnicodeStatic.h"

#include <QtMath>

namespace orvanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString listed = "GetEmployeePositionReminder";
const QString sara = "سارا احمدی";
/// Reminders of the sample office: one open, one about a letter, one done.
const QString callTheSupervisor = "تماس با دستگاه نظارت";
const QString aboutABudget = "جمع‌بندی برآورد واحدها";
const QString answeredInquiry = "پاسخ به استعلام آب منطقه‌ای";

class Reminders : public ReferralJourney {
protected:
    // For steps that call the app's code directly instead of tapping. They run inside a turn, and
    // the ticks after it let what they set off take place.
    void act(const std::function<void()>& steps)
    {
        runTurn(steps);
        tick(ticksAfterAction);
    }

    void openToDoList()
    {
        tap("drawer_mc");
        for (DynamicMenuElement* entry : findAll<DynamicMenuElement>()) {
            if (entry->myLinkData->name == "لیست انجام کار") {
                tap(*entry);
                // Leaves at once, since the tap may replace the menu that the loop is walking.
                return;
            }
        }
        FAIL() << "The drawer has no entry of the to-do list";
    }
    void scrollToEnd()
    {
        // Goes down in short strokes with ticks between them, so that a page asked for at the end
        // can arrive and lengthen the list before the next stroke.
        for (int step = 0; step < 12; ++step) {
            wheel(stage().visibleArea().center(), -20);
            tick(30);
        }
    }

    /// The pages that the list asked for, as "index done".
    QStringList pagesAsked() const
    {
        QStringList pages;
        for (const server::Call& call : server.calls(listed)) {
            // The same call serves two purposes: the list asks for 20 at a time, the rebuild of
            // the notifications for 100. A call for index 1 of the open ones thus gives "1 false",
            // and calls of size 100 are left to rebuilds().
            if (call.arguments["pageSize"].toInt() == 20)
                pages << call.arguments["pageIndex"].toString() + ' ' + call.arguments["isFinal"].toString();
        }
        return pages;
    }
    qsizetype rebuilds() const
    {
        return std::ranges::count_if(server.calls(listed),
                                     [](const server::Call& call) { return call.arguments["pageSize"] == 100; });
    }

    /// Signs in and opens the to-do list at the row of the supervisor's call, whose reminder's number it gives.
    std::pair<RemindItem&, qint32> openAtTheSupervisorsCall()
    {
        signIn();
        openToDoList();
        RemindItem& row = rowOf(callTheSupervisor);
        // The reference is good until the row is removed or the list is built anew.
        return {row, RemindManager::getNotify(row.myLinkData)->NotifyId};
    }
    static RemindItem& rowOf(const QString& words)
    {
        for (RemindItem* row : findAll<RemindItem>()) {
            if (RemindManager::getNotify(row->myLinkData)->NotifyText.value_or("").contains(words))
                return *row;
        }
        // A reference cannot be empty, so a row that is not there ends the test with an exception.
        throw std::runtime_error("No row shows " + words.toStdString());
    }
    static bool hasRow(const QString& words)
    {
        return std::ranges::any_of(findAll<RemindItem>(), [&](const RemindItem* row) {
            return RemindManager::getNotify(row->myLinkData)->NotifyText.value_or("").contains(words);
        });
    }
    /// On the row's text, away from its buttons.
    void tapText(const RemindItem& row) { tap(row.localToGlobal({row.width() / 2, row.height() - 24})); }

    static RemindGenerator& form() { return find<RemindGenerator>(); }
    static QStringList codes()
    {
        QStringList list;
        for (const auto& receiver : form().receivers)
            list << receiver->Code.value_or("");
        return list;
    }
    static QString shownDate() { return find<TextField>("date_txt/date_txt").text(); }
    static QString shownTime() { return find<TextField>("clock_mc/clock_mc").text(); }
    static QPointF onDial(std::size_t dial, double degrees)
    {
        // Degrees run clockwise from the top and y grows downwards, hence the minus. At radius
        // 130, 75 degrees gives about (126, -34), to the right and a little above the middle.
        const double angle = qDegreesToRadians(degrees);
        return findAll<ClockDivider>().at(dial)->localToGlobal({130 * std::sin(angle), -130 * std::cos(angle)});
    }

    QVariantMap lastCreated() const { return server.calls("AddReminder").back().arguments; }
};

} // namespace

TEST_F(Reminders, ScreensOfTheToDoListWhichPagesThroughTheOpenOnesThenTheDoneOnes)
{
    // Set before signing in, so that the dates on the pictures do not depend on the machine's time
    // zone.
    Sandbox::setTimeZone("Asia/Tehran");
    signIn();
    openToDoList();
    EXPECT_EQ(pageId(), "listAnjamKaar");
    EXPECT_TRUE(shows(callTheSupervisor));
    savePicture("reminder-list");
    scrollToEnd();
    EXPECT_TRUE(shows(answeredInquiry));
    EXPECT_TRUE(find<Clip>("check_mc").visible());
    savePicture("reminder-list-end");
    // The done ones are asked for after the open ones run out: the second open page ends those,
    // and the done ones start again at index 0.
    EXPECT_THAT(pagesAsked(), ElementsAre("0 false", "1 false", "0 true"));
}

TEST_F(Reminders, EachDelayOfADueReminderPutsItOffByWhatItsLabelSaysAndTheListShowsTheNewTime)
{
    Sandbox::setTimeZone("Asia/Tehran");
    const QString words = "تماس با امور مالی";
    signIn();
    for (const auto& [key, hours] : {std::pair("delay_one_houre", 1), {"delay_four_houre", 4}, {"delay_one_day", 24}}) {
        SCOPED_TRACE(key);
        // A due reminder does not pop up over the to-do list, where the round before ended, so
        // each round starts from the desk page.
        openPage(Constants::link_mizKar);
        // Overdue when the reminders are read, or due a minute later, when the device's notification of it falls due.
        const bool overdue = hours == 1;
        const QDateTime due = Clock::now().addSecs(overdue ? -60 : 60);
        server.addReminder(server::sample::demoPosition, words, due);
        WebManager::updateReminderNotification();
        tick(30);
        if (!overdue) {
            EXPECT_FALSE(shows(words));
            wait(61'000);
        }
        ASSERT_TRUE(shows(words));
        choose(text(key));
        tick(30);
        EXPECT_EQ(server.calls("ChangeReminderFireDateTime").back().arguments["hours"], hours);
        openToDoList();
        const SharedNotify delayed = RemindManager::getNotify(rowOf(words).myLinkData);
        ASSERT_TRUE(delayed->FireDate);
        // A delay counts from now once the reminder is overdue, otherwise from its due time. Four
        // hours make 14,400 seconds, with a minute allowed for the steps in between.
        EXPECT_NEAR(double(std::max(due, Clock::now()).secsTo(*delayed->FireDate)), hours * 3600.0, 60);
        TextField newTime;
        // The expected text goes through a text field as well, because the putter may alter it for
        // display and a plain string might then differ from the row's.
        TextPutter::OnButton(&newTime, Constants::dateToShamsiString(*delayed->FireDate, true, true));
        EXPECT_EQ(rowOf(words).part<TextField>("date_txt/text_txt").text(), newTime.text());
        // Removed so that the next round finds just its own reminder by the same words.
        act([&] { RemindManager::deleteNotify(delayed); });
    }
}

TEST_F(Reminders, OneAddedOnTheListFallsDueThereInSilenceAndOnceDelayedTheListOpenedAgainShowsItsNewTime)
{
    Sandbox::setTimeZone("Asia/Tehran");
    const QString words = "تماس با امور مالی";
    signIn();
    openToDoList();
    tap("add_mc");
    tick(60);
    const QDateTime soon = Clock::now().toLocalTime().addSecs(120);
    // The seconds are dropped, so the reminder falls due between 60 and 120 seconds from now, and
    // the 121 seconds waited below surely pass it.
    form().val_due_date = QDateTime(soon.date(), QTime(soon.time().hour(), soon.time().minute()));
    form().part<TextField>("input_txt").setText(words);
    tap(form().part("add_mc"));
    tick(60);
    ASSERT_EQ(server.calls("AddReminder").size(), 1u);
    choose(text("back"));
    const auto shownTime = [&] { return rowOf(words).part<TextField>("date_txt/text_txt").text(); };
    const QString before = shownTime();

    // The list, built anew for the added reminder, is still the page shown.
    wait(121'000);
    EXPECT_FALSE(PopMenu2::isOpen()) << "no reminder pops up over the to-do list";
    openPage(Constants::link_mizKar);
    // Away from the list, the reminder that was held back pops up within this time.
    wait(31'000);
    ASSERT_TRUE(shows(words));
    choose(text("delay_one_houre"));
    tick(30);
    openToDoList();
    EXPECT_NE(shownTime(), before);
    const SharedNotify delayed = RemindManager::getNotify(rowOf(words).myLinkData);
    ASSERT_TRUE(delayed->FireDate);
    EXPECT_NEAR(double(Clock::now().secsTo(*delayed->FireDate)), 3600.0, 60);
}

TEST_F(Reminders, AnEmptyListAsksOnceForEachStatus)
{
    signIn("demo3");
    openToDoList();
    scrollToEnd();
    EXPECT_THAT(findAll<RemindItem>(), IsEmpty());
    // Twelve strokes at the end of an empty list must not ask again: one empty page settles a
    // status.
    EXPECT_THAT(pagesAsked(), ElementsAre("0 false", "0 true"));
}

TEST_F(Reminders, AListThatCannotBeLoadedStepsBack)
{
    signIn();
    const QString desk = pageId();
    // Holds for repeats as well, so the list gives up and the user is back on the page where the
    // drawer was opened.
    server.cutShort(listed, server::Times::UntilCleared);
    openToDoList();
    EXPECT_TRUE(shows(text("no_internet")));
    EXPECT_EQ(pageId(), desk);
}

TEST_F(Reminders, RowsAreTickedDeletedAndOpenTheirLetter)
{
    signIn();
    openToDoList();
    RemindItem& open = rowOf(callTheSupervisor);
    const qint32 id = RemindManager::getNotify(open.myLinkData)->NotifyId;
    const qsizetype rebuiltBefore = rebuilds();

    tap(open.part("check_back_mc"));
    EXPECT_TRUE(open.part("check_mc").visible());
    EXPECT_EQ(open.part("text_txt").tint(), QColor(0xAAAAAA));
    EXPECT_EQ(server.calls("ChangeReminderStatus").back().arguments["notifyId"], id);
    EXPECT_EQ(server.calls("ChangeReminderStatus").back().arguments["isFinal"], true);
    // Ticking a reminder leads to one more reading of the reminders for the notifications, so that
    // a done one no longer rings.
    EXPECT_EQ(rebuilds(), rebuiltBefore + 1);
    const auto pending = DynamicMainMenu::ME->notifications().pending();
    // A reminder's notification has the id 20,000 plus NotifyId: reminder 7 would have 20,007.
    EXPECT_EQ(std::ranges::count(pending, 20'000 + id, &LocalNotification::id), 0);
    tap(open.part("check_back_mc"));
    EXPECT_FALSE(open.part("check_mc").visible());
    EXPECT_FALSE(open.part("text_txt").tint());
    EXPECT_EQ(server.calls("ChangeReminderStatus").back().arguments["isFinal"], false);

    tapText(open);
    EXPECT_EQ(pageId(), "listAnjamKaar") << "a reminder about no letter opens nothing";
    const double top = open.y();
    tap(open.part("delete_mc"));
    EXPECT_EQ(server.calls("DeleteReminder").back().arguments["notifyId"], id);
    EXPECT_FALSE(hasRow(callTheSupervisor));
    // The next row has moved up into the deleted row's place.
    EXPECT_EQ(rowOf("جلسهٔ هفتگی مدیران").y(), top);
    scrollToEnd();
    wheel(stage().visibleArea().center(), 300);
    tick(60);
    EXPECT_FALSE(hasRow(callTheSupervisor)) << "a deleted row stays gone";

    const SharedNotify budget = RemindManager::getNotify(rowOf(aboutABudget).myLinkData);
    tapText(rowOf(aboutABudget));
    EXPECT_EQ(pageId(), "single_mails");
    EXPECT_EQ(Contents::getPage("single_mails")->content, *budget->LetterCode);
}

TEST_F(Reminders, LoadedRemindersAreFoundByTheirLinksAndOpenOnlyTheirLetters)
{
    signIn();
    const auto reminder = [](qint32 id, const OptionalText& letterCode, const QString& words) {
        auto made = std::make_shared<NotifyModel>();
        made->NotifyId = id;
        made->LetterCode = letterCode;
        made->NotifyText = words;
        return made;
    };
    const QString longText = QString("یادآوری ").repeated(10);
    // The loaded reminders are static state, so they are emptied before the test adds its own.
    RemindManager::setUp();
    const SharedNotify first = reminder(7, "L-7", longText);
    const SharedNotify free = reminder(8, "", "بدون نامه");
    const Links links = RemindManager::addMore({first, free});
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->id, "7");
    // The name joins the letter's code and the text; an empty code, as in the second, leaves the
    // text alone.
    EXPECT_EQ(links[0]->name, "L-7 : " + longText);
    EXPECT_EQ(links[1]->name, "بدون نامه");

    const SharedNotify again = reminder(7, "L-7", longText);
    RemindManager::addMore({again});
    EXPECT_EQ(RemindManager::getNotify(links[0]), again) << "the latest copy";
    // An unknown id and an id that is no number both give a reminder with NotifyId 0 and not null,
    // so its fields can be read unchecked.
    EXPECT_EQ(RemindManager::getNotify(std::make_shared<LinkData>("99"))->NotifyId, 0);
    EXPECT_EQ(RemindManager::getNotify(std::make_shared<LinkData>("seven"))->NotifyId, 0);

    const SharedLink letterLink = std::make_shared<LinkData>("single_mails", 2);
    // An empty and an unset letter code both count as no letter, and null then stands for "nothing
    // to open".
    EXPECT_EQ(RemindManager::remindMailLink(free, letterLink), nullptr);
    EXPECT_EQ(RemindManager::remindMailLink(reminder(9, std::nullopt, "x"), letterLink), nullptr);
    // Returns the given link and also prepares the page: it gets the letter's code as content and
    // the text as title, cut to 50 characters.
    EXPECT_EQ(RemindManager::remindMailLink(first, letterLink), letterLink);
    const SharedPage page = Contents::getPage("single_mails");
    EXPECT_EQ(page->content, "L-7");
    EXPECT_EQ(page->title, StringFunctions::shorten(longText, 50));
    EXPECT_LE(page->title.size(), 50);

    RemindManager::setUp();
    EXPECT_EQ(RemindManager::getNotify(links[0])->NotifyId, 0) << "a new list forgets the old one";
}

TEST_F(Reminders, ADeletedRowFoldsAwayInSixteenFrames)
{
    signIn();
    openToDoList();
    RemindItem& row = rowOf(callTheSupervisor);
    const double full = row.height();
    // Otherwise the tap would run frames of its own before the first height is noted.
    ticksAfterAction = 0;
    tap(row.part("delete_mc"));
    std::vector<double> heights;
    // The row must stay alive until the fold ends, as it is read after the deletion. The bound of
    // 40 ends the loop should it never hide.
    while (row.visible() && heights.size() < 40) {
        tick();
        heights.push_back(row.height());
    }
    ASSERT_EQ(heights.size(), 16u);
    EXPECT_EQ(heights.front(), full) << "the first step leaves the whole height";
    // heights[0] is still the full height, so this sets the shrinking in the second frame against
    // that in the fifteenth.
    EXPECT_GT(full - heights[1], heights[13] - heights[14]) << "fast at first, slow at the end";
    EXPECT_EQ(heights.back(), 0);
}

TEST_F(Reminders, ChangesRepeatAfterALostConnectionUntilANewerOneTakesTheirPlace)
{
    const auto [row, id] = openAtTheSupervisorsCall();
    const QString status = "ChangeReminderStatus";

    server.stop();
    // Done, then open again, both while the server is down: the newer change takes the place of
    // the waiting one, and just isFinal false arrives.
    tap(row.part("check_back_mc"));
    tap(row.part("check_back_mc"));
    server.restart();
    wait(45'000);
    ASSERT_EQ(server.calls(status).size(), 1) << "only the newer change is sent again";
    EXPECT_EQ(server.calls(status).back().arguments["isFinal"], false);

    server.fault("ChangeReminderFireDateTime");
    act([&] { ReminderActions::delay(id, 24); });
    EXPECT_EQ(server.calls("ChangeReminderFireDateTime").back().arguments["hours"], 24);
    server.stop();
    // Left waiting on purpose, so that the deletion below has a change to displace.
    act([&] { ReminderActions::finish(id); });
    server.restart();
    // Closes the message of the refused delay, which would otherwise lie over the row.
    pressKey(Qt::Key_Escape);
    tap(row.part("delete_mc"));
    wait(45'000);
    EXPECT_EQ(server.calls("ChangeReminderFireDateTime").size(), 1) << "a refusal is not sent again";
    EXPECT_EQ(server.calls(status).size(), 1) << "a deletion ends the reminder's waiting change";
    EXPECT_EQ(server.calls("DeleteReminder").size(), 1);
}

TEST_F(Reminders, AChangeWhoseAnswerIsLostIsSentAgainOnlyIfTheRemindersShowItDidNotTakeEffect)
{
    const auto [row, id] = openAtTheSupervisorsCall();
    const QString status = "ChangeReminderStatus";
    const QString delay = "ChangeReminderFireDateTime";

    // Lost before it was carried out.
    server.answerWith(delay, QVariant());
    server.cutShort(delay);
    act([&] { ReminderActions::delay(id, 4); });
    wait(45'000);
    ASSERT_EQ(server.calls(delay).size(), 2) << "sent again once, after the reminders showed the old time";
    EXPECT_EQ(server.calls(delay).back().arguments["hours"], 4);
    // This time the delay is carried out and just its answer is lost, so the third call stays the
    // last.
    server.cutShort(delay);
    act([&] { ReminderActions::delay(id, 4); });
    wait(45'000);
    EXPECT_EQ(server.calls(delay).size(), 3) << "the new time shows that it took effect";

    // Carried out, but the answer is cut short.
    server.cutShort(status);
    tap(row.part("check_back_mc"));
    wait(45'000);
    EXPECT_EQ(server.calls(status).size(), 1);
    EXPECT_FALSE(Hints::isOpen()) << "The reminders show that it took effect";
}

TEST_F(Reminders, ScreensOfAReminderForTwoOClockAboutALetterWhichIsListedAndNotified)
{
    Sandbox::setTimeZone("Asia/Tehran");
    openInTray();
    const SharedMail mail = row(0).mail();
    act([&] { LetterFlows::remind(mail); });
    EXPECT_TRUE(shows(text("remind_about")));
    EXPECT_TRUE(shows(*mail->Subject));
    EXPECT_THAT(codes(), ElementsAre("P101"));
    EXPECT_EQ(shownDate(), UnicodeStatic::convert(text("due_date")));
    EXPECT_FALSE(find<Clip>("clock_back_mc").mouseEnabled());
    savePicture("reminder-form");

    // Pressed without a date, the button asks for one instead of sending, and proposes 7:00.
    tap(form().part("add_mc"));
    EXPECT_EQ(form().val_due_date->time(), QTime(7, 0));
    EXPECT_EQ(shownTime(), "7:0");
    savePicture("reminder-form-date");
    tap("next_month_mc");
    const QDateTime day = tapLastDay();
    // Picking a day sets the time back to midnight; minutes are shown without a leading zero.
    EXPECT_EQ(shownTime(), "0:0");
    tap("clock_back_mc");
    // The hours lie 30 degrees apart, so 75 falls halfway between 2 at 60 and 3 at 90. The dial
    // takes the hour already reached, 2, and not the next.
    tap(onDial(0, 75));
    savePicture("reminder-form-clock");
    tap("ok_mc");
    EXPECT_EQ(shownTime(), "2:0");

    tap("add_more_mc");
    chooseFromList(reza);
    EXPECT_EQ(unshaped(form().part<TextField>("receivers_txt").text()),
              unshaped(UnicodeStatic::convert("سارا احمدی، رضا کریمی")))
        << "each name but the last followed by its comma";
    savePicture("reminder-form-filled");
    server.stop();
    tap(form().part("add_mc"));
    EXPECT_TRUE(shows(text("no_internet")));
    pressKey(Qt::Key_Escape);
    server.restart();
    // The form has kept its contents, so the second press sends what the first could not.
    tap(form().part("add_mc"));
    EXPECT_TRUE(shows(text("remind_sent")));
    EXPECT_FALSE(PopMenu1::isOpen());

    const QVariantMap created = lastCreated();
    EXPECT_EQ(created["letterCode"], *mail->LetterCode);
    EXPECT_EQ(created["receiverCodes"].toStringList(), QStringList({"P101", "P201"}));
    // The deadline travels as the wall clock's reading marked as UTC: 2:00 in Tehran is sent as
    // 2:00 and not converted, which at 3:30 ahead would give 22:30 of the day before.
    EXPECT_EQ(created["deadline"].toDateTime(), QDateTime(day.date(), {2, 0}, Qt::UTC));
    EXPECT_EQ(created["text"].toString(), text("remind_about") + " «" + *mail->Subject + "»");

    pressKey(Qt::Key_Escape);
    openToDoList();
    scrollToEnd();
    // Made without a zone, hence local time: on the device the reminder shows and rings at 2:00 in
    // Tehran.
    const QDateTime twoOClock(day.date(), {2, 0});
    EXPECT_TRUE(shows(MyShamsi::miladiToShamsi(twoOClock).showStringFormat()));
    const auto notified = [&](const LocalNotification& notification) {
        return notification.fireTime == twoOClock.toSecsSinceEpoch() && notification.body == created["text"];
    };
    EXPECT_EQ(std::ranges::count_if(DynamicMainMenu::ME->notifications().pending(), notified), 1);
}

TEST_F(Reminders, ANewReminderWhoseAnswerIsLostIsLookedForBeforeItIsSentAgain)
{
    const QString created = "AddReminder";
    openInTray();
    const SharedMail mail = row(0).mail();
    const auto fillForm = [&] {
        act([&] { LetterFlows::remind(mail); });
        // The press without a date opens the picker; the next month makes sure that the chosen day
        // is still to come.
        tap(form().part("add_mc"));
        tap("next_month_mc");
        tapLastDay();
    };

    // Made, though its answer was lost: the open reminders show it.
    fillForm();
    // After the lost answer the open reminders are looked through, the new one is found and
    // success is reported, without a second call.
    server.cutShort(created);
    tap(form().part("add_mc"));
    EXPECT_TRUE(shows(text("remind_sent")));
    EXPECT_FALSE(PopMenu1::isOpen());
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(server.calls(created).size(), 1);

    // Lost before it was made: the form stays, and a second press looks again before it offers to send it.
    fillForm();
    server.answerWith(created, QVariant());
    // The first part has already made a reminder from the same letter and day, so finding that one
    // must not pass for proof that this one was made.
    server.cutShort(created);
    tap(form().part("add_mc"));
    EXPECT_TRUE(shows(text("change_outcome_unknown")));
    EXPECT_TRUE(PopMenu1::isOpen());
    pressKey(Qt::Key_Escape);
    tap(form().part("add_mc"));
    EXPECT_TRUE(shows(text("remind_may_exist")));
    EXPECT_EQ(server.calls(created).size(), 2) << "Not sent again without a question";
    choose(text("yes"));
    EXPECT_TRUE(shows(text("remind_sent")));
    // One call from the first part, the lost one, and the one agreed to, which repeats the lost
    // one's arguments unchanged.
    EXPECT_EQ(server.calls(created).size(), 3);
    EXPECT_EQ(server.calls(created).at(1).arguments, server.calls(created).at(2).arguments);
}

TEST_F(Reminders, ARefusedDateOfTheServerIsToldInTheServersWords)
{
    signIn();
    openToDoList();
    tap("add_mc");
    server.fault("GetServerDateTime");
    // Opening the picker asks the server for its date, so the refusal comes up here.
    tap("date_back_mc");
    EXPECT_TRUE(shows(u"خطای آزمایشی سرور"));
    EXPECT_FALSE(shows(text("no_internet")));
}

TEST_F(Reminders, ScreensOfAFreeReminderWhoseFirstReceiverHasACode)
{
    signIn();
    openToDoList();
    // Loses the first request for receivers: the form opens with none and asks again within the
    // wait below.
    server.cutShort("ReminderEmployeePosition");
    tap("add_mc");
    EXPECT_FALSE(has("remindTitle_txt"));
    EXPECT_THAT(codes(), IsEmpty());

    // The first entry has a name and no code: it heads a group and cannot receive, so the default
    // falls to P103.
    const QVariantList offered{QVariantMap{{"ContactName", "---برنامه‌ریزی---"}},
                               QVariantMap{{"Code", "P103"}, {"ContactName", ali}},
                               QVariantMap{{"Code", "P202"}, {"ContactName", ali}}};
    server.answerWith("ReminderEmployeePosition", offered);
    wait(5'000);
    EXPECT_THAT(codes(), ElementsAre("P103"));

    server.answerWith("ReminderEmployeePosition", QVariantList());
    tap("add_more_mc");
    EXPECT_TRUE(shows(text("no_recevier_found")));
    savePicture("reminder-nobody-found");
    searchFor(ali);
    // P103 is a receiver already, so this name adds the other person who bears it, P202.
    chooseFromList(ali);
    EXPECT_THAT(codes(), ElementsAre("P103", "P202"));
    tap("remove_mc");
    savePicture("reminder-remove");
    EXPECT_TRUE(shows(ali + " - برنامه‌ریزی")) << "two of one name are told apart by their group";
    EXPECT_TRUE(shows(ali + " - امور مالی"));
    // The two share their name, so the removal must go by the record behind the entry and not by
    // the name.
    choose(ali + " - امور مالی");
    EXPECT_THAT(codes(), ElementsAre("P103")) << "the one tapped goes";

    tap(form().part("add_mc"));
    choose(text("cansel_date"));
    EXPECT_FALSE(form().val_due_date);
    EXPECT_FALSE(find<Clip>("clock_back_mc").mouseEnabled());
    tap("date_back_mc");
    tapLastDay();
    server.fault("AddReminder");
    tap(form().part("add_mc"));
    EXPECT_TRUE(shows(u"خطای آزمایشی سرور")) << "a refusal is worded by the server";
    EXPECT_FALSE(shows(text("no_internet")));
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(codes(), ElementsAre("P103"));
    const qsizetype pagesBefore = pagesAsked().size();
    tap(form().part("add_mc"));
    EXPECT_TRUE(lastCreated()["letterCode"].isNull());
    EXPECT_EQ(lastCreated()["text"], "");
    // value(0) gives an empty string if no page was asked for, so the check fails without reading
    // past the end.
    EXPECT_EQ(pagesAsked().mid(pagesBefore).value(0), "0 false") << "the list is built anew";
}

} // namespace orvanta::test
