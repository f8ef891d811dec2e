/*
 * Turns the XML Schema part of a service description into a graph of types that point at each
 * other, and looks types and elements up by name. A nested builder does the work inside the
 * constructor: it announces the named types, declares the global elements, reads the definitions
 * and lastly merges them with their base types. Addresses into the deques are handed out while
 * these still grow, which a deque allows when it is only appended to. Afterwards the lookups only
 * read; type() and element() answer an unknown name with one shared untyped type.
 */
#include "platform/soap/Schema.h"

#include <QHash>

namespace orvanta::soap {

namespace {

using Kind = Type::Kind;

// Stands in for a type that is not found, so that a looked-up type is never null. It has static
// lifetime, so its address outlives any Schema.
const Type untyped;

bool isTypeDefinition(const XmlNode& node)
{
    return node.is(xmlns::schema, u"complexType") || node.is(xmlns::schema, u"simpleType");
}

// Gives the first definition nested directly in the node, or null when the node names its type by
// reference instead.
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
    // Only the first child of appinfo is looked at. Without it the place counts: the third value
    // of an unannotated enumeration gets 2.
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

    // The order of the passes matters: declare() takes the addresses of named types, so these must
    // all be announced first, and members that refer to a global element copy it, so the elements
    // must stand before any content is read.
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
        // Stays null when the definition extends or restricts nothing, and for restricted complex
        // content.
        const Type* base = nullptr;
        bool hasWildcard = false;
        // Set on entering complete(), so that the base's members are merged in once and a circle
        // of base types comes to an end.
        bool completed = false;
    };

    // What an element inherits from the groups around it, combined with its own attributes.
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
        // Both flags are only ever switched on along the way down: an element with minOccurs 1
        // inside a choice is still optional. A missing maxOccurs converts to 0 and so does not
        // repeat, while "5" does; "unbounded" is no number and needs its own test.
        return {outer.optional || node.name == u"choice" || node.attribute(u"minOccurs") == u"0",
                outer.repeated || most == u"unbounded" || most.toInt() > 1};
    }

    // Creates the type still empty, so that others can point to it before its content is read. The
    // kind set here is provisional; complete() settles it.
    Type& announce(const XmlNode& node, const XmlNode& home)
    {
        Type& type = schema_.types_.emplace_back(Type{node.name == u"simpleType" ? Kind::Text : Kind::Record});
        // An inline type keeps an empty name and is not entered in named_; it is reached only
        // through the element or list that holds it.
        if (!node.attribute(u"name").isEmpty())
            type.name = nameOf(node, home);
        byType_[&type] = &definitions_.emplace_back(Definition{&node, &home, &type});
        return type;
    }

    Element declare(const XmlNode& node, const XmlNode& home, bool global)
    {
        // A global element always carries the target namespace. For a local one its own form
        // attribute wins over the schema's elementFormDefault, and with neither it has no
        // namespace.
        const QString form = node.attribute(u"form");
        const bool qualified =
            global || (form.isEmpty() ? home.attribute(u"elementFormDefault") : form) == u"qualified";
        const XmlNode* own = inlineType(node);
        // An inline definition takes precedence over a type attribute. It joins the end of the
        // definitions, where the loop in build() still reaches it.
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
        // A reference yields a copy of the global element, so the occurrence set below belongs to
        // this place alone and not to the other places that refer to it.
        Element member = target.local.isEmpty() ? declare(node, *definition.home, false) : schema_.element(target);
        member.optional = occurrence.optional;
        member.repeated = occurrence.repeated;
        definition.type->members.push_back(std::move(member));
    }

    // Walks down through groups and derivations, and collects everything into the one definition,
    // however deeply it is nested. Nodes of other names, such as annotations, are passed over.
    void readContent(Definition& definition, const XmlNode& parent, Occurrence outer)
    {
        for (const XmlNode& node : parent.children) {
            if (node.name == u"element") {
                addMember(definition, node, occurrenceOf(node, outer));
            } else if (node.name == u"any") {
                // Has a say only if no members turn up, as complete() tests the members first.
                definition.hasWildcard = true;
            } else if (node.name == u"enumeration") {
                auto& names = definition.type->names;
                // The count of the names so far is the place of this one, so the first gets 0
                // unless annotated.
                names.emplace_back(node.attribute(u"value"), numberOf(node, names.size()));
            } else if (node.name == u"list") {
                const XmlNode* own = inlineType(node);
                definition.type->kind = Kind::Words;
                definition.type->item =
                    own ? &announce(*own, *definition.home) : &schema_.type(node.reference(u"itemType"));
            } else if (node.name == u"extension" || node.name == u"restriction") {
                // Restricted complex content lists all of its members again.
                if (node.name == u"extension" || parent.name != u"complexContent")
                    definition.base = &schema_.type(node.reference(u"base"));
                // The content of the derivation belongs to this same type. For restricted complex
                // content the base stays null; otherwise complete() would put the inherited
                // members in front of the repeated ones and have them twice.
                readContent(definition, node, outer);
            } else if (node.name == u"sequence" || node.name == u"all" || node.name == u"choice" ||
                       node.name.endsWith(u"Content")) {
                // The group's own occurrence passes to its members: in a sequence with maxOccurs
                // "unbounded", each element counts as repeated.
                readContent(definition, node, occurrenceOf(node, outer));
            }
        }
    }

    /// Takes over what the base type has, and settles the kind.
    void complete(Definition& definition, std::size_t depth)
    {
        // The depth is tested before the mark is set, so a definition turned away for its depth
        // stays unmarked and gets its own turn from the loop in build().
        if (depth > XmlCursor::maxDepth || std::exchange(definition.completed, true))
            return;
        // The base must be complete before anything is copied from it. Built-in types and the
        // untyped one are not in the map and need no completing.
        if (const auto defined = byType_.find(definition.base); defined != byType_.end())
            complete(*defined->second, depth + 1);

        Type& type = *definition.type;
        // A copy, because a type may name itself as its base, and a vector must not be given a
        // range of its own elements to insert.
        const Type base = definition.base ? *definition.base : untyped;
        type.base = definition.base;
        type.members.insert(type.members.begin(), base.members.begin(), base.members.end());
        // Enumeration values given here replace those of the base, while members add to them.
        if (type.names.empty())
            type.names = base.names;
        // Passed down the chain of bases: a restriction of a restriction of "int" still has the
        // primitive "int", by which its range is found later.
        if (type.primitive.isEmpty())
            type.primitive = base.primitive;
        if (!type.item)
            type.item = base.item;

        // One member that repeats makes a List; the same member beside a second one makes a
        // Record. Enumeration values count only over text, so an integer type with listed values
        // stays an Integer. A type without members, wildcard or listed values takes the kind of
        // its base.
        if (!type.members.empty())
            type.kind = type.members.size() == 1 && type.members.front().repeated ? Kind::List : Kind::Record;
        else if (definition.hasWildcard)
            type.kind = Kind::Untyped;
        else if (!type.names.empty() && (base.kind == Kind::Text || base.kind == Kind::Enumeration))
            type.kind = Kind::Enumeration;
        else if (definition.base && type.kind != Kind::Words)
            type.kind = base.kind;
    }

    Schema& schema_;
    // Must keep references valid while it grows: readContent() holds one to its definition as
    // announce() appends more, and byType_ holds pointers.
    std::deque<Definition> definitions_;
    std::map<const Type*, Definition*> byType_;
};

Schema::Schema(const XmlNode& types)
{
    // The definitions that point into the nodes go away with this temporary, so the nodes are
    // needed only during the call.
    Builder(*this).build(types);
}

bool Type::derivesFrom(const Type& other) const
{
    // Types are compared by address, and a type counts as derived from itself. The limit ends the
    // walk where bases form a circle.
    std::size_t depth = 0;
    for (const Type* type = this; type && depth <= XmlCursor::maxDepth; type = type->base, ++depth) {
        if (type == &other)
            return true;
    }
    return false;
}

const Type& Schema::builtIn(const QString& name)
{
    // Filled once and never changed after that, so the references handed out stay valid.
    static const QHash<QString, Type> types = [] {
        QHash<QString, Type> types;
        const auto add = [&](const QString& local, Kind kind) {
            types.insert(local, Type{kind, {xmlns::schema.toString(), local}, nullptr, local});
        };
        add("anyType", Kind::Untyped);
        add("boolean", Kind::Boolean);
        add("date", Kind::Date);
        add("dateTime", Kind::DateTime);
        add("base64Binary", Kind::Bytes);
        for (const char* real : {"double", "float", "decimal"})
            add(real, Kind::Real);
        for (const char* integer :
             {"byte", "short", "int", "long", "integer", "unsignedByte", "unsignedShort", "unsignedInt", "unsignedLong",
              "positiveInteger", "negativeInteger", "nonPositiveInteger", "nonNegativeInteger"})
            add(integer, Kind::Integer);
        return types;
    }();
    // Serves "string" and any name that the table lacks, "token" or "anyURI" for instance.
    static const Type text{Kind::Text, {xmlns::schema.toString(), "string"}, nullptr, "string"};
    const auto found = types.constFind(name);
    return found == types.cend() ? text : *found;
}

const Type& Schema::type(const QualifiedName& name) const
{
    // Names in the namespace of XML Schema never reach named_, so a description cannot replace a
    // built-in type.
    if (name.space == xmlns::schema && !name.local.isEmpty())
        return builtIn(name.local);
    const auto found = named_.find(name);
    return found == named_.end() ? untyped : *found->second;
}

const Type* Schema::derived(const QString& name, const Type& base) const
{
    if (name.startsWith(u'{')) {
        // "{urn:a}Item" splits into the namespace "urn:a" and the local name "Item".
        const QualifiedName qualified{name.section(u'}', 0, 0).mid(1), name.section(u'}', 1)};
        const auto found = named_.find(qualified);
        return found != named_.end() && found->second->derivesFrom(base) ? found->second : nullptr;
    }
    const Type* chosen = nullptr;
    // Names are ordered by their local part first.
    for (auto found = named_.lower_bound({{}, name}); found != named_.end() && found->first.local == name; ++found) {
        const Type* type = found->second;
        // Namesakes that do not derive from the base are skipped before the test for several, so
        // they do not make a name ambiguous.
        if (!type->derivesFrom(base))
            continue;
        if (chosen)
            throw Malformed("the type name " + name + " fits several types; give its namespace");
        chosen = type;
    }
    return chosen;
}

Element Schema::element(const QualifiedName& name) const
{
    const auto found = elements_.find(name);
    // An unknown element keeps the name asked for and is untyped, so its type pointer can be
    // followed without a test.
    return found == elements_.end() ? Element{name.space, name.local, &untyped} : found->second;
}

} // namespace orvanta::soap
