/*
 * Converts by way of a day count from one fixed day known in both calendars. One direction splits
 * the count into cycles, years and months, the other adds them up again, so both must use the same
 * constants.
 */
#include "base/dates/Shamsi.h"

#include "platform/values/Dates.h"

namespace orvanta {

namespace {

/// A cycle of leap years starts with 979/1/1.
constexpr int firstYear = 979;
// The Gregorian date of 979/1/1.
const QDate firstDay(1600, 3, 20);

constexpr int yearsPerCycle = 33;
// 33 * 365 days and 8 leap days.
constexpr int daysPerCycle = 12053;
constexpr int daysPerFourYears = 1461;
/// The first six months have 31 days, the others 30 or fewer.
constexpr int daysInLongMonths = 6 * 31;

struct Division {
    qint64 quotient;
    int remainder;
};

/// Rounds downward, so that days before the first cycle convert too.
Division divide(qint64 value, int divisor)
{
    // The remainder is never negative: -1 divided by 33 gives quotient -1 and remainder 32.
    const int remainder = int((value % divisor + divisor) % divisor);
    return {(value - remainder) / divisor, remainder};
}

} // namespace

CalendarDay Shamsi::MiladiToShamsi(int year, int month, int day)
{
    const auto [cycles, dayOfCycle] = divide(firstDay.daysTo(utcDateTime({year, month, day}).date()), daysPerCycle);
    int solarYear = firstYear + yearsPerCycle * int(cycles) + 4 * (dayOfCycle / daysPerFourYears);
    int dayOfYear = dayOfCycle % daysPerFourYears;
    // The first year of each four has 366 days, the rest 365. Day 366, counted from 0, becomes day
    // 0 of the second year.
    if (dayOfYear >= 366) {
        solarYear += (dayOfYear - 1) / 365;
        dayOfYear = (dayOfYear - 1) % 365;
    }

    if (dayOfYear < daysInLongMonths)
        return {solarYear, dayOfYear / 31 + 1, dayOfYear % 31 + 1};
    const int dayOfSecondHalf = dayOfYear - daysInLongMonths;
    return {solarYear, dayOfSecondHalf / 30 + 7, dayOfSecondHalf % 30 + 1};
}

CalendarDay Shamsi::ShamsiToMiladi(int year, int month, int day)
{
    // Month 13 becomes the first month of the next year.
    const auto [carriedYears, monthsBefore] = divide(qint64(month) - 1, 12);
    const auto [cycles, yearOfCycle] = divide(year + carriedYears - firstYear, yearsPerCycle);
    // The last term counts the leap days of earlier years in the cycle: 1 for years 1 to 4, then 2
    // from year 5.
    const qint64 daysBeforeYear = cycles * daysPerCycle + 365 * qint64(yearOfCycle) + (yearOfCycle + 3) / 4;
    // Seven months before give 210 + 6 = 216 days, which is six of 31 and one of 30.
    const int daysBeforeMonth = 30 * monthsBefore + std::min(monthsBefore, 6);

    const QDate date = firstDay.addDays(daysBeforeYear + daysBeforeMonth + day - 1);
    return {date.year(), date.month(), date.day()};
}

} // namespace orvanta
