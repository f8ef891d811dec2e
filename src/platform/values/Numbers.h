#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta {

/// The number that stands for "not given".
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// Locale-free: blank text is 0, "0x" starts a hexadecimal number, and anything unreadable is NaN.
double textToNumber(QStringView text);
/// The shortest text that reads back as the same number: "5", "0.25", "NaN".
QString numberToText(double number);

/// Cuts the fraction and wraps at 32 bits; NaN and the infinities give 0.
qint32 toInt32(double number);
quint32 toUint32(double number);

inline double roundHalfUp(double number)
{
    return std::floor(number + 0.5);
}

/// Cuts the fraction of a computed size, forgiving the rounding error of 1070 * (768.0 / 1070).
int truncated(double number);

/// A count as it is shown: none is below zero, so one that comes so shows as 0.
inline quint32 shownCount(qint64 count)
{
    return count > 0 ? quint32(std::min<qint64>(count, std::numeric_limits<quint32>::max())) : 0;
}

} // namespace orvanta
