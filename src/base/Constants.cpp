/*
 * Packs texts into one and splits them again, builds server addresses from the current settings,
 * and formats dates.
 */
#include "base/Constants.h"

#include "base/dates/MyShamsi.h"
#include "platform/device/Log.h"
#include "platform/net/Address.h"

namespace orvanta {

namespace {

constexpr QChar separator = u'_';
constexpr QChar escape = u'/';

} // namespace

QRectF Constants::pagesSize()
{
    if (!pagesSize_)
        trace("PageSize is not defined yet");
    return pagesSize_.value_or(QRectF(0, 0, 100, 100));
}

QString Constants::joinTexts(QStringList texts)
{
    // Escapes are doubled first, or those added for the separators would be doubled too. The texts
    // "a_b" and "c/d" become "a/_b_c//d".
    for (QString& text : texts)
        text.replace(escape, QString(2, escape)).replace(separator, QString(escape) + separator);
    return texts.join(separator);
}

QStringList Constants::splitThese(const QString& joined)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < joined.size(); ++i) {
        // An escape is skipped and the character after it is taken as it is, even a separator. An
        // escape at the very end is dropped.
        if (joined[i] == separator)
            parts.append(QString());
        else if (joined[i] != escape || ++i < joined.size())
            parts.last() += joined[i];
    }
    return parts;
}

QString Constants::onServer(const QString& path)
{
    return orvanta::onServer(QUrl(http + IP + port), path).toString(QUrl::FullyEncoded);
}

QString Constants::createImage(const QString& path)
{
    return path.isEmpty() ? path : onServer(path);
}

QString Constants::dateToShamsiString(const QDateTime& date, bool showTimeTo, bool showSeconds)
{
    return MyShamsi::miladiToShamsi(date).showStringFormat(showTimeTo, showSeconds);
}

} // namespace orvanta
