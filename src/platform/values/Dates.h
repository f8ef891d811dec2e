#pragma once

#include <QDateTime>

namespace orvanta {

/// Calendar fields that may be out of range: day 32 of January is 1 February, hour -1 is the evening before.
struct DateFields {
    int year = 1970;
    /// Counted from 1.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// A wall-clock time that a daylight-saving change skipped gives the time an hour later.
QDateTime localDateTime(const DateFields& fields);
QDateTime utcDateTime(const DateFields& fields);
/// The fields in the zone that the value carries.
DateFields dateFields(const QDateTime& moment);

/// The same wall-clock time, marked as one that came without a zone, so that it goes back without one. It reads as
/// local time. Invalid stays invalid.
QDateTime wallClock(const QDateTime& moment);
bool isWallClock(const QDateTime& moment);

} // namespace orvanta
