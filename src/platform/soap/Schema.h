#pragma once

#include "platform/soap/XmlNode.h"

#include <deque>
#include <map>

namespace orvanta::soap {

struct Type;

/// An element as a schema declares it.
struct Element {
    QString space;
    QString name;
    const Type* type = nullptr;
    bool nillable = false;
    bool optional = false;
    bool repeated = false;
};

struct Type {
    /// A List is an element that repeats one member; Words is a simple value made of items separated by blanks.
    enum class Kind { Untyped, Text, Boolean, Integer, Real, DateTime, Date, Bytes, Enumeration, Record, List, Words };

    Kind kind = Kind::Untyped;
    /// Empty for a type that is declared inline.
    QualifiedName name;
    /// The type that this one extends or restricts.
    const Type* base = nullptr;
    /// The type of XML Schema itself that a simple type is or restricts, such as "int" or "decimal".
    QString primitive;
    /// In the order in which they travel, those of the base type first. A list has one, which repeats.
    std::vector<Element> members;
    /// An enumeration's names, each with its number.
    std::vector<std::pair<QString, double>> names;
    /// The type of the items of Words.
    const Type* item = nullptr;

    bool derivesFrom(const Type& other) const;
};

/// The types and elements of all the schemas in one description. What it does not know is untyped.
class Schema {
public:
    /// `types` is the description's element that holds the schemas.
    explicit Schema(const XmlNode& types);
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    /// A type of XML Schema itself.
    static const Type& builtIn(const QString& name);
    const Type& type(const QualifiedName& name) const;
    Element element(const QualifiedName& name) const;
    /// The type named by a local name or by "{namespace}name" that is `base` or derives from it; null when there is
    /// none. Throws Malformed when the local name fits several.
    const Type* derived(const QString& name, const Type& base) const;

private:
    class Builder;

    /// Types refer to each other by address, also in circles.
    std::deque<Type> types_;
    std::map<QualifiedName, Type*> named_;
    std::map<QualifiedName, Element> elements_;
};

} // namespace orvanta::soap
