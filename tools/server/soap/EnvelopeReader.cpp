#include "server/soap/Envelope.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace orvanta::server {
namespace {

/// Null when the text is not of the type.
QVariant simpleValue(const Type& type, const QString& raw)
{
    static const QRegularExpression integer("^[+-]?[0-9]+$");
    static const QRegularExpression guid("^[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}$");
    static const QRegularExpression dateTime(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?(Z|[+-]\d\d:\d\d)?$)");

    if (type.name == "string")
        return raw.isNull() ? QString("") : raw;
    const QString text = raw.trimmed();
    bool fits = false;
    QVariant value = text;
    if (type.kind == Type::Kind::Enumeration) {
        fits = type.values.contains(text);
    } else if (type.name == "guid") {
        fits = guid.match(text).hasMatch();
    } else if (type.name == "boolean") {
        fits = QStringList{"true", "false", "1", "0"}.contains(text);
        value = text == "true" || text == "1";
    } else if (type.name == "int" && integer.match(text).hasMatch()) {
        value = text.toInt(&fits);
    } else if (type.name == "long" && integer.match(text).hasMatch()) {
        value = text.toLongLong(&fits);
    } else if (type.name == "dateTime" && dateTime.match(text).hasMatch()) {
        value = QDateTime::fromString(text, Qt::ISODateWithMs);
        fits = value.toDateTime().isValid();
    } else if (type.name == "base64Binary") {
        const QByteArray packed = text.simplified().remove(' ').toLatin1();
        const auto bytes = QByteArray::fromBase64Encoding(packed, QByteArray::AbortOnBase64DecodingErrors);
        fits = bytes && packed.size() % 4 == 0;
        value = packed.isEmpty() ? QByteArray("") : *bytes;
    }
    return fits ? value : QVariant();
}

class Reader {
public:
    explicit Reader(const QByteArray& envelope) : xml_(envelope) {}

    QVariantMap readCall(const Operation& operation)
    {
        expect(nextChild() && isAt(xmlns::envelope, "Envelope") && nextChild(), "A SOAP 1.1 envelope is expected");
        if (isAt(xmlns::envelope, "Header")) {
            xml_.skipCurrentElement();
            nextChild();
        }
        expect(isAt(xmlns::envelope, "Body"), "A body is expected");
        expect(nextChild() && isAt(xmlns::service, operation.name()), "The body does not match the action");
        QVariantMap arguments = readRecord(operation.request);
        expect(!nextChild() && !nextChild() && !nextChild(), "Nothing may follow the call");
        return arguments;
    }

private:
    void expect(bool holds, const char* problem) const
    {
        if (xml_.hasError())
            throw Fault::malformed("The message is not well-formed XML.");
        if (!holds)
            throw Fault::malformed(QString("%1: {%2}%3").arg(problem, xml_.namespaceUri(), xml_.name()));
    }

    bool isAt(const QString& space, const QString& name) const
    {
        return xml_.isStartElement() && xml_.name() == name && xml_.namespaceUri() == space;
    }

    /// Moves to the next child element; false at the end of the parent.
    bool nextChild()
    {
        do {
            xml_.readNext();
            expect(!xml_.isDTD(), "A DTD is not allowed");
            expect(!xml_.isCharacters() || xml_.isWhitespace(), "Text stands where elements are expected");
        } while (!xml_.isStartElement() && !xml_.isEndElement() && !xml_.isEndDocument());
        return xml_.isStartElement();
    }

    QVariantMap readRecord(const Type& type)
    {
        QVariantMap record;
        auto next = type.members.begin();
        while (nextChild()) {
            next = std::find_if(next, type.members.end(), [&](const Member& m) { return isAt(m.space, m.name); });
            expect(next != type.members.end(), "Unknown, repeated or out of order");
            record[next->name] = readValue(*next);
            ++next;
        }
        return record;
    }

    QVariantList readList(const Member& item)
    {
        QVariantList list;
        while (nextChild()) {
            expect(isAt(item.space, item.name), "Not an item of this list");
            list.push_back(readValue(item));
        }
        return list;
    }

    QVariant readValue(const Member& member)
    {
        const QString nil = xml_.attributes().value(xmlns::instance, "nil").toString();
        if (nil == "true" || nil == "1") {
            expect(member.nillable, "Not nillable");
            expect(!nextChild(), "A nil element must be empty");
            return {};
        }
        if (member.type->kind == Type::Kind::Record)
            return readRecord(*member.type);
        if (member.type->kind == Type::Kind::List)
            return readList(member.type->members.front());
        QVariant value = simpleValue(*member.type, xml_.readElementText());
        expect(value.isValid(), "Not a value of the declared type");
        return value;
    }

    QXmlStreamReader xml_;
};

} // namespace

QVariantMap readCall(const Operation& operation, const QByteArray& envelope)
{
    return Reader(envelope).readCall(operation);
}

} // namespace orvanta::server
