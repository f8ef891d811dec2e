/*
 * Turns calendar fields into date-times and back, letting out-of-range fields carry over by doing
 * the arithmetic in UTC, where no hour is skipped. The local conversion starts from that UTC
 * result. A wall-clock value carries an explicit time zone, and that zone specification is the
 * whole mark that isWallClock looks for.
 */
#include "platform/values/Dates.h"

#include <QTimeZone>

namespace orvanta {

QDateTime utcDateTime(const DateFields& fields)
{
    // Qt's calendar has no year 0.
    const QDate january(fields.year > 0 ? fields.year : fields.year - 1, 1, 1);
    const QDate day = january.addMonths(fields.month).addMonths(-1).addDays(qint64(fields.day) - 1);
    const qint64 seconds = (qint64(fields.hour) * 60 + fields.minute) * 60 + fields.second;
    return day.startOfDay(Qt::UTC).addMSecs(seconds * 1000 + fields.millisecond);
}

QDateTime localDateTime(const DateFields& fields)
{
    const QDateTime wall = utcDateTime(fields);
    QDateTime local(wall.date(), wall.time());
    if (local.isValid() || !wall.isValid())
        return local;
    // In a zone that jumps from +1 to +2 hours, 02:30 may not exist: with the offset of the day
    // before it becomes 01:30 UTC, which reads as 03:30 local time.
    const int offsetBeforeGap = wall.addDays(-1).toLocalTime().offsetFromUtc();
    return wall.addSecs(-offsetBeforeGap).toLocalTime();
}

DateFields dateFields(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
}

QDateTime wallClock(const QDateTime& moment)
{
    if (!moment.isValid())
        return moment;
    QDateTime marked(moment.date(), moment.time(), QTimeZone::systemTimeZone());
    // A time that the zone skipped cannot be marked; it still stands for the same fields.
    return marked.isValid() && marked.time() == moment.time() ? marked : localDateTime(dateFields(moment));
}

bool isWallClock(const QDateTime& moment)
{
    return moment.timeSpec() == Qt::TimeZone;
}

} // namespace orvanta
