#pragma once

#include <QDateTime>
#include <QString>

namespace orvanta::server {

/// The local day in the solar calendar, as "1405/01/09"; null for an invalid moment.
QString solarDate(const QDateTime& moment);
/// The solar date, a blank and the local time, as "1405/01/09 08:05"; null for an invalid moment.
QString solarDateTime(const QDateTime& moment);

QString withPersianDigits(QString text);

/// Whether the text holds the words searched for, however their digits, yeh, kaf and half-spaces were typed.
bool matches(const QString& text, const QString& search);

/// The body of a typed letter: two big-endian bytes of length, then UTF-8.
QByteArray toTextRecord(const QString& text);
QString fromTextRecord(const QByteArray& record);

/// The hexadecimal SHA-256.
QString digest(const QByteArray& bytes);

/// A file of the data folder, which is compiled in.
QByteArray dataFile(const QString& name);

} // namespace orvanta::server
