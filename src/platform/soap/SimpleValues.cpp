/*
 * Converts between the text of simple XML values and the program's own values, in both directions,
 * as the schema type demands. Small helpers return nothing when a text or value does not fit;
 * readSimple() and writeSimple() turn that into a Malformed that names the element. Reading takes
 * the text as XML Schema writes it, while writing is more lenient with texts and also accepts
 * digits of other scripts. Integers too large for a double, and decimals, travel as text so that
 * no digit is lost.
 */
#include "platform/soap/SimpleValues.h"

#include "platform/values/Dates.h"
#include "platform/values/Numbers.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

namespace orvanta::soap {

namespace {

using Kind = Type::Kind;

// Two to the power of 53, less 1: up to here each integer has a double of its own.
constexpr double largestExactInteger = 9'007'199'254'740'991;
constexpr double infinity = std::numeric_limits<double>::infinity();

// The one place where a failed conversion becomes an exception, so the helpers need not know how
// to report it.
template <class T>
T required(std::optional<T> converted, const Element& element)
{
    if (!converted)
        throw Malformed("the value of " + element.name + " is not of its type");
    return std::move(*converted);
}

// ASCII digits only, unlike QChar::isDigit(), which also accepts those of other scripts.
bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool isInteger(QStringView text)
{
    // At most one sign is taken off, so "+-5" fails, and so does a sign alone.
    const QStringView digits = text.mid(text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0);
    return !digits.isEmpty() && std::ranges::all_of(digits, isDigit);
}

/// Whether the text begins with the pattern, in which "0" is any digit.
bool startsLike(QStringView text, QStringView pattern)
{
    // Checks the shape and not the range: "T99:99:99" fits "T00:00:00", and the caller has to test
    // the numbers.
    const auto fits = [](QChar wanted, QChar given) { return wanted == u'0' ? isDigit(given) : wanted == given; };
    return text.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), text.begin(), fits);
}

std::optional<bool> parseBoolean(QStringView text)
{
    // Case matters here: "True" is not a boolean.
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

// Takes the fields by value, because it shifts the minutes and the caller still needs the fields
// as they were written.
std::optional<QDateTime> inZone(DateFields fields, QStringView zone)
{
    // A date without a zone stays a wall clock time, which dateText() later writes without a zone
    // again.
    if (zone.isEmpty())
        return wallClock(localDateTime(fields));
    if (zone != u"Z") {
        // The length is tested as well, since startsLike() would let anything follow the offset.
        if (zone.size() != 6 || !(startsLike(zone, u"+00:00") || startsLike(zone, u"-00:00")))
            return std::nullopt;
        const int minutes = zone.mid(1, 2).toInt() * 60 + zone.mid(4, 2).toInt();
        // The offset is taken away to reach UTC: 10:30+02:00 has 30 - 120 = -90 minutes past 10,
        // which is 08:30. The minute may thus leave its usual range, and utcDateTime() has to
        // carry it over.
        fields.minute -= zone.front() == u'-' ? -minutes : minutes;
    }
    return utcDateTime(fields).toLocalTime();
}

/// What a service sends for a date that was never set: the first moment of year 1, with whatever zone it names.
bool isUnsetDate(const DateFields& fields)
{
    return fields.year == 1 && fields.month == 1 && fields.day == 1 && fields.hour == 0 && fields.minute == 0 &&
           fields.second == 0 && fields.millisecond == 0;
}

/// Null for the unset date; nothing when the text is no date.
std::optional<Value> parseDateTime(QStringView text)
{
    if (!startsLike(text, u"0000-00-00"))
        return std::nullopt;
    // The date, the time and the fraction are cut off the front in turn. Whatever remains is taken
    // for the zone, so stray characters at the end are refused by inZone(). A date without a time
    // means midnight.
    DateFields fields{text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()};
    text = text.mid(10);
    if (startsLike(text, u"T00:00:00")) {
        fields.hour = text.mid(1, 2).toInt();
        fields.minute = text.mid(4, 2).toInt();
        fields.second = text.mid(7, 2).toInt();
        text = text.mid(9);
    }
    // Seven digits of a fraction are the most that a service writes: three of milliseconds, four of ticks.
    constexpr int weights[] = {100, 10, 1, 1000, 100, 10, 1};
    int ticks = 0;
    // ".1234567" gives 123 milliseconds and 4567 ticks, and ".5" gives 500 milliseconds, as the
    // weight goes by the place. Digits after the seventh are consumed but do not count.
    if (startsLike(text, u".0")) {
        text = text.mid(1);
        for (std::size_t place = 0; startsLike(text, u"0"); text = text.mid(1), ++place) {
            if (place < 3)
                fields.millisecond += weights[place] * text.front().digitValue();
            else if (place < std::size(weights))
                ticks += weights[place] * text.front().digitValue();
        }
    }
    // XML Schema allows the hour 24 for the end of a day; it is checked as 0 but passed on as 24.
    // The test comes before inZone(), which may push the minutes out of range on purpose.
    if (!QDate::isValid(fields.year, fields.month, fields.day) ||
        !QTime::isValid(fields.hour == 24 ? 0 : fields.hour, fields.minute, fields.second))
        return std::nullopt;
    const std::optional<QDateTime> moment = inZone(fields, text);
    if (!moment)
        return std::nullopt;
    // The fields are still those of the text, so the unset date is recognised in any zone. A
    // single tick is enough to make it a real date.
    return isUnsetDate(fields) && ticks == 0 ? Value() : Value(*moment, quint16(ticks));
}

std::optional<QByteArray> parseBytes(const QString& text)
{
    // Encoded data may be broken into lines, but the strict decoder stops at any foreign
    // character, so the blanks are removed first. An empty text gives empty bytes and not a
    // failure.
    auto result = QByteArray::fromBase64Encoding(text.toLatin1().simplified().replace(' ', QByteArrayView()),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(std::move(*result)) : std::nullopt;
}

// Lets a user's input have the digits of another script; the parsers after it know only ASCII
// ones.
QString withAsciiDigits(QString text)
{
    for (QChar& character : text) {
        if (character.isDigit())
            character = QChar(u'0' + character.digitValue());
    }
    return text;
}

/// Compares two integers written as optional sign and digits, without leading zeros.
int compareIntegers(QStringView left, QStringView right)
{
    // Works on text, because the limits of "long" and "unsignedLong" are beyond what a double
    // holds exactly.
    const bool leftNegative = left.startsWith(u'-');
    const bool rightNegative = right.startsWith(u'-');
    if (leftNegative != rightNegative)
        return leftNegative ? -1 : 1;
    const QStringView a = left.mid(leftNegative ? 1 : 0);
    const QStringView b = right.mid(rightNegative ? 1 : 0);
    // Without leading zeros the longer number is the larger, and texts of equal length compare
    // digit by digit. For negative numbers the result turns round: 128 is below 200, so -128 is
    // above -200.
    const int magnitude = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
    return leftNegative ? -magnitude : magnitude;
}

/// The smallest and largest values of the integer types; empty where there is no bound.
std::pair<QStringView, QStringView> boundsOf(const QString& primitive)
{
    static const QHash<QString, std::pair<QStringView, QStringView>> bounds{
        {"byte", {u"-128", u"127"}},
        {"short", {u"-32768", u"32767"}},
        {"int", {u"-2147483648", u"2147483647"}},
        {"long", {u"-9223372036854775808", u"9223372036854775807"}},
        {"unsignedByte", {u"0", u"255"}},
        {"unsignedShort", {u"0", u"65535"}},
        {"unsignedInt", {u"0", u"4294967295"}},
        {"unsignedLong", {u"0", u"18446744073709551615"}},
        {"positiveInteger", {u"1", {}}},
        {"nonNegativeInteger", {u"0", {}}},
        {"negativeInteger", {{}, u"-1"}},
        {"nonPositiveInteger", {{}, u"0"}}};
    // A type that is not listed, such as "integer", gets two empty views and so has no bounds.
    return bounds.value(primitive);
}

/// Whether the text is a decimal number as a schema writes one: a sign, digits and a point in their places.
bool isDecimalText(QStringView text)
{
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.mid(1);
    // A second point ends up in the fraction and fails there as no digit. ".5" and "7." pass; a
    // lone point, an empty text and "1e3" do not.
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    return (!whole.isEmpty() || !fraction.isEmpty()) && std::ranges::all_of(whole, isDigit) &&
           std::ranges::all_of(fraction, isDigit);
}

/// A decimal number's text in its plainest form: "-0012.50" is "-12.5", "+7." is "7". Nothing for any other text.
OptionalText plainDecimal(QStringView text)
{
    if (!isDecimalText(text))
        return std::nullopt;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    const qsizetype point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.left(point);
    QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    // May leave nothing of "000"; the zero is put back below.
    while (whole.startsWith(u'0'))
        whole = whole.mid(1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString plain = whole.isEmpty() ? QString("0") : whole.toString();
    if (!fraction.isEmpty())
        plain += u'.' + fraction.toString();
    // "-0.00" becomes "0" without its sign, so zero has a single form, as compareIntegers() needs.
    return negative && plain != u"0" ? u'-' + plain : plain;
}

/// The value as a decimal text, keeping every digit that a text gives.
OptionalText decimalTextOf(const Value& value)
{
    if (const auto* text = value.as<QString>()) {
        // A text is first tried as digits, so that a long number does not pass through a double
        // and get rounded.
        const QString digits = withAsciiDigits(text->trimmed());
        if (OptionalText plain = plainDecimal(digits))
            return plain;
        // For forms such as "1e3", which become a number and then the plain text "1000".
        const std::optional<double> number = parseReal(digits);
        return number && std::isfinite(*number) ? decimalTextOf(*number) : std::nullopt;
    }
    const double number = value.toNumber();
    if (!std::isfinite(number))
        return std::nullopt;
    // Adding 0 turns a negative zero into a plain one.
    return plainDecimal(QString::number(number + 0.0, 'f', QLocale::FloatingPointShortest));
}

OptionalText numberText(const Element& element, const Value& value, const Type& type)
{
    // Other kinds of value, a date or bytes for instance, yield nothing, which writeSimple()
    // reports as a misfit.
    if (!value.is<QString>() && !value.is<double>() && !value.is<bool>())
        return std::nullopt;
    // A decimal goes back with the digits it came with, its trailing zeros among them.
    if (const auto* text = value.as<QString>(); text && type.primitive == u"decimal") {
        // The text "12.50" goes out as "12.50", where the number would give "12.5". Text in
        // another form, such as one with an exponent, goes on to the conversion below.
        if (QString digits = withAsciiDigits(text->trimmed()); isDecimalText(digits))
            return digits;
    }
    // Only the floating types can hold an infinity, so they are dealt with apart from decimals and
    // integers. A text that is no number becomes NaN here and is refused with it.
    if (type.kind == Kind::Real && type.primitive != u"decimal") {
        const double number = value.is<QString>()
                                  ? parseReal(withAsciiDigits(value.as<QString>()->trimmed())).value_or(NaN)
                                  : value.toNumber();
        if (std::isnan(number))
            return std::nullopt;
        if (std::isinf(number))
            return number == infinity ? "INF" : "-INF";
        return QString::number(number + 0.0, 'f', QLocale::FloatingPointShortest);
    }
    const OptionalText decimal = decimalTextOf(value);
    if (!decimal || type.kind == Kind::Real)
        return decimal;
    // The plain form has already lost its trailing zeros, so "5.00" passes as "5" while "5.5" is
    // refused rather than rounded.
    if (decimal->contains(u'.'))
        throw Malformed("the value of " + element.name + " has a fraction, which its type cannot hold");
    // For "unsignedByte", "300" is as long as "255" but larger, so it throws. An empty bound is
    // not compared.
    const auto [least, most] = boundsOf(type.primitive);
    if ((!least.isEmpty() && compareIntegers(*decimal, least) < 0) ||
        (!most.isEmpty() && compareIntegers(*decimal, most) > 0))
        throw Malformed("the value of " + element.name + " lies beyond the range of its type");
    return decimal;
}

OptionalText booleanText(const Value& value)
{
    const auto* text = value.as<QString>();
    // A text must be one of the four words that parseBoolean() knows; other values follow their
    // own toBool().
    const std::optional<bool> flag = text ? parseBoolean(text->trimmed()) : value.toBool();
    return flag ? OptionalText(*flag ? "true" : "false") : std::nullopt;
}

/// A date that came without a zone goes back as it came; any other goes as the moment in UTC.
OptionalText dateText(const Element& element, const Value& value, Kind kind)
{
    const auto* given = value.as<QDateTime>();
    // Declared out here because the pointer above may come to point into it, and both are used to
    // the end of the method.
    std::optional<Value> parsed;
    if (!given) {
        parsed = parseDateTime(withAsciiDigits(value.toText().trimmed()));
        given = parsed ? parsed->as<QDateTime>() : nullptr;
        // The unset date has no moment to format, so it is written as the default text, which
        // reads back as null.
        if (parsed && parsed->isNull())
            return defaultText(Schema::builtIn(kind == Kind::Date ? "date" : "dateTime"));
    }
    if (!given)
        return std::nullopt;
    // A day is the one of the date's own zone.
    const QDateTime moment = isWallClock(*given) || kind == Kind::Date ? *given : given->toUTC();
    // The ticks must come from the same place as the date: from the parsed text if there was one,
    // else from the value.
    const quint16 ticks = parsed ? parsed->ticks() : value.ticks();
    // The ticks follow three digits of milliseconds, so they need their leading zeros: 50 becomes
    // "0050" and then "005". Unpadded it would read as 5000.
    QString fraction = ticks == 0 ? QString() : QString::number(ticks).rightJustified(4, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString text =
        kind == Kind::Date ? moment.date().toString(Qt::ISODate)
                           : moment.toString("yyyy-MM-dd'T'HH:mm:ss.zzz") + fraction + (isWallClock(moment) ? "" : "Z");
    // Tested after the move to UTC, which can carry a date at either end of the range over its
    // edge.
    const int year = moment.date().year();
    if (year < 1 || year > 9999 || text.isEmpty())
        throw Malformed("the date of " + element.name + " lies beyond what its type can carry");
    return text;
}

/// The items of a list, each as its own type has it, separated by blanks.
OptionalText wordsText(const Element& element, const Value& value, const Type& type)
{
    if (!type.item || value.is<Record>())
        return std::nullopt;
    List items;
    if (const auto* text = value.as<QString>()) {
        // A text counts as a list already written out, split at any run of blanks.
        for (const QString& word : text->simplified().split(u' ', Qt::SkipEmptyParts))
            items.emplace_back(word);
    } else {
        // A single value is treated as a list of one.
        items = value.is<List>() ? value.items() : List{value};
    }
    // writeSimple() takes the type from the element, so a copy carries the item's type and keeps
    // the name for the messages.
    Element itemElement = element;
    itemElement.type = type.item;
    QStringList words;
    for (const Value& item : items) {
        const OptionalText word = writeSimple(itemElement, item);
        // A blank within an item would make two items of it on reading, and an empty item would
        // vanish, so both are refused, as is an item without a value.
        if (!word || word->isEmpty() || word->contains(u' '))
            throw Malformed("an item of " + element.name + " is not of its type");
        words << *word;
    }
    return words.join(u' ');
}

/// A name that the schema lacks is left for the server to judge.
QString enumerationText(const Value& value, const Type& type)
{
    const QString text = value.toText();
    const auto named = std::ranges::find(type.names, text, &std::pair<QString, double>::first);
    const auto numbered = std::ranges::find(type.names, value.toNumber(), &std::pair<QString, double>::second);
    // A name wins over a number. If "High" has the number 5, both the text "High" and the number 5
    // give "High"; where several names share a number, the first is taken.
    return named == type.names.end() && numbered != type.names.end() ? numbered->first : text;
}

// Decides what counts as no value at all, as opposed to one that does not fit. NaN, an invalid
// date and null are missing.
bool isGiven(const Value& value, Kind kind)
{
    if (const auto* number = value.as<double>())
        return !std::isnan(*number);
    if (const auto* moment = value.as<QDateTime>())
        return moment->isValid();
    // An empty text is a value of its own for Text and an empty list for Words; for the other
    // kinds, a blank text means that nothing was entered.
    if (const auto* text = value.as<QString>())
        return kind == Kind::Text || kind == Kind::Words || !text->trimmed().isEmpty();
    return !value.isNull();
}

OptionalText textOf(const Element& element, const Value& value, const Type& type)
{
    // Comes before the test below, because Words is the one kind here that accepts a list.
    if (type.kind == Kind::Words)
        return wordsText(element, value, type);
    if (value.is<Record>() || value.is<List>())
        return std::nullopt;
    switch (type.kind) {
    case Kind::Boolean:
        return booleanText(value);
    case Kind::Integer:
    case Kind::Real:
        return numberText(element, value, type);
    case Kind::DateTime:
    case Kind::Date:
        return dateText(element, value, type.kind);
    case Kind::Enumeration:
        return enumerationText(value, type);
    case Kind::Bytes:
        return value.is<QByteArray>() ? OptionalText(QString::fromLatin1(value.as<QByteArray>()->toBase64()))
                                      : std::nullopt;
    case Kind::Text:
        return value.toText();
    // Untyped, Record and List have no simple text, so writeSimple() throws for them.
    default:
        return std::nullopt;
    }
}

} // namespace

Value readSimple(const Element& element, const Type& type, QString text)
{
    // Returned untrimmed, since blanks belong to the content of a text.
    if (type.kind == Kind::Text)
        return text;
    if (type.kind == Kind::Bytes)
        return required(parseBytes(text), element);
    if (type.kind == Kind::Words) {
        List items;
        // Each word is read as the item's type demands, or kept as text if there is none. An empty
        // text gives an empty list and not null.
        for (const QString& word : text.simplified().split(u' ', Qt::SkipEmptyParts))
            items.push_back(type.item ? readSimple(element, *type.item, word) : Value(word));
        return items;
    }

    const QStringView word = QStringView(text).trimmed();
    // For the remaining kinds an empty element means null and is no failure.
    if (word.isEmpty())
        return {};
    switch (type.kind) {
    case Kind::Boolean:
        return required(parseBoolean(word), element);
    case Kind::Integer: {
        // The digits are checked first, because parseReal() alone would accept "1.5" or "1e3".
        const double number = required(isInteger(word) ? parseReal(word) : std::nullopt, element);
        // 9007199254740993 would become ...992 as a double, so it is kept as text; decimalTextOf()
        // writes such a text back digit for digit.
        return std::abs(number) <= largestExactInteger ? Value(number) : Value(word.toString());
    }
    case Kind::Real:
        // A decimal is exact, and keeps its digits as the text that came; a double would round them.
        if (type.primitive == u"decimal")
            return required(isDecimalText(word) ? OptionalText(word.toString()) : std::nullopt, element);
        return required(parseReal(word), element);
    case Kind::DateTime:
    case Kind::Date:
        return required(parseDateTime(word), element);
    // Enumerations and untyped elements give their trimmed text; an enumeration's name is not
    // checked against the schema.
    default:
        return word.toString();
    }
}

// Returns nothing for a value that is not given, and throws for one that is given but does not
// fit. The element's type must not be null.
OptionalText writeSimple(const Element& element, const Value& value)
{
    if (!isGiven(value, element.type->kind))
        return std::nullopt;
    return required(textOf(element, value, *element.type), element);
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
        // The same moment that isUnsetDate() recognises, so this text reads back as null.
        return "0001-01-01T00:00:00";
    case Kind::Date:
        return "0001-01-01";
    case Kind::Enumeration:
        // The name listed first, whatever its number; empty when the type lists none.
        return type.names.empty() ? QString() : type.names.front().first;
    default:
        return {};
    }
}

} // namespace orvanta::soap
