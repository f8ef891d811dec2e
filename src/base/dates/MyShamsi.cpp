/*
 * Converts between moments and solar dates in local time, and writes solar dates as text. Both
 * solar types share the same two helpers: the calendar day goes through `Shamsi`, while the clock
 * fields pass unchanged. Months count from 0 in the solar types and from 1 in `Shamsi`, so each
 * helper shifts them by one.
 */
#include "base/dates/MyShamsi.h"

#include "base/dates/Shamsi.h"
#include "platform/values/Dates.h"

namespace orvanta {

namespace {

template <class Solar>
Solar toSolar(const QDateTime& moment)
{
    // The zone decides the day, so local time comes first: 22:00 in UTC is already the next day at
    // +03:30.
    const DateFields local = dateFields(moment.toLocalTime());
    const CalendarDay day = Shamsi::MiladiToShamsi(local.year, local.month, local.day);
    return {day.year, day.month - 1, day.day, local.hour, local.minute, local.second, local.millisecond};
}

QDateTime toGregorian(const SolarTime& solar)
{
    const CalendarDay day = Shamsi::ShamsiToMiladi(solar.fullYear, solar.month + 1, solar.date);
    return localDateTime({day.year, day.month, day.day, solar.hours, solar.minutes, solar.seconds, solar.milliseconds});
}

QString clockText(const SolarTime& solar, bool showSeconds = true)
{
    const QString text = QString("%1:%2").arg(solar.hours).arg(solar.minutes);
    return showSeconds ? text + u':' + QString::number(solar.seconds) : text;
}

} // namespace

SolarTime::SolarTime(int year, int monthFrom0, int day, int hour, int minute, int second, int millisecond)
    : fullYear(year),
      month(monthFrom0),
      date(day),
      hours(hour),
      minutes(minute),
      seconds(second),
      milliseconds(millisecond)
{
}

double SolarTime::shamsiTime() const
{
    // A month gets 13 places and a day 32, more than either needs, so keys sort like the dates:
    // 1403/1/1 gives 1403 * 13 * 32 + 1 = 583649. The factor 13.0 makes the whole sum a double, as
    // the milliseconds would overflow an int.
    const double days = (fullYear * 13.0 + month) * 32 + date;
    return (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
}

MyShamsi MyShamsi::miladiToShamsi(const QDateTime& moment)
{
    return toSolar<MyShamsi>(moment);
}

QDateTime MyShamsi::shamsiToMiladi(const MyShamsi& solar)
{
    return toGregorian(solar);
}

QDateTime MyShamsi::shamsiToMiladi(const QDateTime& solarFields)
{
    const DateFields local = dateFields(solarFields.toLocalTime());
    return toGregorian(
        {local.year, local.month - 1, local.day, local.hour, local.minute, local.second, local.millisecond});
}

QString MyShamsi::showStringFormat(bool showClock, bool showSeconds) const
{
    const QString day = QString("%1/%2/%3").arg(fullYear).arg(month + 1).arg(date);
    return showClock ? day + "    " + clockText(*this, showSeconds) : day;
}

QString MyShamsi::toString() const
{
    return showStringFormat(false) + "   " + clockText(*this);
}

DateShamsi DateShamsi::miladiToShamsi(const QDateTime& moment)
{
    return toSolar<DateShamsi>(moment);
}

QDateTime DateShamsi::shamsiToMiladi(const DateShamsi& solar)
{
    return toGregorian(solar);
}

QString DateShamsi::toString() const
{
    // The month is printed as stored, from 0: 1403/1/1 at 9:05:07 gives "[1403,0,1   9:5:7]".
    return QString("[%1,%2,%3   %4]").arg(fullYear).arg(month).arg(date).arg(clockText(*this));
}

} // namespace orvanta
