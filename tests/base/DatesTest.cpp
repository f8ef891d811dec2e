/*
 * Checks the conversion between Gregorian and solar dates, and the texts that dates and durations
 * are written to and read from. The calendar arithmetic is compared with ICU day by day; the other
 * tests use fixed moments. Expected local times follow Tehran's clock, except where a test sets
 * the zone itself.
 */
#include "platform/values/Dates.h"

#include "base/dates/MyShamsi.h"
#include "base/dates/ServerDate.h"
#include "base/dates/Shamsi.h"
#include "base/dates/TimeToString.h"
#include "support/Test.h"

#include <unicode/ucal.h>

namespace orvanta::test {

namespace {

// The calendar and the start of the day both use UTC, since a zone offset between them could shift
// the date. ICU counts months from 0, hence the added 1.
CalendarDay solarDayByIcu(QDate day)
{
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUCalendarPointer owner(ucal_open(u"UTC", -1, "@calendar=persian", UCAL_DEFAULT, &status));
    UCalendar* calendar = owner.getAlias();
    ucal_setMillis(calendar, double(day.startOfDay(Qt::UTC).toMSecsSinceEpoch()), &status);
    const auto get = [&](UCalendarDateFields field) { return ucal_get(calendar, field, &status); };
    return {get(UCAL_YEAR), get(UCAL_MONTH) + 1, get(UCAL_DATE)};
}

TEST(Shamsi, AgreesWithIcuBothWaysOnEveryDay)
{
    // Covers some 73,000 days, and the assertions stop at the first one that differs.
    for (QDate day(1900, 1, 1); day.year() <= 2100; day = day.addDays(1)) {
        const CalendarDay solar = solarDayByIcu(day);
        const CalendarDay gregorian{day.year(), day.month(), day.day()};
        ASSERT_EQ(Shamsi::MiladiToShamsi(day.year(), day.month(), day.day()), solar) << qPrintable(day.toString());
        ASSERT_EQ(Shamsi::ShamsiToMiladi(solar.year, solar.month, solar.day), gregorian) << qPrintable(day.toString());
    }
}

TEST(Shamsi, CarriesWhatIsOutOfRange)
{
    // This is the first day of 979, so the day before it must fall on the 29th of the last month
    // of 978.
    EXPECT_EQ(Shamsi::MiladiToShamsi(1600, 3, 20), CalendarDay({979, 1, 1}));
    EXPECT_EQ(Shamsi::MiladiToShamsi(1600, 3, 19), CalendarDay({978, 12, 29}));
    // The seventh month has 30 days, so day 31 carries into the eighth. The last month of 1402 has
    // 29, so its day 30 and the first of a month 13 are both the new year's day of 1403.
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1402, 7, 31), Shamsi::ShamsiToMiladi(1402, 8, 1));
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1402, 12, 30), CalendarDay({2024, 3, 20}));
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1402, 13, 1), CalendarDay({2024, 3, 20}));
}

TEST(MyShamsi, UsesTheLocalDayAndTime)
{
    // At +03:30 this is 01:05:07 on the next day, the first of 1403. `MyShamsi` counts months from
    // 0.
    const QDateTime moment = utcDateTime({2024, 3, 19, 21, 35, 7, 250});
    const MyShamsi solar = MyShamsi::miladiToShamsi(moment);
    EXPECT_EQ(solar, MyShamsi(1403, 0, 1, 1, 5, 7, 250));
    EXPECT_EQ(MyShamsi::shamsiToMiladi(solar), moment);
    EXPECT_EQ(DateShamsi::shamsiToMiladi(DateShamsi::miladiToShamsi(moment)), moment);
    // A plain date-time with solar numbers in its fields is accepted too, with months counted from
    // 1.
    EXPECT_EQ(MyShamsi::shamsiToMiladi(localDateTime({1403, 1, 1, 1, 5, 7, 250})), moment);

    // Tehran's clocks skipped this midnight.
    EXPECT_EQ(MyShamsi::shamsiToMiladi(MyShamsi(1400, 0, 2)), QDate(2021, 3, 22).startOfDay());
    // The last millisecond of one year must sort before the first moment of the next.
    EXPECT_LT(MyShamsi(1402, 11, 29, 23, 59, 59, 999).shamsiTime(), MyShamsi(1403, 0, 1).shamsiTime());
}

TEST(MyShamsi, TextsAreUnpadded)
{
    const MyShamsi solar(1403, 0, 1, 9, 5, 7);
    EXPECT_EQ(solar.showStringFormat(), "1403/1/1    9:5:7");
    EXPECT_EQ(solar.showStringFormat(true, false), "1403/1/1    9:5");
    EXPECT_EQ(solar.showStringFormat(false), "1403/1/1");
    EXPECT_EQ(solar.toString(), "1403/1/1   9:5:7");
    // This text shows the month as stored, 0, where those above add 1.
    EXPECT_EQ(DateShamsi(1403, 0, 1, 9, 5, 7).toString(), "[1403,0,1   9:5:7]");
}

TEST(TimeToString, WritesAndReadsDurations)
{
    // Fractions round up before the split: 59.1 becomes 60 and so 01:00, and 75.2 becomes 76 and
    // so 01:16. Hours appear from 3600 seconds on and may pass 99. Reading the text back gives the
    // rounded seconds.
    for (const auto& [seconds, text] :
         {std::pair{0.0, "00:00"}, {59.1, "01:00"}, {75.2, "01:16"}, {3600, "01:00:00"}, {360'061, "100:01:01"}}) {
        EXPECT_EQ(TimeToString::timeInString(seconds), text);
        EXPECT_EQ(TimeToString::stringToNumBased60(text), std::ceil(seconds));
    }
    // The hour gives 3600, the unreadable minutes count as 0 and 2.9 is cut to 2.
    EXPECT_EQ(TimeToString::stringToNumBased60("1:x:2.9"), 3602u);
    EXPECT_EQ(TimeToString::numToString(123), "123");
    EXPECT_EQ(TimeToString::numToString("12", 5), "00012");
    EXPECT_EQ(TimeToString::miliSecontToString(1005), "1:5");

    // Converted to UTC first, so that 09:05 in the texts shows they are written in local time.
    const QDateTime moment = localDateTime({2024, 3, 5, 9, 5, 7}).toUTC();
    EXPECT_EQ(TimeToString::dateToString(moment, false, true), "2024/3/5");
    EXPECT_EQ(TimeToString::dateToString(moment, true), "2024/3/5 09:05");
    EXPECT_EQ(TimeToString::dateToString(moment, true, true), "2024/3/5 09:05:07");
}

TEST(ServerDate, WritesTheZoneOfThatDate)
{
    const QDateTime moment = utcDateTime({2021, 6, 5, 5, 35, 7});
    // Tehran was on summer time that June, hence +04:30. The month and day are unpadded, and a
    // zero offset is written with a minus.
    for (const auto& [zone, text] : {std::pair{"Asia/Tehran", "2021-6-5T10:05:07+04:30"},
                                     {"UTC", "2021-6-5T05:35:07-00:00"},
                                     {"America/St_Johns", "2021-6-5T03:05:07-02:30"}}) {
        Sandbox::setTimeZone(zone);
        EXPECT_EQ(ServerDate::dateToServerDate2(moment), text);
        EXPECT_EQ(ServerDate::serverDateToDate2(text), moment);
    }
    EXPECT_EQ(ServerDate::dateToServerDate2(std::nullopt), "");
}

TEST(ServerDate, ReadsLeniently)
{
    // Each text means the same moment: the fraction is dropped, a missing zone counts as UTC, and
    // 30 February of a leap year carries to 1 March.
    for (const char* text :
         {"2024-03-01T09:05:07.25+03:30", "2024-03-01T05:35:07", "2024-03-01T05:35:07Z", "2024-2-30T05:35:07"})
        EXPECT_EQ(ServerDate::serverDateToDate2(text), utcDateTime({2024, 3, 1, 5, 35, 7})) << text;
    // A lone date, a lone time and a time without seconds give no value.
    for (const char* text : {"", "2024-03-05", "10:30", "2024-03-05T10:30"})
        EXPECT_EQ(ServerDate::serverDateToDate2(text), std::nullopt) << text;
}

} // namespace

} // namespace orvanta::test
