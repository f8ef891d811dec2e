#include "platform/values/Dates.h"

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
    const int offsetBeforeGap = wall.addDays(-1).toLocalTime().offsetFromUtc();
    return wall.addSecs(-offsetBeforeGap).toLocalTime();
}

DateFields dateFields(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
}

} // namespace orvanta
