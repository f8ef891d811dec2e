/*
 * Builds a Persian month calendar for a fixed day and checks where its cells lie, what colours
 * they show and which dates a tap reports. Each test calls open first, since the helpers read the
 * calendar it creates. Cells are searched anew at each call because changing the month can replace
 * them.
 */
#include "base/Obj.h"
#include "controls/diagrams/calender/Calender.h"
#include "controls/diagrams/calender/CalenderBox.h"
#include "controls/diagrams/calender/CalenderConstants.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

class MonthCalendar : public StageTest {
protected:
    static constexpr double cellWidth = 100;

    static QDateTime at(int year, int month, int day, int hour = 12) { return {{year, month, day}, {hour, 0}}; }

    void open(const QDateTime& today)
    {
        stage().removeAllChildren();
        calendar = stage().add<Calender>(QRectF(0, 0, 7 * cellWidth, 640), today);
    }
    std::vector<CalenderBox*> cells() const { return Obj::findAllClass<CalenderBox>(calendar); }
    CalenderBox& day(int number) const { return *cells().at(std::size_t(number - 1)); }
    /// The column from the right, and the row.
    QPoint placeOf(int number) const
    {
        // The width of 700 makes each column 100 wide, so x = 600 is column 0 and x = 0 is column
        // 6. Rows count from day 1, which must therefore lie in the top row.
        return {6 - qRound(day(number).x() / cellWidth), qRound((day(number).y() - day(1).y()) / day(1).height())};
    }
    QColor colorOf(int number, double y = 10) { return colorAt(day(number).localToGlobal({12, y})); }

    Calender* calendar = nullptr;
};

} // namespace

TEST_F(MonthCalendar, WeeksRunFromTheRightAndASixthWrapsIntoTheFirst)
{
    open(at(2025, 3, 28));
    ASSERT_EQ(cells().size(), 31u);
    EXPECT_EQ(placeOf(1), QPoint(6, 0));
    EXPECT_EQ(placeOf(2), QPoint(0, 1));
    EXPECT_EQ(placeOf(29), QPoint(6, 4));
    // The month begins on a Friday, the leftmost column, so day 29 already fills the fifth row.
    // Days 30 and 31 go into the free cells at the right of the first row, which a month starting
    // this late leaves empty.
    EXPECT_EQ(placeOf(30), QPoint(0, 0));
    EXPECT_EQ(placeOf(31), QPoint(1, 0));
    EXPECT_GT(areaOf(u"شنبه").left(), 6 * cellWidth - 1);
    EXPECT_LT(areaOf(u"جمعه").right(), cellWidth + 1);

    EXPECT_EQ(colorOf(1), rgb(0x555555));
    EXPECT_EQ(colorOf(2), rgb(0xFFFFFF));
    EXPECT_EQ(colorOf(8), rgb(0xF46E31)) << "today wins over Friday";
}

TEST_F(MonthCalendar, AMonthWithAMissingMidnightHasEveryDayOnce)
{
    open(at(2021, 4, 10));
    ASSERT_EQ(cells().size(), 31u);
    for (int number = 1; number <= 31; ++number) {
        EXPECT_EQ(day(number).data.title, QString::number(number));
        // In Iran the clocks jumped from 00:00 to 01:00 on 22 March 2021, so day 2 begins at one
        // o'clock. Stepping by 24 hours instead of by date would shift the days after it.
        EXPECT_EQ(day(number).data.Mdate, QDateTime(QDate(2021, 3, 20).addDays(number), {number == 2 ? 1 : 0, 0}));
        EXPECT_EQ(placeOf(number), QPoint(number % 7, number / 7));
    }

    std::optional<CalenderEvent> heard;
    stage().on(CalenderEvent::DATE_SELECTED, calendar, [&](CalenderEvent& event) { heard = event; });
    tap(day(2));
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->beginDate, at(2021, 3, 22, 1));
    EXPECT_EQ(heard->endDate, at(2021, 3, 23, 0));
}

TEST_F(MonthCalendar, MovesOverTheNewYearAndKeepsItsItems)
{
    open(at(2025, 3, 1));
    CalenderContents items;
    // This item ends at the midnight that opens day 2, and day 2 still shows its strip. The second
    // item has no length at all and is drawn on its day too.
    items.addContent(1, "جلسه", at(2025, 2, 19), at(2025, 2, 20, 0), 0xFF0000);
    items.addContent(2, "سفر", at(2025, 2, 20, 0), at(2025, 2, 20, 0), 0x0000FF);
    calendar->updateCalendetContents(items);

    const CalenderBox* first = &day(1);
    calendar->currentMonth();
    EXPECT_EQ(&day(1), first) << "today's month is not built again";
    EXPECT_EQ(cells().size(), 30u);

    calendar->nextMonth();
    EXPECT_EQ(calendar->currentYear() + calendar->currentMonthName(), "1404فروردین");
    EXPECT_FALSE(shows(u"جلسه"));
    calendar->preveMonth();
    calendar->preveMonth();
    EXPECT_EQ(calendar->currentYear() + calendar->currentMonthName(), "1403بهمن");

    calendar->currentMonth();
    const double low = day(1).height() - 12;
    EXPECT_EQ(colorOf(1, low), rgb(0xFF0000));
    // The strips lie in a band along the foot of the cell, clear of its number.
    EXPECT_EQ(colorOf(2, 30), rgb(0xFFFFFF));
    // Day 2 carries both items, so the red strip sits 24 above the blue one.
    EXPECT_EQ(colorOf(2, low - 24), rgb(0xFF0000));
    EXPECT_EQ(colorOf(2, low), rgb(0x0000FF));
    EXPECT_EQ(colorOf(3, low), rgb(0x555555));
}

TEST(CalendarColors, AreLightAndFollowFromTheText)
{
    EXPECT_EQ(CalenderConstants::generateColor(u"abc"), 0xADF4C6u);
    EXPECT_EQ(CalenderConstants::generateColor(u""), 0xAAAAAAu);
}

} // namespace orvanta::test
