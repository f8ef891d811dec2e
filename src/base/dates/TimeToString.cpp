/*
 * Turns durations and dates into text, and reads durations back from parts separated by colons.
 */
#include "base/dates/TimeToString.h"

#include "platform/values/Numbers.h"

namespace orvanta {

QString TimeToString::timeInString(double seconds)
{
    // Rounding comes before the split into parts, so 59.2 gives "01:00" and not "00:60".
    const qint32 whole = toInt32(std::ceil(seconds));
    const QString text = numToString(whole / 60 % 60) + u':' + numToString(whole % 60);
    return whole >= 3600 ? numToString(whole / 3600) + u':' + text : text;
}

QString TimeToString::numToString(const Value& value, int length)
{
    return value.toText().rightJustified(length, u'0');
}

quint32 TimeToString::stringToNumBased60(const QString& text)
{
    quint32 number = 0;
    // Each further part moves the earlier ones up by a factor of 60: "1:16" is 1 * 60 + 16 = 76.
    for (const QString& part : text.split(u':'))
        number = number * 60 + toUint32(textToNumber(part));
    return number;
}

QString TimeToString::dateToString(const QDateTime& date, bool showClock, bool showSeconds)
{
    // Without the clock, `showSeconds` has no effect.
    const char* clock = !showClock ? "" : showSeconds ? " HH:mm:ss" : " HH:mm";
    return date.toLocalTime().toString(QString("yyyy/M/d") + clock);
}

QString TimeToString::miliSecontToString(qint64 milliseconds)
{
    return QString("%1:%2").arg(milliseconds / 1000).arg(milliseconds % 1000);
}

} // namespace orvanta
