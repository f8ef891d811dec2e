#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// Durations, padded numbers and Gregorian dates as text.
class TimeToString {
public:
    /// Rounded up, as "01:16", or "01:00:00" from one hour on.
    static QString timeInString(double seconds);
    /// A number or a text, padded on the left with "0" and never cut.
    static QString numToString(const Value& value, int length = 2);
    /// "01:02:03" is 3723; a part that is no number counts 0.
    static quint32 stringToNumBased60(const QString& text);
    /// "2024/3/5 09:05:07", in local time.
    static QString dateToString(const QDateTime& date, bool showClock = false, bool showSeconds = false);
    /// 1005 is "1:5".
    static QString miliSecontToString(qint64 milliseconds);
};

} // namespace orvanta
