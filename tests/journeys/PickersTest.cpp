/*
 * Opens the date picker and the clock picker as pop-ups and works them by taps and drags. Both
 * report through callbacks tied to one owner, and the fixture gathers chosen dates, failures and
 * steps back separately. The device's clock is set to a fixed moment, while the calendar normally
 * goes by the date that the server gives. A test of the calendar therefore prepares the server's
 * answer before it opens the picker.
 */
#include "base/Obj.h"
#include "controls/PopMenu2.h"
#include "controls/diagrams/calender/CalenderBox.h"
#include "journeys/Journey.h"
#include "orvanta/pages/erja/ClockDivider.h"
#include "orvanta/pages/erja/ClockSelector.h"
#include "orvanta/pages/erja/DateSelector.h"
#include "platform/display/Clip.h"
#include "platform/text/TextField.h"
#include "service/webService/WebEvent.h"

#include <QtMath>

namespace orvanta::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pickers : public Journey {
protected:
    // The device's day differs from the 1st of March that tests let the server give, so a result
    // shows whose date was used.
    Pickers() { Clock::setNow({{2025, 4, 9}, {10, 0}}); }

    // Without a marked day the calendar marks today; whose today that is depends on useServerDate.
    void openDates(const std::optional<QDateTime>& marked = {}, bool useServerDate = true)
    {
        DateSelector::popUp(text("due_date"),
                            {&owner, [this](const std::optional<QDateTime>& date) { answers.push_back(date); }},
                            {&owner, [this](const WebEvent& failure) { errors.push_back(failure.failure); }},
                            {&owner, [this] { ++backs; }}, marked, useServerDate);
        tick(20);
    }
    void openClock(const QDateTime& date)
    {
        ClockSelector::popUp({&owner, [this](const QDateTime& chosen) { answers.emplace_back(chosen); }},
                             {&owner, [this] { ++backs; }}, date);
        tick(20);
    }
    // A point 130 units from the dial's centre, with degrees counted clockwise from the top: 90
    // gives (130, 0), the place of the three. The cosine is negated because y grows downwards.
    // Dial 0 is that of the hours, 1 that of the minutes.
    static QPointF onDial(std::size_t dial, double degrees)
    {
        const double angle = qDegreesToRadians(degrees);
        return findAll<ClockDivider>().at(dial)->localToGlobal({130 * std::sin(angle), -130 * std::cos(angle)});
    }
    // Neither number is padded, so five past three reads 3:5.
    static QString clockFace() { return find<TextField>("hou_txt").text() + ':' + find<TextField>("min_txt").text(); }

    Object owner;
    // An entry without a value means that the date was cleared.
    std::vector<std::optional<QDateTime>> answers;
    /// The case of each failure that the picker handed on.
    std::vector<Failure> errors;
    int backs = 0;
};

} // namespace

TEST_F(Pickers, TheCalendarOpensOnTheServersMonthAndGivesTheStartOfADay)
{
    signIn();
    server.answerWith("GetServerDateTime", QDateTime({2025, 3, 1}, {12, 0}));
    // The marked day falls in the month after the server's, yet the calendar opens on the
    // server's. The late hour shows that the answer is cut to the start of the day.
    openDates(QDateTime({2025, 3, 25}, {23, 59, 59}));
    EXPECT_TRUE(shows(u"اسفند/1403"));
    EXPECT_FALSE(shows(text("selected_date")));

    tap("next_month_mc");
    EXPECT_TRUE(shows(u"فروردین/1404"));
    choose(text("selected_date"));
    tap("preve_month_mc");
    tap("preve_month_mc");
    EXPECT_TRUE(shows(u"بهمن/1403"));
    tap("today_mc");
    // The first cell is the 1st of Esfand 1403, which is 19 February 2025.
    tap(*findAll<CalenderBox>().front());
    choose(text("cansel_date"));
    EXPECT_THAT(answers, ElementsAre(QDate(2025, 3, 25).startOfDay(), QDate(2025, 2, 19).startOfDay(), std::nullopt));

    choose(text("back"));
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(PopMenu2::isOpen()) << "closing is up to the caller";
}

// The build switch is off, so that the application never refuses a day.
TEST_F(Pickers, WithTheSwitchOnADayThatEndedBeforeTheServersTodayIsRefused)
{
    signIn();
    // Static, so it outlasts the picker and has to be switched off again at the end.
    DateSelector::refusesPastDays = true;
    server.answerWith("GetServerDateTime", QDateTime({2025, 3, 1}, {12, 0}));
    openDates();
    // Finds a day by its Gregorian date among the cells shown. Esfand 1403 runs from 19 February
    // to 20 March 2025, so the three days tapped below are all there; any other day throws.
    const auto dayCell = [](QDate date) -> const CalenderBox& {
        for (const CalenderBox* cell : findAll<CalenderBox>()) {
            if (cell->data.Mdate.date() == date)
                return *cell;
        }
        throw std::runtime_error("No cell for " + date.toString(Qt::ISODate).toStdString());
    };
    const Clip& notice = find<Clip>("error_box_mc");
    EXPECT_EQ(notice.alpha(), 0);
    // While it cannot be seen, the notice must not catch taps meant for the days.
    EXPECT_FALSE(notice.mouseEnabled());

    // No time passes after the tap, so the notice is seen before it fades.
    ticksAfterAction = 0;
    tap(dayCell({2025, 2, 28}));
    EXPECT_GT(notice.alpha(), 0.5) << "the notice shows";
    tick(30);
    EXPECT_EQ(notice.alpha(), 0) << "and fades out";
    EXPECT_THAT(answers, IsEmpty());

    ticksAfterAction = 45;
    // Today itself has not ended and is accepted, as is the last day of the month.
    tap(dayCell({2025, 3, 1}));
    tap(dayCell({2025, 3, 20}));
    EXPECT_THAT(answers, ElementsAre(QDate(2025, 3, 1).startOfDay(), QDate(2025, 3, 20).startOfDay()));
    EXPECT_THAT(errors, IsEmpty());
    DateSelector::refusesPastDays = false;
}

TEST_F(Pickers, WithoutTheServersDateOnlyTheDevicesServes)
{
    signIn();
    // With the date held back the picker shows no menu. Stopping the server then makes the request
    // fail after the picker was closed.
    server.hold("GetServerDateTime");
    openDates();
    EXPECT_FALSE(has("top_menu_mc"));
    PopMenu2::close();
    tick(20);
    server.stop();
    tick(20);
    EXPECT_THAT(errors, IsEmpty()) << "a closed picker hears nothing";

    openDates();
    EXPECT_THAT(errors, ElementsAre(Failure::connection));
    EXPECT_THAT(findAll<CalenderBox>(), IsEmpty());

    openDates({}, false);
    choose(text("selected_date"));
    EXPECT_THAT(answers, ElementsAre(QDate(2025, 4, 9).startOfDay()));
    EXPECT_THAT(errors, ElementsAre(Failure::connection));
}

TEST_F(Pickers, TheClockGivesBackTheTimeItWasOpenedOn)
{
    start();
    // Half past midnight and half past noon have the same face, so the picker must remember the
    // half of the day. Seconds and milliseconds, which it does not show, must come back as well.
    const std::pair<QDateTime, QString> cases[] = {
        {{{2025, 4, 9}, {0, 30}}, "12:30"},
        {{{2025, 4, 9}, {12, 30}}, "12:30"},
        {{{2025, 4, 9}, {15, 5, 7, 250}}, "3:5"},
        {{{2021, 3, 22}, {12, 30}}, "12:30"}, // This day had no 00:30.
    };
    for (const auto& [date, face] : cases) {
        openClock(date);
        EXPECT_EQ(clockFace(), face);
        tap("ok_mc");
        // Empties the list too, so that the next case starts without answers.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(date));
    }
}

TEST_F(Pickers, AClockWithoutADateStartsNowAndItsTwelveIsMidnightOrNoon)
{
    start();
    ClockSelector::popUp({&owner, [this](const QDateTime& chosen) { answers.emplace_back(chosen); }},
                         {&owner, [this] { ++backs; }});
    tick(20);
    EXPECT_EQ(clockFace(), "10:0");
    // An hour takes up 30 degrees and the fraction is dropped: 15 / 30 = 0.5 gives 0, shown as 12.
    // The clock stood in the morning, so this is midnight until the switch makes it noon.
    tap(onDial(0, 15));
    EXPECT_EQ(clockFace(), "12:0");
    tap("ok_mc");
    tap("switch_mc");
    tap("ok_mc");
    ASSERT_EQ(answers.size(), 2u);
    // Drops the seconds, which come from the running clock and are not what is tested.
    const auto minuteOf = [](const QDateTime& time) {
        return QDateTime(time.date(), {time.time().hour(), time.time().minute()});
    };
    EXPECT_EQ(minuteOf(*answers[0]), QDateTime({2025, 4, 9}, {0, 0})) << "on the day it was opened";
    EXPECT_EQ(minuteOf(*answers[1]), QDateTime({2025, 4, 9}, {12, 0}));
}

TEST_F(Pickers, ADialFollowsThePointerOnlyWhilePressed)
{
    start();
    openClock({{2025, 4, 9}, {7, 0}});
    moveTo(onDial(0, 105));
    EXPECT_EQ(clockFace(), "7:0");

    tap(onDial(0, 75));
    // A minute takes up 6 degrees: 93 / 6 = 15.5 starts the drag at 15 and 273 / 6 = 45.5 ends it
    // at 45. The move that follows comes after the release and changes nothing.
    drag(onDial(1, 93), onDial(1, 273));
    moveTo(onDial(1, 33));
    EXPECT_EQ(clockFace(), "2:45");

    tap("switch_mc");
    tap("ok_mc");
    tap("cansel_mc");
    EXPECT_THAT(answers, ElementsAre(QDateTime({2025, 4, 9}, {14, 45})));
    EXPECT_EQ(backs, 1);
}

TEST_F(Pickers, TheMarkedDaysCaptionCanBeReadInANarrowWindow)
{
    resize(390, 844);
    signIn();
    openDates(QDateTime({2025, 4, 14}, {7, 0}));
    const auto& strips = find<CelenderBoxContent>();
    const auto* caption = Obj::findThisClass<TextField>(&strips);
    ASSERT_NE(caption, nullptr);
    // The font size is in stage units; times the window's scale it gives pixels.
    EXPECT_GE(caption->defaultTextFormat().size * window().stageToWindow().m11(), 10) << "pixels high";
    const QRectF shown = areaOf(text("selected_date"));
    EXPECT_TRUE(strips.parent()->stageBounds().contains(shown)) << "within its day";
    EXPECT_GE(caption->height(), caption->textHeight()) << "not cut";
}

TEST_F(Pickers, Screens)
{
    signIn();
    // Holds the date so that the waiting state can be pictured.
    server.hold("GetServerDateTime");
    openDates(QDateTime({2025, 4, 14}, {7, 0}));
    savePicture("date-picker-waiting");
    server.release();
    tick(5);
    savePicture("date-picker");
    openDates();
    savePicture("date-picker-today");
    openClock({{2025, 4, 9}, {15, 25}});
    savePicture("clock-picker");
}

} // namespace orvanta::test
