/*
 * Turns the bytes of a SOAP answer into an Outcome by moving an XML cursor forward through them
 * once, with the operation's description saying what to expect. readAnswer hands the document to a
 * Reader, which finds the envelope's body and tells a fault, raw markup and a typed value apart;
 * value, content, record and list then call one another down the tree. The reader remembers the
 * values of elements that carry an id, so that later references can repeat them, and counts what
 * the repeats add. A Malformed thrown at any depth becomes Unreadable in readAnswer.
 */
#include "platform/device/Log.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/SimpleValues.h"

#include <set>

namespace orvanta::soap {

namespace {

using Kind = Type::Kind;

/// References repeat what they point at, so a small document could otherwise stand for a boundless value.
constexpr qint64 maxRepeatedCharacters = 16'000'000;

/// What the attributes of an element say about its value.
struct Marks {
    // The declared type, unless the element names another one that the schema can describe.
    const Type* type;
    bool nil = false;
    QString id;
    QString reference;
};

/// The value of an element that nothing describes: its text, or a record in which a repeated name makes a list.
Value untypedValue(const XmlNode& node)
{
    if (node.children.empty())
        return node.attribute(u"nil") == u"true" ? Value() : Value(node.text);
    // Values are grouped by name first, then added in the order in which the names first appear:
    // the children a, b, a give a record of a, holding a list of two, and b.
    std::map<QString, List> byName;
    for (const XmlNode& child : node.children)
        byName[child.name].push_back(untypedValue(child));
    Record record;
    for (const XmlNode& child : node.children) {
        // Taking the list out leaves an empty one behind, so a later child of the same name adds
        // nothing more.
        if (List values = std::exchange(byName[child.name], {}); !values.empty())
            record.append(child.name, values.size() == 1 ? std::move(values.front()) : Value(std::move(values)));
    }
    return record;
}

/// The text of the shallowest element called "Message", or else of one whose name ends so, as in "ErrorMessage". A
/// service's exception detail holds its message beside a stack trace, and that of the inner exception deeper down.
QString messageIn(const XmlNode& detail)
{
    std::vector<const XmlNode*> level{&detail};
    while (!level.empty()) {
        std::vector<const XmlNode*> next;
        const XmlNode* nameEndsSo = nullptr;
        // A whole level is searched before a name that merely ends in "Message" is accepted. So
        // "Message" wins over an "ErrorMessage" that stands before it at the same depth, while a
        // shallower "ErrorMessage" wins over a deeper "Message".
        for (const XmlNode* node : level) {
            for (const XmlNode& child : node->children) {
                if (child.children.empty() && !child.text.trimmed().isEmpty()) {
                    if (child.name == u"Message")
                        return child.text.trimmed();
                    if (!nameEndsSo && child.name.endsWith(u"Message"))
                        nameEndsSo = &child;
                }
                next.push_back(&child);
            }
        }
        if (nameEndsSo)
            return nameEndsSo->text.trimmed();
        level = std::move(next);
    }
    return {};
}

/// The words of a detail: its text, that of its one element of simple content, or the message among its elements.
QString readableText(const XmlNode& detail)
{
    if (detail.children.empty())
        return detail.text.trimmed();
    if (detail.children.size() == 1 && detail.children.front().children.empty())
        return detail.children.front().text.trimmed();
    return messageIn(detail);
}

// Parts are matched by local name alone, and a missing one leaves its field empty.
Fault faultOf(const XmlNode& node)
{
    Fault fault;
    for (const XmlNode& part : node.children) {
        if (part.name == u"faultstring") {
            fault.reason = part.text.trimmed();
        } else if (part.name == u"faultcode") {
            fault.code = part.text.trimmed();
        } else if (part.name == u"detail" && !part.children.empty()) {
            fault.detail = part.innerMarkup();
            fault.detailText = readableText(part);
        } else if (part.name == u"detail") {
            // Some services send their markup as the detail's text.
            fault.detail = part.text.trimmed();
            const std::optional<XmlNode> markup =
                fault.detail.startsWith(u'<') ? XmlNode::parse(fault.detail.toUtf8()) : std::nullopt;
            // The parsed root is put under a blank node, because readableText looks at the
            // children of what it is given. For <E><Code>5</Code></E> it then searches for a
            // message and finds none; given E itself, it would return the 5.
            fault.detailText = markup ? readableText(XmlNode{.children = {*markup}}) : fault.detail;
        }
    }
    return fault;
}

/// Decodes an answer in one pass. Each function reads the element that the cursor has just entered, to its end.
class Reader {
public:
    // The schema is held by reference and has to outlive the reader.
    Reader(const Schema& schema, const QByteArray& document) : schema_(schema), cursor_(document) {}

    Outcome answer(const Operation& operation)
    {
        if (!cursor_.enterChild() || !isAt(u"Envelope"))
            throw Malformed("the document is no SOAP envelope");
        while (cursor_.enterChild()) {
            if (isAt(u"Body")) {
                Outcome outcome = body(operation);
                cursor_.finish();
                return outcome;
            }
            cursor_.skip();
        }
        throw Malformed("the envelope has no body");
    }

private:
    struct Shared {
        Value value;
        qint64 characters = 0;
    };

    // The namespace counts too, so a payload element that happens to be called "Fault" is not
    // taken for the envelope's own.
    bool isAt(QStringView name) const { return cursor_.name() == name && cursor_.space() == xmlns::envelope; }

    Outcome body(const Operation& operation)
    {
        if (!cursor_.enterChild())
            return Value();
        // This comes before any look at the description, so that a fault is recognised even when
        // the operation describes no response.
        if (isAt(u"Fault"))
            return faultOf(XmlNode::read(cursor_));
        if (!operation.response)
            return XmlNode::read(cursor_);
        if (cursor_.name() != operation.response->name)
            throw Malformed("the answer is not the operation's");

        const Type& type = *operation.response->type;
        // A response with one plain member is unwrapped to that member's value. A sole repeated
        // member is not: it comes back as a record that holds a list.
        if (type.members.size() == 1 && !type.members.front().repeated)
            return soleResult(type.members.front());
        if (type.kind == Kind::Untyped)
            return XmlNode::read(cursor_);
        Value result = value(*operation.response);
        // The element is read even when its type has no members, so text inside it is still
        // refused before null is returned.
        return type.kind == Kind::Record && type.members.empty() ? Value() : std::move(result);
    }

    Outcome soleResult(const Element& result)
    {
        while (cursor_.enterChild()) {
            if (cursor_.name() != result.name) {
                // The marks are read before the type is chosen, since an element declared as
                // untyped may name a type of its own and is then decoded. A nil one goes to value
                // as well, and gives null.
                cursor_.skip();
            } else if (const Marks marks = marksOf(result); marks.type->kind == Kind::Untyped && !marks.nil) {
                return XmlNode{.children = {XmlNode::read(cursor_)}};
            } else {
                return value(result);
            }
        }
        // The result element is missing: an empty node stands for an untyped one, null for a typed
        // one.
        return result.type->kind == Kind::Untyped ? Outcome(XmlNode()) : Outcome(Value());
    }

    // Reads attributes without moving the cursor, so soleResult can look at the marks and value
    // can read them again afterwards.
    Marks marksOf(const Element& element) const
    {
        Marks marks{element.type};
        const QXmlStreamAttributes attributes = cursor_.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.namespaceUri() != xmlns::instance) {
                if (!attribute.namespaceUri().endsWith(u"/Serialization/"))
                    continue;
                if (attribute.name() == u"Id")
                    marks.id = attribute.value().toString();
                else if (attribute.name() == u"Ref")
                    marks.reference = attribute.value().toString();
            } else if (attribute.name() == u"nil") {
                marks.nil = attribute.value() == u"true" || attribute.value() == u"1";
            } else if (attribute.name() == u"type") {
                // A name that the schema cannot describe leaves the declared type in place.
                if (const Type& named = schema_.type(cursor_.resolve(attribute.value())); named.kind != Kind::Untyped)
                    marks.type = &named;
            }
        }
        return marks;
    }

    Value value(const Element& element)
    {
        const Marks marks = marksOf(element);
        // A reference is looked at before nil, so an element with both marks takes the value it
        // refers to. Its own content is skipped either way.
        if (marks.nil || !marks.reference.isEmpty()) {
            cursor_.skip();
            return marks.reference.isEmpty() ? Value() : repeat(marks.reference);
        }
        if (marks.id.isEmpty())
            return typed(element, marks);

        // The size of a shared value includes what references inside it repeated. An element that
        // spans 50 characters and repeats a target of 1,000 is stored with 1,050, and that is what
        // each later reference to it costs. Without this, references to references could multiply
        // while being counted as small.
        const qint64 start = cursor_.position() + repeatedCharacters_;
        open_.insert(marks.id);
        Value result = typed(element, marks);
        // If typed throws, the id stays in the set, which does no harm because readAnswer gives up
        // the whole reader.
        open_.erase(marks.id);
        shared_[marks.id] = {result, cursor_.position() + repeatedCharacters_ - start};
        return result;
    }

    /// A record of a type derived from the declared one keeps its type's name, so that it can go back as it came.
    Value typed(const Element& element, const Marks& marks)
    {
        Value result = content(element, *marks.type);
        if (auto* record = result.as<Record>();
            record && marks.type != element.type && !marks.type->name.local.isEmpty())
            record->setType(marks.type->name.local);
        return result;
    }

    /// Values cannot form circles: an answer in which an element refers to one that holds it cannot be read.
    Value repeat(const QString& id)
    {
        // This has to come before the search below: an element still being read is not in shared_
        // yet, and the circle would be reported as an unknown id.
        if (open_.contains(id))
            throw Malformed(QString("an element refers to \"%1\", which holds it: a circle cannot be read").arg(id));
        const auto found = shared_.find(id);
        if (found == shared_.end())
            throw Malformed(QString("an element refers to \"%1\", which no element before it is").arg(id));
        const Shared& target = found->second;
        // The cost is added before the value is copied. A target of 4,000,000 characters can be
        // repeated four times, which reaches the limit exactly; the fifth time throws.
        repeatedCharacters_ += target.characters;
        if (repeatedCharacters_ > maxRepeatedCharacters)
            throw Malformed("references repeat too much");
        return target.value;
    }

    Value content(const Element& element, const Type& type)
    {
        if (type.kind == Kind::Untyped)
            return untypedValue(XmlNode::read(cursor_));
        if (type.kind == Kind::Record)
            return record(element, type);
        if (type.kind == Kind::List)
            return list(element, type.members.front());
        QString text;
        if (cursor_.enterChild(&text))
            throw Malformed(element.name + " holds elements in place of a value");
        return readSimple(element, type, std::move(text));
    }

    // Moves to the next child element, and lets blank text between elements pass. The call that
    // finds no further child checks its text too, so stray words after the last element are also
    // refused.
    bool enterMember(const Element& parent)
    {
        QString text;
        const bool entered = cursor_.enterChild(&text);
        if (!QStringView(text).trimmed().isEmpty())
            throw Malformed(parent.name + " holds a text in place of elements");
        return entered;
    }

    List list(const Element& element, const Element& item)
    {
        List items;
        while (enterMember(element)) {
            // A nil item still adds a null, so the items after it keep their positions.
            if (cursor_.name() == item.name)
                items.push_back(value(item));
            else
                cursor_.skip();
        }
        return items;
    }

    /// The place of the current element among the members, or their number. Members mostly come in order.
    std::size_t placeAmong(const std::vector<Element>& members, std::size_t expected) const
    {
        const QStringView name = cursor_.name();
        // The search starts at the expected place and wraps round: with four members and 2
        // expected, it tries 2, 3, 0, 1. Members in order are found at the first step.
        for (std::size_t step = 0; step < members.size(); ++step) {
            if (const std::size_t place = (expected + step) % members.size(); members[place].name == name)
                return place;
        }
        return members.size();
    }

    Record record(const Element& element, const Type& type)
    {
        Record record;
        record.reserve(type.members.size());
        std::map<std::size_t, List> lists;
        // One past the highest place met so far.
        std::size_t firstUnseen = 0;
        while (enterMember(element)) {
            const std::size_t place = placeAmong(type.members, firstUnseen);
            if (place == type.members.size()) {
                cursor_.skip();
                continue;
            }
            const Element& member = type.members[place];
            if (member.repeated)
                lists[place].push_back(value(member));
            else if (place >= firstUnseen)
                record.append(member.name, value(member));
            else
                record.set(member.name, value(member));
            firstUnseen = std::max(firstUnseen, place + 1);
        }
        // Repeated members are stored at the end, since their elements may be scattered among
        // others. One that did not occur gets an empty list, whereas a plain member that did not
        // occur has no entry.
        for (std::size_t place = 0; place < type.members.size(); ++place) {
            if (type.members[place].repeated)
                record.set(type.members[place].name, std::move(lists[place]));
        }
        return record;
    }

    const Schema& schema_;
    XmlCursor cursor_;
    std::map<QString, Shared> shared_;
    /// The ids of the elements being read, which references cannot repeat yet.
    std::set<QString> open_;
    // Added to the cursor's position when a shared value is measured, and never reset within one
    // answer.
    qint64 repeatedCharacters_ = 0;
};

} // namespace

Outcome readAnswer(const Schema& schema, const Operation& operation, const QByteArray& document)
{
    // Without a described response, an empty document is a valid answer of nothing; with one, it
    // goes through the reader like any other.
    if (document.isEmpty() && !operation.response)
        return Value();
    try {
        return Reader(schema, document).answer(operation);
    } catch (const Malformed& error) {
        trace(QString("An answer was refused: ") + error.what());
        // The limit stays 0, which tells the caller that the answer came whole.
        return Unreadable();
    }
}

} // namespace orvanta::soap
