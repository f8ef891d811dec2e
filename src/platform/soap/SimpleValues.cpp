#include "platform/soap/SimpleValues.h"

#include "platform/values/Dates.h"
#include "platform/values/Numbers.h"

#include <QLocale>

namespace orvanta::soap {

namespace {

using Kind = Type::Kind;

constexpr double largestExactInteger = 9'007'199'254'740'991;
constexpr double infinity = std::numeric_limits<double>::infinity();

template <class T>
T required(std::optional<T> converted, const Element& element)
{
    if (!converted)
        throw Malformed("the value of " + element.name + " is not of its type");
    return std::move(*converted);
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool isInteger(QStringView text)
{
    const QStringView digits = text.mid(text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0);
    return !digits.isEmpty() && std::ranges::all_of(digits, isDigit);
}

/// Whether the text begins with the pattern, in which "0" is any digit.
bool startsLike(QStringView text, QStringView pattern)
{
    const auto fits = [](QChar wanted, QChar given) { return wanted == u'0' ? isDigit(given) : wanted == given; };
    return text.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), text.begin(), fits);
}

std::optional<bool> parseBoolean(QStringView text)
{
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return std::nullopt;
}

std::optional<double> parseReal(QStringView text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<QDateTime> inZone(DateFields fields, QStringView zone)
{
    if (zone.isEmpty())
        return localDateTime(fields);
    if (zone != u"Z") {
        if (zone.size() != 6 || !(startsLike(zone, u"+00:00") || startsLike(zone, u"-00:00")))
            return std::nullopt;
        const int minutes = zone.mid(1, 2).toInt() * 60 + zone.mid(4, 2).toInt();
        fields.minute -= zone.front() == u'-' ? -minutes : minutes;
    }
    return utcDateTime(fields).toLocalTime();
}

std::optional<QDateTime> parseDateTime(QStringView text)
{
    if (!startsLike(text, u"0000-00-00"))
        return std::nullopt;
    DateFields fields{text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()};
    text = text.mid(10);
    if (startsLike(text, u"T00:00:00")) {
        fields.hour = text.mid(1, 2).toInt();
        fields.minute = text.mid(4, 2).toInt();
        fields.second = text.mid(7, 2).toInt();
        text = text.mid(9);
    }
    if (startsLike(text, u".0")) {
        text = text.mid(1);
        for (int weight = 100; startsLike(text, u"0"); text = text.mid(1), weight /= 10)
            fields.millisecond += weight * text.front().digitValue();
    }
    if (!QDate::isValid(fields.year, fields.month, fields.day) ||
        !QTime::isValid(fields.hour == 24 ? 0 : fields.hour, fields.minute, fields.second))
        return std::nullopt;
    return inZone(fields, text);
}

std::optional<QByteArray> parseBytes(const QString& text)
{
    auto result = QByteArray::fromBase64Encoding(text.toLatin1().simplified().replace(' ', QByteArrayView()),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(std::move(*result)) : std::nullopt;
}

QString withAsciiDigits(QString text)
{
    for (QChar& character : text) {
        if (character.isDigit())
            character = QChar(u'0' + character.digitValue());
    }
    return text;
}

OptionalText numberText(const Value& value, Kind kind)
{
    std::optional<double> number;
    if (const auto* text = value.as<QString>()) {
        const QString digits = withAsciiDigits(text->trimmed());
        if (isInteger(digits))
            return digits;
        number = parseReal(digits);
    } else if (value.is<double>() || value.is<bool>()) {
        number = value.toNumber();
    }
    if (!number || std::isnan(*number) || (kind == Kind::Integer && std::isinf(*number)))
        return std::nullopt;
    if (std::isinf(*number))
        return *number == infinity ? "INF" : "-INF";
    // Adding 0 turns a negative zero into a plain one.
    return QString::number((kind == Kind::Integer ? std::trunc(*number) : *number) + 0.0, 'f',
                           QLocale::FloatingPointShortest);
}

OptionalText booleanText(const Value& value)
{
    const auto* text = value.as<QString>();
    const std::optional<bool> flag = text ? parseBoolean(text->trimmed()) : value.toBool();
    return flag ? OptionalText(*flag ? "true" : "false") : std::nullopt;
}

OptionalText dateText(const Value& value, Kind kind)
{
    const auto* given = value.as<QDateTime>();
    const std::optional<QDateTime> moment = given ? *given : parseDateTime(withAsciiDigits(value.toText().trimmed()));
    if (!moment)
        return std::nullopt;
    return kind == Kind::Date ? moment->date().toString(Qt::ISODate) : moment->toUTC().toString(Qt::ISODateWithMs);
}

/// A name that the schema lacks is left for the server to judge.
QString enumerationText(const Value& value, const Type& type)
{
    const QString text = value.toText();
    const auto named = std::ranges::find(type.names, text, &std::pair<QString, double>::first);
    const auto numbered = std::ranges::find(type.names, value.toNumber(), &std::pair<QString, double>::second);
    return named == type.names.end() && numbered != type.names.end() ? numbered->first : text;
}

bool isGiven(const Value& value, Kind kind)
{
    if (const auto* number = value.as<double>())
        return !std::isnan(*number);
    if (const auto* moment = value.as<QDateTime>())
        return moment->isValid();
    if (const auto* text = value.as<QString>())
        return kind == Kind::Text || !text->trimmed().isEmpty();
    return !value.isNull();
}

OptionalText textOf(const Value& value, const Type& type)
{
    if (value.is<Record>() || value.is<List>())
        return std::nullopt;
    switch (type.kind) {
    case Kind::Boolean:
        return booleanText(value);
    case Kind::Integer:
    case Kind::Real:
        return numberText(value, type.kind);
    case Kind::DateTime:
    case Kind::Date:
        return dateText(value, type.kind);
    case Kind::Enumeration:
        return enumerationText(value, type);
    case Kind::Bytes:
        return value.is<QByteArray>() ? OptionalText(QString::fromLatin1(value.as<QByteArray>()->toBase64()))
                                      : std::nullopt;
    case Kind::Text:
        return value.toText();
    default:
        return std::nullopt;
    }
}

} // namespace

Value readSimple(const Element& element, const Type& type, QString text)
{
    if (type.kind == Kind::Text)
        return text;
    if (type.kind == Kind::Bytes)
        return required(parseBytes(text), element);

    const QStringView word = QStringView(text).trimmed();
    if (word.isEmpty())
        return {};
    switch (type.kind) {
    case Kind::Boolean:
        return required(parseBoolean(word), element);
    case Kind::Integer: {
        const double number = required(isInteger(word) ? parseReal(word) : std::nullopt, element);
        return std::abs(number) <= largestExactInteger ? Value(number) : Value(word.toString());
    }
    case Kind::Real:
        return required(parseReal(word), element);
    case Kind::DateTime:
    case Kind::Date:
        return required(parseDateTime(word), element);
    default:
        return word.toString();
    }
}

OptionalText writeSimple(const Element& element, const Value& value)
{
    if (!isGiven(value, element.type->kind))
        return std::nullopt;
    return required(textOf(value, *element.type), element);
}

QString defaultText(const Type& type)
{
    switch (type.kind) {
    case Kind::Boolean:
        return "false";
    case Kind::Integer:
    case Kind::Real:
        return "0";
    case Kind::DateTime:
        return "0001-01-01T00:00:00";
    case Kind::Date:
        return "0001-01-01";
    case Kind::Enumeration:
        return type.names.empty() ? QString() : type.names.front().first;
    default:
        return {};
    }
}

} // namespace orvanta::soap
