/*
 * Helpers for text and dates that share no state. Searching folds both sides to one spelling
 * before comparing them, and dates are worked out arithmetically from the Julian day. The rest
 * converts letter bodies to and from length-prefixed bytes, hashes, and reads compiled-in files.
 */
#include "server/Text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

namespace orvanta::server {
namespace {

constexpr char16_t persianZero = 0x06F0;
constexpr char16_t halfSpace = 0x200C;
/// The first six months of the solar year have 31 days each.
constexpr qint64 daysInLongMonths = qint64{6} * 31;

// Digits of any script become ASCII ones. A half-space becomes a blank, so a search word typed
// with one is later split into two.
QString folded(QString text)
{
    for (QChar& c : text) {
        if (c.isDigit())
            c = QChar(u'0' + c.digitValue());
        else if (c == u'ي')
            c = u'ی';
        else if (c == u'ك')
            c = u'ک';
        else if (c == halfSpace)
            c = u' ';
    }
    return text.toCaseFolded();
}

} // namespace

QString solarDate(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // The 33-year rule. QCalendar follows the 2820-year cycle, which is a day off throughout 1404.
    constexpr qint64 epochJulianDay = 1948320;
    const qint64 days = moment.toLocalTime().date().toJulianDay() - epochJulianDay;
    // 12053 days are 33 years, eight of them leap years. For 1405/01/09, days is 512809, which
    // gives year 1405 and dayOfYear 8; day and month count from 0 until they are printed.
    const qint64 year = 1 + (33 * days + 3) / 12053;
    const qint64 dayOfYear = days - 365 * (year - 1) - (8 * year + 21) / 33;
    // Day 200 lies past the 186 days of the long months: (200 - 6) / 30 is month 6, and 200 - 180
    // - 6 is day 14, printed as 07/15.
    const qint64 month = dayOfYear < daysInLongMonths ? dayOfYear / 31 : (dayOfYear - 6) / 30;
    const qint64 day = dayOfYear - 30 * month - std::min<qint64>(month, 6);
    return QString::asprintf("%lld/%02lld/%02lld", year, month + 1, day + 1);
}

QString solarDateTime(const QDateTime& moment)
{
    return moment.isValid() ? solarDate(moment) + moment.toLocalTime().time().toString(" HH:mm") : QString();
}

QString withPersianDigits(QString text)
{
    for (QChar& c : text) {
        if (c >= u'0' && c <= u'9')
            c = QChar(persianZero + c.digitValue());
    }
    return text;
}

// Words may stand in any order and inside longer words; an empty search fits every text.
bool matches(const QString& text, const QString& search)
{
    const QStringList words = folded(search).split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString haystack = folded(text);
    return std::ranges::all_of(words, [&](const QString& word) { return haystack.contains(word); });
}

QByteArray toTextRecord(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray length(2, 0);
    // Counts bytes, not letters: "سلام" has four letters but a length of 8.
    qToBigEndian(static_cast<quint16>(utf8.size()), length.data());
    return length + utf8;
}

QString fromTextRecord(const QByteArray& record)
{
    // If the length promises more than there is, mid() returns what is left.
    return record.size() < 2 ? QString() : QString::fromUtf8(record.mid(2, qFromBigEndian<quint16>(record.data())));
}

QString digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray dataFile(const QString& name)
{
    QFile file(":/server/" + name);
    // qFatal() ends the program, so no caller has to deal with a missing file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s is not compiled in", qPrintable(name));
    return file.readAll();
}

} // namespace orvanta::server
