/*
 * Writes a moment as local wall time with its zone offset, and reads such text back by taking the
 * wall time as UTC and then shifting it by the offset.
 */
#include "base/dates/ServerDate.h"

#include "base/dates/TimeToString.h"
#include "platform/values/Dates.h"
#include "platform/values/Numbers.h"

namespace orvanta {

namespace {

int numberAt(const QStringList& pieces, int index)
{
    return toInt32(textToNumber(pieces.value(index)));
}

} // namespace

QString ServerDate::dateToServerDate2(const std::optional<QDateTime>& date)
{
    if (!date || !date->isValid())
        return "";
    const QDateTime local = date->toLocalTime();
    const int offsetMinutes = local.offsetFromUtc() / 60;
    // Minutes go in where `timeInString` expects seconds, so its minutes and seconds read as hours
    // and minutes: 210 gives "03:30".
    return QString::number(local.date().year()) + local.toString(u"-M-d'T'HH:mm:ss") +
           (offsetMinutes > 0 ? u'+' : u'-') + TimeToString::timeInString(std::abs(offsetMinutes));
}

std::optional<QDateTime> ServerDate::serverDateToDate2(const QString& text)
{
    const QStringList halves = text.split(u'T');
    const QStringList day = halves[0].split(u'-');
    // Without a "T" this is a single empty part, which the size check turns away.
    const QStringList clock = halves.value(1).split(u':');
    if (clock.size() < 3)
        return std::nullopt;

    // The split at colons also cuts the zone: "09:05:07+03:30" leaves "07+03" here and "30" in the
    // fourth part.
    const bool isAhead = clock[2].contains(u'+');
    const QStringList secondsAndZone = clock[2].split(isAhead ? u'+' : u'-');
    const qint64 zoneMinutes = secondsAndZone.size() > 1 ? numberAt(secondsAndZone, 1) * 60LL + numberAt(clock, 3) : 0;
    // The closing "Z" of a time in UTC is no part of its seconds.
    const int seconds = numberAt(secondsAndZone[0].split(u'Z'), 0);
    const QDateTime wall = utcDateTime(
        {numberAt(day, 0), numberAt(day, 1), numberAt(day, 2), numberAt(clock, 0), numberAt(clock, 1), seconds});
    // A zone ahead of UTC is subtracted: 09:05:07+03:30 is 05:35:07 in UTC.
    return wall.addSecs(60 * (isAhead ? -zoneMinutes : zoneMinutes)).toLocalTime();
}

std::optional<QDateTime> ServerDate::copyDate(const std::optional<QDateTime>& date)
{
    return date ? std::optional(date->toLocalTime()) : std::nullopt;
}

} // namespace orvanta
