#include "platform/soap/Schema.h"

#include <QHash>

namespace orvanta::soap {

namespace {

using Kind = Type::Kind;

const Type untyped;

bool isTypeDefinition(const XmlNode& node)
{
    return node.is(xmlns::schema, u"complexType") || node.is(xmlns::schema, u"simpleType");
}

const XmlNode* inlineType(const XmlNode& element)
{
    const auto found = std::ranges::find_if(element.children, isTypeDefinition);
    return found == element.children.end() ? nullptr : &*found;
}

bool isTrue(const QString& flag)
{
    return flag == u"true" || flag == u"1";
}

/// Services annotate the values of an enumeration that do not simply count from 0.
double numberOf(const XmlNode& enumeration, std::size_t place)
{
    const XmlNode* annotation = enumeration.child(xmlns::schema, u"annotation");
    const XmlNode* info = annotation ? annotation->child(xmlns::schema, u"appinfo") : nullptr;
    const bool given = info && !info->children.empty() && info->children.front().name == u"EnumerationValue";
    return given ? info->children.front().text.toDouble() : double(place);
}

} // namespace

/// Works in passes, because a declaration may refer to any other, earlier or later.
class Schema::Builder {
public:
    explicit Builder(Schema& schema) : schema_(schema) {}

    void build(const XmlNode& types)
    {
        forEachDeclaration(types, [&](const XmlNode& node, const XmlNode& home) {
            if (isTypeDefinition(node))
                schema_.named_[nameOf(node, home)] = &announce(node, home);
        });
        forEachDeclaration(types, [&](const XmlNode& node, const XmlNode& home) {
            if (node.is(xmlns::schema, u"element"))
                schema_.elements_[nameOf(node, home)] = declare(node, home, true);
        });
        // Reading a definition announces the types that it holds inline, so the list grows meanwhile.
        for (std::size_t index = 0; index < definitions_.size(); ++index)
            readContent(definitions_[index], *definitions_[index].node, {});
        for (Definition& definition : definitions_)
            complete(definition, 0);
    }

private:
    struct Definition {
        const XmlNode* node;
        /// The schema element that it stands in.
        const XmlNode* home;
        Type* type;
        const Type* base = nullptr;
        bool hasWildcard = false;
        bool completed = false;
    };

    struct Occurrence {
        bool optional = false;
        bool repeated = false;
    };

    template <class Visit>
    static void forEachDeclaration(const XmlNode& types, Visit visit)
    {
        for (const XmlNode& home : types.children) {
            for (const XmlNode& node : home.children)
                visit(node, home);
        }
    }

    static QualifiedName nameOf(const XmlNode& node, const XmlNode& home)
    {
        return {home.attribute(u"targetNamespace"), node.attribute(u"name")};
    }

    static Occurrence occurrenceOf(const XmlNode& node, Occurrence outer)
    {
        const QString most = node.attribute(u"maxOccurs");
        return {outer.optional || node.name == u"choice" || node.attribute(u"minOccurs") == u"0",
                outer.repeated || most == u"unbounded" || most.toInt() > 1};
    }

    Type& announce(const XmlNode& node, const XmlNode& home)
    {
        Type& type = schema_.types_.emplace_back(Type{node.name == u"simpleType" ? Kind::Text : Kind::Record});
        byType_[&type] = &definitions_.emplace_back(Definition{&node, &home, &type});
        return type;
    }

    Element declare(const XmlNode& node, const XmlNode& home, bool global)
    {
        const QString form = node.attribute(u"form");
        const bool qualified =
            global || (form.isEmpty() ? home.attribute(u"elementFormDefault") : form) == u"qualified";
        const XmlNode* own = inlineType(node);
        return {qualified ? home.attribute(u"targetNamespace") : QString(), node.attribute(u"name"),
                own ? &announce(*own, home) : &schema_.type(node.reference(u"type")),
                isTrue(node.attribute(u"nillable"))};
    }

    void addMember(Definition& definition, const XmlNode& node, Occurrence occurrence)
    {
        const QualifiedName target = node.reference(u"ref");
        // A data set refers to the schema that it carries along, which is no member.
        if (target.space == xmlns::schema)
            return;
        Element member = target.local.isEmpty() ? declare(node, *definition.home, false) : schema_.element(target);
        member.optional = occurrence.optional;
        member.repeated = occurrence.repeated;
        definition.type->members.push_back(std::move(member));
    }

    void readContent(Definition& definition, const XmlNode& parent, Occurrence outer)
    {
        for (const XmlNode& node : parent.children) {
            if (node.name == u"element") {
                addMember(definition, node, occurrenceOf(node, outer));
            } else if (node.name == u"any") {
                definition.hasWildcard = true;
            } else if (node.name == u"enumeration") {
                auto& names = definition.type->names;
                names.emplace_back(node.attribute(u"value"), numberOf(node, names.size()));
            } else if (node.name == u"extension" || node.name == u"restriction") {
                // Restricted complex content lists all of its members again.
                if (node.name == u"extension" || parent.name != u"complexContent")
                    definition.base = &schema_.type(node.reference(u"base"));
                readContent(definition, node, outer);
            } else if (node.name == u"sequence" || node.name == u"all" || node.name == u"choice" ||
                       node.name.endsWith(u"Content")) {
                readContent(definition, node, occurrenceOf(node, outer));
            }
        }
    }

    /// Takes over what the base type has, and settles the kind.
    void complete(Definition& definition, std::size_t depth)
    {
        if (depth > XmlCursor::maxDepth || std::exchange(definition.completed, true))
            return;
        if (const auto defined = byType_.find(definition.base); defined != byType_.end())
            complete(*defined->second, depth + 1);

        Type& type = *definition.type;
        const Type base = definition.base ? *definition.base : untyped;
        type.members.insert(type.members.begin(), base.members.begin(), base.members.end());
        if (type.names.empty())
            type.names = base.names;

        if (!type.members.empty())
            type.kind = type.members.size() == 1 && type.members.front().repeated ? Kind::List : Kind::Record;
        else if (definition.hasWildcard)
            type.kind = Kind::Untyped;
        else if (!type.names.empty() && (base.kind == Kind::Text || base.kind == Kind::Enumeration))
            type.kind = Kind::Enumeration;
        else if (definition.base)
            type.kind = base.kind;
    }

    Schema& schema_;
    std::deque<Definition> definitions_;
    std::map<const Type*, Definition*> byType_;
};

Schema::Schema(const XmlNode& types)
{
    Builder(*this).build(types);
}

const Type& Schema::builtIn(const QString& name)
{
    static const Type text{Kind::Text};
    static const QHash<QString, Type> others = [] {
        QHash<QString, Type> types{{"anyType", untyped},      {"boolean", {Kind::Boolean}},
                                   {"date", {Kind::Date}},    {"dateTime", {Kind::DateTime}},
                                   {"double", {Kind::Real}},  {"float", {Kind::Real}},
                                   {"decimal", {Kind::Real}}, {"base64Binary", {Kind::Bytes}}};
        for (const char* integer :
             {"byte", "short", "int", "long", "integer", "unsignedByte", "unsignedShort", "unsignedInt", "unsignedLong",
              "positiveInteger", "negativeInteger", "nonPositiveInteger", "nonNegativeInteger"})
            types.insert(integer, {Kind::Integer});
        return types;
    }();
    const auto found = others.constFind(name);
    return found == others.cend() ? text : *found;
}

const Type& Schema::type(const QualifiedName& name) const
{
    if (name.space == xmlns::schema && !name.local.isEmpty())
        return builtIn(name.local);
    const auto found = named_.find(name);
    return found == named_.end() ? untyped : *found->second;
}

Element Schema::element(const QualifiedName& name) const
{
    const auto found = elements_.find(name);
    return found == elements_.end() ? Element{name.space, name.local, &untyped} : found->second;
}

} // namespace orvanta::soap
