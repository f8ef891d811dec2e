#pragma once

#include "platform/device/Log.h"
#include "platform/values/Model.h"

#include <utility>

/// The entries of a model's field table:
///
///     const FieldTable& Folder::fields() const
///     {
///         static const FieldTable table{field("Id", &Folder::Id), field("Name", &Folder::Name)};
///         return table;
///     }
///
/// A member is a bool, number, QString, QDateTime, Bytes, Value, List, shared model or Models, or an optional of one.
namespace orvanta {

namespace detail {

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
concept SharedModel = std::is_base_of_v<Model, typename T::element_type>;
template <class T>
concept ModelList = SharedModel<typename T::value_type> && !isOptional<T>;

template <class T>
Value toValue(const T& member, bool forServer = false)
{
    if constexpr (isOptional<T>) {
        return member ? toValue(*member, forServer) : Value();
    } else if constexpr (SharedModel<T>) {
        return member ? Value(forServer ? member->toServerRecord() : member->toRecord()) : Value();
    } else if constexpr (ModelList<T>) {
        List list;
        for (const auto& item : member)
            list.push_back(toValue(item, forServer));
        return list;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) > 4) {
        // Like an answer, a number gives its digits where a double could not hold it exactly.
        constexpr T largestExact = T(1) << 53;
        const bool exact = member <= largestExact && (std::is_unsigned_v<T> || member >= -largestExact);
        return exact ? Value(member) : Value(QString::number(member));
    } else {
        return member;
    }
}

/// The whole number that the value stands for, its fraction cut; nothing when it is none or the type cannot hold it.
template <class T>
std::optional<T> wholeNumber(const Value& value)
{
    if (value.isNull())
        return T(0);
    if (const auto* text = value.as<QString>()) {
        // An integer beyond the exact range of a double comes as its digits.
        bool ok = false;
        const QString digits = text->trimmed();
        if constexpr (std::is_signed_v<T>) {
            const qint64 whole = digits.toLongLong(&ok);
            if (ok)
                return std::in_range<T>(whole) ? std::optional<T>(T(whole)) : std::nullopt;
        } else {
            const quint64 whole = digits.toULongLong(&ok);
            if (ok)
                return std::in_range<T>(whole) ? std::optional<T>(T(whole)) : std::nullopt;
        }
    }
    const double number = std::trunc(value.toNumber());
    // The bounds as doubles: the largest of a 64-bit type rounds up to one beyond it.
    constexpr double least = double(std::numeric_limits<T>::min());
    constexpr double beyond = double(std::numeric_limits<T>::max() / 2 + 1) * 2;
    if (std::isnan(number) || number < least || number >= beyond)
        return std::nullopt;
    return T(number);
}

/// False, with the member untouched, when the value cannot be converted.
template <class T>
bool assign(T& member, const Value& value)
{
    if constexpr (std::is_same_v<T, Value>) {
        member = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        member = value.toBool();
    } else if constexpr (std::is_integral_v<T>) {
        const std::optional<T> whole = wholeNumber<T>(value);
        if (!whole)
            return false;
        member = *whole;
    } else if constexpr (std::is_same_v<T, double>) {
        member = value.toNumber();
    } else if constexpr (std::is_same_v<T, QString>) {
        member = value.toText();
    } else if (value.isNull()) {
        member = T();
    } else if constexpr (isOptional<T>) {
        typename T::value_type content{};
        if (!assign(content, value))
            return false;
        member = std::move(content);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        if (!value.is<QByteArray>())
            return false;
        member = makeBytes(*value.as<QByteArray>());
    } else if constexpr (SharedModel<T>) {
        if (!value.is<Record>())
            return false;
        member = std::make_shared<typename T::element_type>();
        member->fill(*value.as<Record>());
    } else if constexpr (ModelList<T>) {
        if (!value.is<List>())
            return false;
        member.clear();
        for (const Value& item : value.items()) {
            if (item.is<Record>())
                assign(member.emplace_back(), item);
        }
    } else {
        if (!value.is<T>())
            return false;
        member = *value.as<T>();
    }
    return true;
}

template <class T>
constexpr Field::Kind kindOf()
{
    if constexpr (isOptional<T>)
        return kindOf<typename T::value_type>();
    else if constexpr (SharedModel<T>)
        return Field::Kind::Model;
    else if constexpr (ModelList<T>)
        return Field::Kind::ModelList;
    else if constexpr (std::is_same_v<T, List>)
        return Field::Kind::PlainList;
    else if constexpr (std::is_same_v<T, QString>)
        return Field::Kind::Text;
    else
        return std::is_same_v<T, QDateTime> ? Field::Kind::DateTime : Field::Kind::Scalar;
}

template <class T>
Model* nestedIn(T& member)
{
    if constexpr (isOptional<T>)
        return nestedIn(member ? *member : member.emplace());
    else if constexpr (SharedModel<T>)
        return member.get();
    else
        return member.emplace_back(std::make_shared<typename T::value_type::element_type>()).get();
}

} // namespace detail

template <class M, class T>
Field field(const char* name, T M::*member)
{
    constexpr Field::Kind kind = detail::kindOf<T>();
    Field entry{name, kind};
    entry.read = [member](const Model& model) { return detail::toValue(static_cast<const M&>(model).*member); };
    entry.write = [member, name](Model& model, const Value& value) {
        if (!detail::assign(static_cast<M&>(model).*member, value))
            trace(QString("The value of %1 does not fit its field").arg(name));
    };
    if constexpr (kind == Field::Kind::Model || kind == Field::Kind::ModelList) {
        entry.nested = [member](Model& model) { return detail::nestedIn(static_cast<M&>(model).*member); };
        entry.readForServer = [member](const Model& model) {
            return detail::toValue(static_cast<const M&>(model).*member, true);
        };
    }
    return entry;
}

/// A member that is only read, through its getter.
template <class M, class T>
Field property(const char* name, T (M::*getter)() const)
{
    Field entry{name, detail::kindOf<std::remove_cvref_t<T>>()};
    entry.read = [getter](const Model& model) { return detail::toValue((static_cast<const M&>(model).*getter)()); };
    return entry;
}

/// A member that is only written, through its setter.
template <class M, class Argument>
Field property(const char* name, void (M::*setter)(Argument))
{
    Field entry{name, detail::kindOf<std::remove_cvref_t<Argument>>()};
    entry.write = [setter, name](Model& model, const Value& value) {
        if (std::remove_cvref_t<Argument> converted{}; detail::assign(converted, value))
            (static_cast<M&>(model).*setter)(std::move(converted));
        else
            trace(QString("The value of %1 does not fit its field").arg(name));
    };
    return entry;
}

/// A member whose setter derives further state.
template <class M, class T, class Argument>
Field property(const char* name, T (M::*getter)() const, void (M::*setter)(Argument))
{
    Field entry = property(name, setter);
    entry.read = property(name, getter).read;
    return entry;
}

inline Field clientOnly(Field entry)
{
    entry.fromAnswers = false;
    return entry;
}

} // namespace orvanta
