/*
 * Builds the text of a SOAP request from the inside out, taking the shape and order of elements
 * from the schema and their content from the arguments. writeCall passes each parameter to
 * Writer::member, which settles missing, null and repeated values; single then picks the form by
 * the type's kind and comes back to member for the parts of lists and records. The namespace in
 * force is handed down as `outer`, so that an element declares its own where it differs. A
 * Malformed passes through to the caller, so no partial envelope is returned.
 */
#include "platform/soap/Envelope.h"
#include "platform/soap/SimpleValues.h"
#include "platform/values/Numbers.h"

namespace orvanta::soap {

namespace {

/// Leaves out the characters that XML cannot carry at all, and keeps a carriage return from becoming a line feed.
QString escaped(const QString& text)
{
    QString markup = text.toHtmlEscaped();
    markup.removeIf([](QChar character) {
        const char16_t code = character.unicode();
        return code >= 0xFFFE || (code < u' ' && code != u'\t' && code != u'\n' && code != u'\r');
    });
    // This comes last, because escaping afterwards would turn the reference into "&amp;#xD;".
    return markup.replace(u'\r', "&#xD;");
}

// Content and attributes go in as they are, so the caller has to escape them. An element of no
// namespace inside another gets xmlns="", which takes it out of the default one.
QString tag(const Element& element, const QString& outer, const QString& content, const QString& attributes = {})
{
    const QString declaration = element.space == outer ? QString() : " xmlns=\"" + escaped(element.space) + u'"';
    return u'<' + element.name + declaration + attributes + u'>' + content + "</" + element.name + u'>';
}

// Nillable is asked first, so a null for an element that is both nillable and optional is written
// as nil. The prefix `i` is declared on the envelope in writeCall.
QString notGiven(const Element& element, const QString& outer)
{
    if (element.nillable)
        return tag(element, outer, {}, " i:nil=\"true\"");
    return element.optional ? QString() : tag(element, outer, escaped(defaultText(*element.type)));
}

QString typeNameOf(const Value& value)
{
    // 3 is named an int and 3.5 a double, as is any number that toInt32 does not give back
    // unchanged.
    if (const auto* number = value.as<double>())
        return *number == toInt32(*number) ? "int" : "double";
    if (value.is<bool>())
        return "boolean";
    if (value.is<QDateTime>())
        return "dateTime";
    return value.is<QByteArray>() ? "base64Binary" : "string";
}

/// Each function gives the markup of an element that stands where `outer` is the default namespace.
class Writer {
public:
    explicit Writer(const Schema& schema) : schema_(schema) {}

    // A null pointer means that no value was given, which leaves out an optional element; a
    // pointer to a null Value can still write it as nil. An empty list for a repeated element
    // writes nothing.
    QString member(const Element& element, const Value* value, const QString& outer) const
    {
        if (element.repeated && value && value->is<List>()) {
            QString items;
            for (const Value& item : value->items())
                items += single(element, item, outer);
            return items;
        }
        if (element.repeated && (!value || value->isNull()))
            return {};
        if (!value)
            return element.optional ? QString() : notGiven(element, outer);
        // A type that is a list of itself would take one value apart for ever.
        if (element.repeated && element.type->kind == Type::Kind::List)
            throw Malformed("the value of " + element.name + " is no list");
        return single(element, *value, outer);
    }

private:
    /// Where the schema allows any type, the value has to name its own.
    static QString selfTyped(Element element, const Value& value, const QString& outer)
    {
        const QString typeName = typeNameOf(value);
        // The element is a copy, so giving it a built-in type here leaves the schema's own
        // untouched.
        element.type = &Schema::builtIn(typeName);
        const OptionalText text = writeSimple(element, value);
        const QString attributes = QString(R"( i:type="x:%1" xmlns:x="%2")").arg(typeName, xmlns::schema);
        return text ? tag(element, outer, escaped(*text), attributes) : notGiven(element, outer);
    }

    QString record(const Element& element, const Record& record, const QString& outer) const
    {
        const Type* type = element.type;
        QString attributes;
        if (!record.type().isEmpty()) {
            type = schema_.derived(record.type(), *element.type);
            if (!type)
                throw Malformed("the type " + record.type() + " given for " + element.name + " is not of its type");
            if (type != element.type)
                attributes = QString(R"( i:type="d:%1" xmlns:d="%2")").arg(type->name.local, escaped(type->name.space));
        }
        // Names are checked first because the loop below asks for the schema's members alone, and
        // would drop an unknown one without a word.
        for (const auto& [name, value] : record) {
            if (std::ranges::find(type->members, name, &Element::name) == type->members.end())
                throw Malformed("the type of " + element.name + " has no member " + name);
        }
        QString content;
        // The order is the schema's, whatever the record's. The record's element has made its
        // namespace the default, so that is the `outer` of its members.
        for (const Element& inner : type->members)
            content += member(inner, record.find(inner.name), element.space);
        return tag(element, outer, content, attributes);
    }

    QString single(const Element& element, const Value& value, const QString& outer) const
    {
        const Type& type = *element.type;
        if (type.kind == Type::Kind::Untyped)
            return selfTyped(element, value, outer);
        // The list [1, 2] with items called n becomes <e><n>1</n><n>2</n></e>. Null is kept out,
        // since with a repeated item it would look the same as an empty list.
        if (type.kind == Type::Kind::List && !value.isNull())
            return tag(element, outer, member(type.members.front(), &value, element.space));
        if (const auto* given = value.as<Record>(); given && type.kind == Type::Kind::Record)
            return record(element, *given, outer);
        const OptionalText text = writeSimple(element, value);
        return text ? tag(element, outer, escaped(*text)) : notGiven(element, outer);
    }

    const Schema& schema_;
};

} // namespace

QByteArray writeCall(const Schema& schema, const Operation& operation, const List& arguments)
{
    QString body;
    // Too many arguments are refused, but too few are not: the remaining parameters are written as
    // not given.
    const std::size_t taken = operation.request ? operation.request->type->members.size() : 0;
    if (arguments.size() > taken)
        throw Malformed(QString("the operation takes %1 arguments, not %2").arg(taken).arg(arguments.size()));
    if (const auto& wrapper = operation.request) {
        const Writer writer(schema);
        const std::vector<Element>& parameters = wrapper->type->members;
        for (std::size_t index = 0; index < parameters.size(); ++index)
            body += writer.member(parameters[index], index < arguments.size() ? &arguments[index] : nullptr,
                                  wrapper->space);
        // The envelope declares no default namespace, so the wrapper starts from an empty one and
        // declares its own.
        body = tag(*wrapper, {}, body);
    }
    // The three texts are filled in by a single arg call, so a "%1" inside an argument is not
    // taken for a placeholder. The conversion at the end has to match the declared encoding.
    return QString(R"(<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="%1" xmlns:i="%2">)"
                   "<s:Body>%3</s:Body></s:Envelope>")
        .arg(xmlns::envelope, xmlns::instance, body)
        .toUtf8();
}

} // namespace orvanta::soap
