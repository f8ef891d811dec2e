/*
 * Converts between numbers and text and narrows doubles to integers, bringing each into range
 * before the cast, as C++ leaves an out-of-range cast undefined.
 */
#include "platform/values/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace orvanta {

double textToNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;

    bool ok = false;
    double number = 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        number = double(text.toULongLong(&ok, 16));
    else if (text == u"Infinity" || text == u"-Infinity")
        return text.front() == u'-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    else
        number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : NaN;
}

QString numberToText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    if (number == 0)
        return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

quint32 toUint32(double number)
{
    constexpr double twoTo32 = 4294967296.0;
    // The remainder keeps its sign, and the step through qint64 makes the wrap defined: -1 becomes
    // 4294967295, which toInt32 turns back into -1.
    return std::isfinite(number) ? quint32(qint64(std::fmod(number, twoTo32))) : 0;
}

qint32 toInt32(double number)
{
    return qint32(toUint32(number));
}

int truncated(double number)
{
    constexpr double limit = std::numeric_limits<int>::max();
    // The nudge points away from zero: 767.99999999 gives 768 and -767.99999999 gives -768.
    return std::isnan(number) ? 0 : int(std::clamp(number + std::copysign(1e-7, number), -limit, limit));
}

} // namespace orvanta
