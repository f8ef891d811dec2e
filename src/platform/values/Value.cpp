/*
 * Implements the run-time typed value, its lenient conversions and its binary form. Lookups that
 * miss return a reference to a shared null or empty list, so chained access needs no checks. The
 * binary form is a tag followed by its content, nested for lists and records; write() and read()
 * have to agree on each tag and on the order of what follows it. While reading, the stream's
 * status is the one error channel: whatever finds damage sets it, the loops stop on it, and
 * deserialize() turns it into an empty result.
 */
#include "platform/values/Value.h"

#include "platform/values/Dates.h"
#include "platform/values/Numbers.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <algorithm>

namespace orvanta {

namespace {

const Value null;

/// Stored files hold these numbers.
enum class Tag : quint8 {
    // The numbers follow from the order, so a new tag goes at the end: one inserted before Bytes,
    // which is 5, would change the meaning of bytes already stored.
    Null,
    Bool,
    Number,
    Text,
    DateTime,
    Bytes,
    List,
    Record,
    InvalidDateTime,
    /// A record of a named type: the name, then as Record.
    TypedRecord,
    /// A wall-clock time that came without a zone: its fields as text.
    WallClock,
    /// A date-time with ticks: the ticks, then as DateTime or WallClock.
    Ticks,
};

// Bounds the recursion of read(), so that deeply nested bytes end as corrupt data instead of
// exhausting the stack. The outermost value has depth 0, and depth 128 is still read.
constexpr int maxDepth = 128;

void write(QDataStream& out, const Value& value)
{
    if (const auto* flag = value.as<bool>()) {
        out << Tag::Bool << *flag;
    } else if (const auto* number = value.as<double>()) {
        out << Tag::Number << *number;
    } else if (const auto* text = value.as<QString>()) {
        out << Tag::Text << *text;
    } else if (const auto* moment = value.as<QDateTime>()) {
        // Ticks go first, as a prefix to the date-time that follows. They are left out when zero,
        // so such a value is stored as a plain date-time.
        if (value.ticks() != 0 && moment->isValid())
            out << Tag::Ticks << value.ticks();
        if (moment->isValid() && isWallClock(*moment))
            out << Tag::WallClock << moment->toString(Qt::ISODateWithMs);
        else if (moment->isValid())
            out << Tag::DateTime << moment->toMSecsSinceEpoch();
        else
            out << Tag::InvalidDateTime;
    } else if (const auto* bytes = value.as<QByteArray>()) {
        out << Tag::Bytes << *bytes;
    } else if (const auto* list = value.as<List>()) {
        out << Tag::List << quint32(list->size());
        for (const Value& item : *list)
            write(out, item);
    } else if (const auto* record = value.as<Record>()) {
        if (!record->type().isEmpty())
            out << Tag::TypedRecord << record->type();
        else
            out << Tag::Record;
        out << quint32(record->size());
        // Names are written as UTF-8 byte arrays, unlike the type and text values, which go out as
        // QString; read() has to take them the same way.
        for (const auto& [name, member] : *record)
            write(out << name.toUtf8(), member);
    } else {
        out << Tag::Null;
    }
}

template <class T>
T take(QDataStream& in)
{
    // Initialized, so that a failed read yields a zero value rather than an indeterminate one;
    // callers see the failure in the stream's status.
    T value{};
    in >> value;
    return value;
}

Value read(QDataStream& in, int depth)
{
    const auto good = [&] { return in.status() == QDataStream::Ok; };
    // Setting the status here also ends the loops of all enclosing lists and records.
    if (depth > maxDepth)
        in.setStatus(QDataStream::ReadCorruptData);
    if (!good())
        return {};

    switch (const Tag tag = take<Tag>(in)) {
    case Tag::Null:
        return {};
    case Tag::Bool:
        return take<bool>(in);
    case Tag::Number:
        return take<double>(in);
    case Tag::Text:
        return take<QString>(in);
    case Tag::DateTime:
        // Only the instant is stored, so the value comes back in local time whatever zone it was
        // written from.
        return QDateTime::fromMSecsSinceEpoch(take<qint64>(in));
    case Tag::InvalidDateTime:
        return QDateTime();
    case Tag::Bytes:
        return take<QByteArray>(in);
    case Tag::List: {
        List list;
        // The count comes from the bytes, so nothing is reserved for it, and a count of four
        // billion in a short input ends at the first failed read.
        for (auto count = take<quint32>(in); count > 0 && good(); --count)
            list.push_back(read(in, depth + 1));
        return list;
    }
    case Tag::WallClock:
        return wallClock(QDateTime::fromString(take<QString>(in), Qt::ISODateWithMs));
    case Tag::Ticks: {
        const auto ticks = take<quint16>(in);
        const Value moment = read(in, depth + 1);
        // The prefix must be followed by a date-time, and ticks make up less than a millisecond,
        // so 10000 is already damage.
        if (!moment.is<QDateTime>() || ticks > 9999)
            in.setStatus(QDataStream::ReadCorruptData);
        return moment.is<QDateTime>() ? Value(*moment.as<QDateTime>(), ticks) : Value();
    }
    case Tag::TypedRecord:
    case Tag::Record: {
        Record record;
        if (tag == Tag::TypedRecord)
            record.setType(take<QString>(in));
        for (auto count = take<quint32>(in); count > 0 && good(); --count) {
            // Taken in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed and the name precedes its value in the stream.
            QString name = QString::fromUtf8(take<QByteArray>(in));
            record.append(std::move(name), read(in, depth + 1));
        }
        return record;
    }
    }
    // Reached only by a tag number that has no case above.
    in.setStatus(QDataStream::ReadCorruptData);
    return {};
}

} // namespace

// Defined here because Value is still incomplete where the header declares Record, and the member
// vector needs the complete type.
Record::Record() = default;

Record::Record(std::initializer_list<Member> members) : members_(members) {}

const Value* Record::find(QStringView name) const
{
    // A linear search; if append() was used with a name already present, the first one is found.
    const auto found = std::ranges::find_if(members_, [&](const Member& member) { return member.first == name; });
    return found == members_.end() ? nullptr : &found->second;
}

const Value& Record::operator[](QStringView name) const
{
    const Value* member = find(name);
    return member ? *member : null;
}

void Record::set(const QString& name, Value value)
{
    // A replaced value keeps its old position, so setting a name again does not change the order.
    const auto found = std::ranges::find(members_, name, &Member::first);
    if (found == members_.end())
        append(name, std::move(value));
    else
        found->second = std::move(value);
}

void Record::append(QString name, Value value)
{
    members_.emplace_back(std::move(name), std::move(value));
}

void Record::remove(QStringView name)
{
    // Removes every member of that name, including duplicates that append() let in.
    std::erase_if(members_, [&](const Member& member) { return member.first == name; });
}

void Record::reserve(std::size_t count)
{
    members_.reserve(count);
}

std::size_t Record::size() const
{
    return members_.size();
}

bool Record::empty() const
{
    return members_.empty();
}

std::vector<Record::Member>::const_iterator Record::begin() const
{
    return members_.begin();
}

std::vector<Record::Member>::const_iterator Record::end() const
{
    return members_.end();
}

bool Record::operator==(const Record& other) const
{
    // Order counts: the same members appended in another order make a different record.
    return members_ == other.members_ && type_ == other.type_;
}

bool Value::toBool() const
{
    if (const auto* flag = as<bool>())
        return *flag;
    if (const auto* number = as<double>())
        return *number != 0 && !std::isnan(*number);
    if (const auto* text = as<QString>())
        return !text->isEmpty();
    // Whatever is left is true unless null, even an empty list or record; likewise the text
    // "false" is true above.
    return !isNull();
}

double Value::toNumber() const
{
    if (const auto* number = as<double>())
        return *number;
    if (const auto* flag = as<bool>())
        return *flag;
    if (const auto* text = as<QString>())
        return textToNumber(*text);
    if (const auto* moment = as<QDateTime>(); moment && moment->isValid())
        return double(moment->toMSecsSinceEpoch());
    // Bytes, lists, records and an invalid date-time end up here as NaN.
    return isNull() ? 0 : NaN;
}

QString Value::toText() const
{
    if (const auto* text = as<QString>())
        return *text;
    if (const auto* number = as<double>())
        return numberToText(*number);
    if (const auto* flag = as<bool>())
        return *flag ? "true" : "false";
    if (const auto* moment = as<QDateTime>())
        return moment->toUTC().toString(Qt::ISODateWithMs);
    if (const auto* bytes = as<QByteArray>())
        return QString::fromUtf8(*bytes);
    if (is<Record>())
        return "[record]";
    // Null has no items and so gives "". Nested lists flatten: the list 1, (2, 3) gives "1,2,3".
    QStringList texts;
    for (const Value& item : items())
        texts << item.toText();
    return texts.join(u',');
}

const Value& Value::operator[](QStringView name) const
{
    const auto* record = as<Record>();
    return record ? (*record)[name] : null;
}

const List& Value::items() const
{
    static const List none;
    const auto* list = as<List>();
    return list ? *list : none;
}

bool Value::operator==(const Value& other) const
{
    // The variant compares type and content. NaN is therefore unequal even to itself, and
    // date-times need equal ticks as well as the same instant.
    return data_ == other.data_;
}

QByteArray Value::serialize() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes how Qt encodes its own types, so that bytes stay readable under a later Qt;
    // deserialize() has to set the same version.
    out.setVersion(QDataStream::Qt_6_0);
    write(out, *this);
    // What the stream grew by in steps is kept as long as the bytes are, as stored answers are for the whole run.
    bytes.squeeze();
    return bytes;
}

std::optional<Value> Value::deserialize(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    Value value = read(in, 0);
    // Bytes left over after a complete value count as damage too.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return std::optional<Value>(std::in_place, std::move(value));
}

} // namespace orvanta
