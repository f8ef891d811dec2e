/*
 * Makes referrals through the pop-ups and checks both the screens and the records that reach the
 * server. A summary lists the receivers, and a picker opened from it gathers names together with a
 * note, a deadline and types, which are set on its strip. Adding returns them to the summary, and
 * sending there turns every receiver into a record. The last tests call ErjaManager directly for
 * the receivers of a new letter, where the result comes back through a callback.
 */
#include "ReferralJourney.h"
#include "base/dataManager/SavedDatas2.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "media/drawPad/DrawPad.h"
#include "media/textPad/TextPad.h"
#include "orvanta/pages/erja/AddErjaPage.h"
#include "orvanta/pages/erja/ErjaPage.h"
#include "platform/events/Turn.h"
#include "platform/text/TextField.h"
#include "service/webServiceManager/WebManager.h"
#include "support/Reading.h"
#include "text/UnicodeStatic.h"

namespace orvanta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ReferralForms : public ReferralJourney {
protected:
    // Runs steps that call the code directly in a turn of their own, then lets as many ticks pass
    // as after a tap.
    void act(const std::function<void()>& steps)
    {
        runTurn(steps);
        tick(ticksAfterAction);
    }
    /// Without a referral page, referrals are made in pop-ups.
    void startInPopUps(const Receivers& prepared = {}, bool atPicker = false)
    {
        // The tray has to be open first, as the referral is made for the letter in its first row.
        openInTray();
        ErjaManager::changeErjaPage({});
        act([&] { ErjaManager::erja(row(0).mail(), prepared, atPicker, {&owner, [this] { ++completions; }}); });
    }
    void pick(const QString& name)
    {
        tap("add_more_mc");
        chooseFromList(name);
    }
    // Looked up at each use, because a picker goes away when it is closed and another may follow.
    static AddErjaPage& picker() { return find<AddErjaPage>(); }
    static ErjaMenu& strip() { return find<ErjaMenu>(); }
    // Keeps every list handed over, so a test can also tell that none was.
    Callback<void(const Receivers&)> collector()
    {
        return {&owner, [this](const Receivers& list) { answers.push_back(list); }};
    }

    Object owner;
    // How often a referral made in pop-ups has reported its end.
    int completions = 0;
    std::vector<Receivers> answers;
};

TEST_F(ReferralForms, ScreensOfAReferralMadeInPopUps)
{
    // Set before a deadline is picked, so that local midnight and UTC midnight are different
    // moments.
    Sandbox::setTimeZone("Asia/Tehran");
    startInPopUps();
    WebManager::data_folders_kartabl->load(Constants::folder_Kartabl);
    EXPECT_TRUE(shows(text("refer_no_refer_yet")));
    savePicture("referral-summary-empty");
    // Without a receiver nothing is sent and a message says why.
    tap("send_mc");
    EXPECT_TRUE(shows(text("no_receiver_added")));
    pressKey(Qt::Key_Escape);

    tap("add_more_mc");
    EXPECT_FALSE(has("mahramane_mc"));
    savePicture("referral-picker-empty");
    // The third pick repeats the first and must neither add an entry nor change the order.
    for (const QString& name : {narges, bahram, narges})
        pick(name);
    // Both sides are brought back to plain letters, so that the forms used for display do not
    // matter.
    EXPECT_EQ(unshaped(find<TextField>("receivers_txt").text()),
              unshaped(UnicodeStatic::convert(narges + "، " + bahram)))
        << "listed once each, with a comma after all but the last";
    tap("letter_type_button");
    savePicture("referral-picker-copy-type");
    choose(u"رونوشت پنهان");
    tap("foriat_type_button");
    choose(u"آنی");
    tap("erja_type_button");
    choose(u"جهت امضا");
    tap("date_back_mc");
    // Kept to be compared with the deadline that is sent.
    const QDateTime day = tapLastDay();
    scribbleOn(find<DrawPad>());
    savePicture("referral-picker-drawn");
    tap(picker().part("add_mc"));

    // A second picker, so that its receiver gets a note and settings apart from those of the first
    // two.
    tap("add_more_mc");
    pick(reza);
    tap("pen_text_mc");
    choose(text("popular_texts"));
    choose(u"جهت استحضار");
    savePicture("referral-picker-typed");
    tap(picker().part("add_mc"));
    EXPECT_TRUE(shows(text("refer_image")));
    EXPECT_TRUE(shows(u"جهت استحضار"));
    savePicture("referral-summary");

    tap("send_move_mc");
    EXPECT_FALSE(lastReferral()["stayInInbox"].toBool());
    const QList<QVariantMap> records = sent();
    // Two receivers from the first picker and one from the second, in the order they were added.
    ASSERT_THAT(records, SizeIs(3));
    EXPECT_EQ(records[1]["EmployeePositionId"].toInt(), 401);
    EXPECT_EQ(records[1]["CopyTypeKind"].toString(), "BlindCarbonCopy");
    EXPECT_EQ(records[1]["LetterReferSendTypeId"].toInt(), 2);
    EXPECT_EQ(records[1]["LetterReferTypeId"].toInt(), 4);
    // The chosen calendar day is sent as midnight UTC. Converting the local midnight instead would
    // give 20:30 of the day before, at three and a half hours ahead.
    EXPECT_EQ(records[1]["AnswerDate"].toDateTime(), QDateTime(day.date(), {0, 0}, Qt::UTC));
    EXPECT_EQ(records[1]["PenTypeKind"].toString(), "SlPen");
    // JPEG has no transparency, so the corner is white only if the drawing was laid on a white
    // ground.
    EXPECT_EQ(QImage::fromData(records[1]["PenReferContent"].toByteArray(), "JPEG").pixelColor(0, 0), Qt::white);
    EXPECT_EQ(records[2]["ReferText"].toString(), "جهت استحضار");
    EXPECT_EQ(records[2]["PenTypeKind"].toString(), "None");
    EXPECT_TRUE(shows(text("refer_success")));
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_EQ(completions, 1);
    // The typed note came last, and that choice is remembered for the next picker.
    EXPECT_EQ(SavedDatas2::load("last_input_interface"), Value("2"));
}

TEST_F(ReferralForms, ThePickerRemovesTheNamesakeTappedAndAsksBeforeClosingEmpty)
{
    // Two receivers share a name and differ in their codes. Removal has to go by the entry tapped:
    // going by the name could take both or the wrong one.
    startInPopUps({receiver("P103", ali), receiver("P202", ali)}, true);
    tap("remove_mc");
    choose(ali);
    EXPECT_THAT(codesOf(picker().receivers), ElementsAre("P103"));
    tap("remove_mc");
    choose(ali);

    // Adding with no receiver left asks first. The first answer stays in the picker, so the button
    // can be tapped again; the second gives the picker up and shows the summary.
    for (const QString answer : {"back", "delete_and_return"}) {
        tap(picker().part("add_mc"));
        choose(text(answer));
    }
    EXPECT_THAT(findAll<ErjaPage>(), SizeIs(1));

    tap("add_more_mc");
    pick(narges);
    // Cancelling the picker drops the name just picked; cancelling the summary then closes the
    // pop-up.
    tap("cansel_mc");
    EXPECT_THAT(ErjaManager::refers, IsEmpty());
    tap("cansel_mc");
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(ReferralForms, TheStripSetsAndClearsItsDeadlineAndReferType)
{
    // Saved before the picker opens, which then starts with the pad for typing.
    SavedDatas2::save("last_input_interface", "2");
    startInPopUps({}, true);
    WebManager::data_folders_kartabl->load(Constants::folder_Kartabl);
    EXPECT_THAT(findAll<TextPad>(), SizeIs(1));
    const Clip& clockButton = find<Clip>("clock_back_mc");
    // There is no time to set as long as there is no date.
    EXPECT_FALSE(clockButton.mouseEnabled());

    Clock::setNow(QDateTime({2027, 4, 25}, {9, 5}));
    tap("date_back_mc");
    choose(text("back"));
    // Going back without choosing a day still leaves the current moment in the fields: 25 April
    // 2027 is the 5th day of the second month of 1406.
    EXPECT_EQ(find<TextField>("date_txt").text(), "1406/2/5");
    EXPECT_EQ(find<TextField>("clock_mc").text(), "9:5");
    tap(clockButton);
    tap("ok_mc");
    EXPECT_EQ(strip().val_due_date->time().hour(), 9);
    tap("date_back_mc");
    // Clearing the date takes the time with it, and the clock button loses its tint.
    choose(text("cansel_date"));
    EXPECT_FALSE(strip().val_due_date);
    EXPECT_FALSE(clockButton.tint());

    // The second entry stands for no type and must set the value back to null, not to an entry of
    // its own.
    for (const QString& type : {QString("جهت امضا"), text("no_refer_type")}) {
        tap("erja_type_button");
        choose(type);
        EXPECT_TRUE(shows(type));
    }
    EXPECT_TRUE(strip().val_referType.isNull());
}

// No caller of the application makes such a picker; the pop-up flow and the new-letter page both ask for letter
// receivers.
TEST_F(ReferralForms, APickerOfReferralReceiversSearchesThemAndOffersConfidentiality)
{
    openInTray();
    // Declared outside the steps because the callback refers to it and runs later, when the form
    // has been made.
    std::shared_ptr<AddErjaPage> form;
    Receivers closed;
    int closings = 0;
    act([&] {
        form = make<AddErjaPage>(row(0).mail(),
                                 Callback<>{&owner,
                                            [&] {
                                                closed = form->receivers;
                                                // Counted, as the list alone would not show a
                                                // callback that ran twice.
                                                ++closings;
                                            }},
                                 PickerOptions{.type = PickerType::ReferReceivers});
        PopMenu1::popUp(text("refer"), {}, {.displayObject = form});
    });
    ASSERT_TRUE(has("mahramane_mc"));
    EXPECT_FALSE(strip().val_mahramane);
    pick(reza);
    EXPECT_EQ(server.calls("GetReferReceiverContact").size(), 1);
    EXPECT_THAT(server.calls("GetLetterReceiverContact"), IsEmpty());

    tap("mahramane_mc");
    EXPECT_TRUE(strip().val_mahramane);
    // The second frame is the ticked box, the first the empty one.
    EXPECT_EQ(find<Clip>("mahramane_mc").currentFrame(), 2);
    tap(picker().part("add_mc"));
    EXPECT_EQ(closings, 1);
    ASSERT_THAT(codesOf(closed), SizeIs(1));
    EXPECT_TRUE(closed[0]->IsConfidential);

    // Adding has called the callback but not closed the pop-up, so the same picker can still be
    // used.
    tap("mahramane_mc");
    EXPECT_FALSE(strip().val_mahramane);
    EXPECT_EQ(find<Clip>("mahramane_mc").currentFrame(), 1);
}

TEST_F(ReferralForms, APadLeftEmptySendsNoDrawnNote)
{
    startInPopUps();
    tap("add_more_mc");
    pick(narges);
    // The pad for drawing must be there, or the missing note would prove nothing.
    ASSERT_FALSE(findAll<DrawPad>().empty());
    tap(picker().part("add_mc"));
    tap("send_move_mc");
    const QList<QVariantMap> records = sent();
    ASSERT_FALSE(records.isEmpty());
    EXPECT_EQ(records.back()["PenTypeKind"].toString(), "None");
    EXPECT_TRUE(records.back()["PenReferContent"].toByteArray().isEmpty());
}

TEST_F(ReferralForms, TheSummaryShowsANoteAsItWasWritten)
{
    const SharedReceiver record = receiver("P201", reza);
    record->ReferText = "<b>فوری</b>\n[[i]]مهم[[/i]]";
    startInPopUps({record});
    // The texts on the stage are split into lines and searched for a word from the note's second
    // line.
    const QStringList lines = texts().join(u'\n').split(u'\n').filter("مهم");
    ASSERT_THAT(lines, SizeIs(1));
    // The marks must appear as typed: two angle brackets from the bold pair, four square ones from
    // the italic pair. Both are counted in one line, so the note's line break does not divide the
    // text shown.
    EXPECT_EQ(lines[0].count(u'<'), 2);
    EXPECT_EQ(lines[0].count(u'['), 4);
}

TEST_F(ReferralForms, ScreensOfPickingOneReceiverForANewLetter)
{
    openInTray();
    const auto ask = [&] { ErjaManager::addReceverForSendMail(collector(), "Copy", row(0).mail(), 2); };
    // Spoils one call, so the first request shows the server's error and the next one works.
    server.fault("GetLetterReceiverContact");
    act(ask);
    EXPECT_TRUE(shows(u"خطای آزمایشی سرور"));

    act(ask);
    searchFor("ناموجود");
    EXPECT_TRUE(shows(text("no_recevier_found")));
    savePicture("referral-nobody-found");
    searchFor("رودسنگ");
    choose(u"مهندسان مشاور رودسنگ");
    ASSERT_THAT(answers, SizeIs(1));
    ASSERT_THAT(codesOf(answers[0]), ElementsAre("C902"));
    const LetterReceiverModel& picked = *answers[0][0];
    // The copy type is the one passed in; note, pen and deadline stay empty, as nothing was set
    // for them.
    EXPECT_EQ(picked.CopyTypeKind, "Copy");
    EXPECT_EQ(picked.ContactPositionId.toNumber(), 902);
    EXPECT_EQ(picked.PenTypeKind, "None");
    EXPECT_EQ(picked.ReferText, "");
    EXPECT_FALSE(picked.AnswerDate);
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(ReferralForms, RemovingForANewLetterOffersOneCopyType)
{
    openInTray();
    const Receivers all{receiver("A", reza), receiver("B", maryam, "Copy"), receiver("C", narges)};
    const auto removeFrom = [&](const QString& copyType) {
        act([&] { ErjaManager::removeSomeErja(collector(), copyType, row(0).mail(), all); });
    };
    // No receiver has this copy type, so there is nothing to offer and no list opens.
    removeFrom("BlindCarbonCopy");
    EXPECT_FALSE(Hints::isOpen());
    removeFrom("Original");
    // Going back hands over nothing, not even the unchanged list.
    choose(text("back"));
    EXPECT_THAT(answers, IsEmpty());

    removeFrom("Original");
    choose(narges);
    ASSERT_THAT(answers, SizeIs(1));
    // The callback gets everyone who is left, not just those of the type offered: first B, of the
    // other type, then A.
    EXPECT_THAT(codesOf(answers[0]), ElementsAre("B", "A"));
}

} // namespace
} // namespace orvanta::test
