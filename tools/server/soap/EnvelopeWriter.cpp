#include "server/soap/Envelope.h"

#include <QDateTime>

namespace orvanta::server {
namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped().replace('\r', "&#xD;");
}

QByteArray inEnvelope(const QString& body)
{
    return QString(R"(<s:Envelope xmlns:s="%1"><s:Body>%2</s:Body></s:Envelope>)").arg(xmlns::envelope, body).toUtf8();
}

bool isNil(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    default:
        return value.isNull();
    }
}

QString simpleText(const Type& type, const QVariant& value)
{
    if (type.kind == Type::Kind::Enumeration)
        return isNil(value) ? type.values.first() : value.toString();
    if (type.name == u"string" || type.name == u"guid")
        return escaped(value.toString());
    if (type.name == u"boolean")
        return value.toBool() ? "true" : "false";
    if (type.name == u"base64Binary")
        return value.toByteArray().toBase64();
    if (type.name == u"double")
        return QString::number(value.toDouble());
    if (type.name == u"dateTime") {
        const QDateTime local = value.toDateTime().toLocalTime();
        return isNil(value) ? "0001-01-01T00:00:00"
                            : local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
    }
    return QString::number(value.toLongLong());
}

/// "a:", "b:" and so on for the contract's namespaces; nothing for the default one.
QString prefix(const QString& space)
{
    const qsizetype index = Contract::instance().spaces().indexOf(space);
    return index < 0 ? QString() : QChar(u'a' + static_cast<int>(index)) + QStringLiteral(":");
}

void writeMember(QString& out, const Member& member, const QVariant& value, const QString& attributes = {});

void writeRecord(QString& out, const Type& type, const QVariantMap& record)
{
    qsizetype written = 0;
    for (const Member& member : type.members) {
        const auto found = record.find(member.name);
        written += found != record.end();
        writeMember(out, member, found == record.end() ? QVariant() : *found);
    }
    if (written != record.size())
        qWarning() << "The contract's" << type.name << "lacks one of" << record.keys();
}

void writeMember(QString& out, const Member& member, const QVariant& value, const QString& attributes)
{
    const QString tag = prefix(member.space) + member.name;
    out += u'<' + tag + attributes;
    if (member.nillable && isNil(value)) {
        out += u" i:nil=\"true\"/>";
        return;
    }
    out += u'>';
    if (member.type->kind == Type::Kind::Record) {
        writeRecord(out, *member.type, value.toMap());
    } else if (member.type->kind == Type::Kind::List) {
        for (const QVariant& item : value.toList())
            writeMember(out, member.type->members.front(), item);
    } else {
        out += simpleText(*member.type, value);
    }
    out += "</" + tag + u'>';
}

} // namespace

QByteArray writeAnswer(const Operation& operation, const QVariant& result)
{
    QString bindings = QString(R"( xmlns:i="%1")").arg(xmlns::instance);
    for (const QString& space : Contract::instance().spaces())
        bindings += QString(R"( xmlns:%1="%2")").arg(prefix(space).chopped(1), space);

    Member first = operation.response.members.front();
    QString out = QString(R"(<%1 xmlns="%2">)").arg(operation.response.name, xmlns::service);
    if (result.typeId() == QMetaType::Bool && first.type->name != "boolean") {
        // A test's "false" in place of a record or a list has to name its own type.
        first.type = &Contract::instance().types().at("boolean");
        writeMember(out, first, result, bindings + QString(R"( i:type="x:boolean" xmlns:x="%1")").arg(xmlns::schema));
    } else if (operation.isPaged()) {
        writeMember(out, first, result.toMap().value("rows"), bindings);
        writeMember(out, operation.response.members.back(), result.toMap().value("itemCount"));
    } else {
        writeMember(out, first, result, bindings);
    }
    return inEnvelope(out + "</" + operation.response.name + '>');
}

QByteArray writeFault(const Fault& fault)
{
    const QString detail = fault.detail.isEmpty() ? "" : "<detail>" + escaped(fault.detail) + "</detail>";
    return inEnvelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>" + escaped(fault.reason) +
                      "</faultstring>" + detail + "</s:Fault>");
}

} // namespace orvanta::server
