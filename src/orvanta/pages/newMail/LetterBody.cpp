/*
 * Packs text into a length-prefixed UTF-8 record and unpacks it, giving null for what does not fit
 * the form.
 */
#include "orvanta/pages/newMail/LetterBody.h"

#include <QStringDecoder>

namespace orvanta {

std::optional<QByteArray> LetterBody::textRecord(const QString& text)
{
    QString lines = text;
    // The pairs go first, or each would become two line feeds.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const QByteArray utf8 = lines.toUtf8();
    if (utf8.size() > maxTextBytes)
        return std::nullopt;
    QByteArray record;
    record.reserve(2 + utf8.size());
    // A text of 300 bytes gets the prefix 0x01 0x2C.
    record.append(char(utf8.size() >> 8 & 0xFF)).append(char(utf8.size() & 0xFF)).append(utf8);
    return record;
}

OptionalText LetterBody::readTextRecord(const QByteArray& record)
{
    if (record.size() < 2)
        return std::nullopt;
    // Without quint8, a signed char from 0x80 up would make the length negative.
    const qsizetype length = quint8(record[0]) << 8 | quint8(record[1]);
    if (record.size() - 2 < length)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(record).sliced(2, length));
    // Malformed UTF-8 gives null too, not a text with replacement characters.
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace orvanta
