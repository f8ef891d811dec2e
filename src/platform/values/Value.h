#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace orvanta {

class Value;

/// A text that may be missing, which is not the same as being empty.
using OptionalText = std::optional<QString>;
/// Bytes that their holders share, may change and may lack.
using Bytes = std::shared_ptr<QByteArray>;
using List = std::vector<Value>;

inline Bytes makeBytes(QByteArray content = {})
{
    return std::make_shared<QByteArray>(std::move(content));
}

/// Named values in the order in which they were first set.
class Record {
public:
    using Member = std::pair<QString, Value>;

    Record();
    Record(std::initializer_list<Member> members);

    /// Null when there is no such member.
    const Value& operator[](QStringView name) const;
    const Value* find(QStringView name) const;
    bool contains(QStringView name) const { return find(name) != nullptr; }
    void set(const QString& name, Value value);
    /// Like set() for a name that is known to be new.
    void append(QString name, Value value);
    void remove(QStringView name);
    void reserve(std::size_t count);

    std::size_t size() const;
    bool empty() const;
    std::vector<Member>::const_iterator begin() const;
    std::vector<Member>::const_iterator end() const;
    bool operator==(const Record& other) const;

    /// The schema type that the record is of, where it is one derived from the type that its place declares:
    /// a local name, or "{namespace}name". Empty for the declared type itself.
    const QString& type() const { return type_; }
    void setType(QString type) { type_ = std::move(type); }

private:
    std::vector<Member> members_;
    QString type_;
};

/// A date-time as finely as a server may write it.
struct Moment {
    QDateTime at;
    /// Tenths of a microsecond beyond the milliseconds of `at`: 0 to 9999.
    quint16 ticks = 0;

    bool operator==(const Moment& other) const = default;
};

/// A value whose type is known only at run time: what the server sends and what the stores keep.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
    {
        if constexpr (std::is_same_v<Number, bool>)
            data_ = number;
        else
            data_ = double(number);
    }
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(const char16_t* text) : data_(QString::fromUtf16(text)) {}
    Value(QDateTime moment, quint16 ticks = 0) : data_(Moment{std::move(moment), ticks}) {}
    Value(QByteArray bytes) : data_(std::move(bytes)) {}
    Value(List list) : data_(std::move(list)) {}
    Value(Record record) : data_(std::move(record)) {}
    Value(const Bytes& bytes) : Value(bytes ? Value(*bytes) : Value()) {}
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value())
    {
    }

    bool isNull() const { return data_.index() == 0; }
    /// T is one of bool, double, QString, QDateTime, QByteArray, List and Record.
    template <class T>
    bool is() const
    {
        return std::holds_alternative<Stored<T>>(data_);
    }
    /// The content when it is a T, else null.
    template <class T>
    const T* as() const
    {
        return const_cast<Value*>(this)->as<T>();
    }
    template <class T>
    T* as()
    {
        auto* content = std::get_if<Stored<T>>(&data_);
        if constexpr (std::is_same_v<T, QDateTime>)
            return content ? &content->at : nullptr;
        else
            return content;
    }
    /// Of a date-time: the tenths of a microsecond beyond its milliseconds; else 0.
    quint16 ticks() const
    {
        const auto* moment = std::get_if<Moment>(&data_);
        return moment ? moment->ticks : 0;
    }

    /// False for null, false, 0, NaN and "".
    bool toBool() const;
    /// Null is 0, a date-time its milliseconds since the epoch, and what is no number NaN.
    double toNumber() const;
    /// Null is ""; a list is its items joined by ",".
    QString toText() const;
    OptionalText toOptionalText() const { return isNull() ? OptionalText() : toText(); }

    /// The member of a record; null for anything else.
    const Value& operator[](QStringView name) const;
    /// The items of a list; none for anything else.
    const List& items() const;

    /// Values of different types are never equal.
    bool operator==(const Value& other) const;

    /// A binary form that keeps every type.
    QByteArray serialize() const;
    /// Nothing when the bytes are damaged.
    static std::optional<Value> deserialize(const QByteArray& bytes);

private:
    /// A date-time is kept with its ticks.
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<T, QDateTime>, Moment, T>;

    std::variant<std::monostate, bool, double, QString, Moment, QByteArray, List, Record> data_;
};

} // namespace orvanta
