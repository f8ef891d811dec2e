/*
 * Speaks SOAP over HTTP to the started server from inside a test. An operation looked up in
 * Contract steers both directions: encode() writes the arguments by its request type, envelope()
 * and post() send them, finished() waits, and decode() reads the answer by its response type into
 * a Value. Waiting works by running the Qt event loop, so replies arrive on the calling thread.
 * SetUp() must have started the server before anything is posted.
 */
#include "ServerTest.h"

#include "server/soap/Contract.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QXmlStreamReader>

namespace orvanta::server {
namespace {

// Recurses along the declared type, so keys of a map that the type does not declare are left out.
// A null value becomes an i:nil element if the member is nillable; otherwise the element is
// omitted.
QString encode(const Member& member, const QVariant& value)
{
    const QString open = QString(R"(<%1 xmlns="%2")").arg(member.name, member.space);
    if (value.isNull())
        return member.nillable ? open + R"( i:nil="true"/>)" : "";
    QString content;
    if (member.type->kind == Type::Kind::Record) {
        for (const Member& child : member.type->members)
            content += encode(child, value.toMap().value(child.name));
    } else if (member.type->kind == Type::Kind::List) {
        for (const QVariant& item : value.toList())
            content += encode(member.type->members.front(), item);
    } else if (value.typeId() == QMetaType::QByteArray) {
        content = value.toByteArray().toBase64();
    } else {
        // An XML parser turns a literal carriage return into a line feed, and toHtmlEscaped()
        // leaves it alone, so it travels as a character reference.
        content = value.toString().toHtmlEscaped().replace('\r', "&#13;");
    }
    return open + '>' + content + "</" + member.name + '>';
}

QVariant decode(QXmlStreamReader& xml, const Type& type)
{
    // The reader stands on a start element here and must stand on its end element on return, or
    // the caller's loop would lose its place.
    if (xml.attributes().hasAttribute(xmlns::instance, "nil")) {
        xml.skipCurrentElement();
        return {};
    }
    if (type.members.empty() || xml.attributes().hasAttribute(xmlns::instance, "type"))
        return xml.readElementText();
    QVariantList list;
    QVariantMap record;
    while (xml.readNextStartElement()) {
        // Each child element must be declared in the type, since the search result is dereferenced
        // unchecked.
        const Member& member = *std::ranges::find(type.members, xml.name().toString(), &Member::name);
        // Both containers are filled and the kind picks one at the end. Repeated names stay
        // separate in the list, while in the record the last one wins.
        list.push_back(record[member.name] = decode(xml, *member.type));
    }
    return type.kind == Type::Kind::List ? QVariant(list) : QVariant(record);
}

} // namespace

QStringList Value::column(const char* member) const
{
    QStringList texts;
    for (int i = 0; i < size(); ++i)
        texts << (*this)[i][member].text();
    return texts;
}

void ServerTest::SetUp()
{
    ASSERT_TRUE(server.start());
    demo = signIn("demo", sample::demoPosition);
}

Session ServerTest::signIn(const QString& account, int position)
{
    const QVariantMap user{{"Username", account}, {"Password", sample::password}};
    return {call("SignIn", {QVariant(), user})["Ticket"].text(), position};
}

Value ServerTest::call(const QString& name, const QVariantList& arguments)
{
    const Operation& operation = *Contract::instance().find(name);
    QString members;
    for (int i = 0; i < arguments.size(); ++i)
        members += encode(operation.request.members.at(i), arguments[i]);

    QXmlStreamReader xml(finished(post(name, envelope(name, members))).readAll());
    // Three start elements lead to the content: the envelope, its body, then the response or the
    // fault.
    for (int depth = 0; depth < 3; ++depth)
        xml.readNextStartElement();
    if (xml.name() == u"Fault") {
        QVariantMap fault;
        while (xml.readNextStartElement()) {
            const QString part = xml.name().toString();
            fault[part == "faultstring" ? "fault" : part] = xml.readElementText();
        }
        return {fault};
    }
    const QVariantMap answer = decode(xml, operation.response).toMap();
    const QVariant result = answer[name + "Result"];
    return {answer.contains("itemCount") ? QVariantMap{{"rows", result}, {"itemCount", answer["itemCount"]}} : result};
}

Value ServerTest::call(const Session& session, const QString& operation, const QVariantList& arguments)
{
    return call(operation, QVariantList{session.ticket, session.position} + arguments);
}

Value ServerTest::rows(const Session& session, const QString& operation)
{
    return call(session, operation, {QVariant(), 0, 50})["rows"];
}

bool ServerTest::isRefusal(const Value& answer)
{
    return answer["fault"].text() == Fault::refusal({}).reason && !answer["detail"].text().isEmpty();
}

QNetworkReply& ServerTest::post(const QString& operation, const QString& envelope)
{
    QNetworkRequest request(QUrl(server.descriptionUrl().section('?', 0, 0)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    request.setRawHeader("SOAPAction", "\"http://tempuri.org/IMobileAppService/" + operation.toUtf8() + '"');
    return *network.post(request, envelope.toUtf8());
}

QNetworkReply& ServerTest::get(const QString& encodedPath)
{
    return *network.get(QNetworkRequest(QUrl("http://" + server.address() + encodedPath)));
}

QString ServerTest::envelope(const QString& operation, const QString& members)
{
    // One arg() call with all the texts substitutes in a single pass, so a "%1" inside the members
    // stays as it is.
    return QString(R"(<s:Envelope xmlns:s="%1" xmlns:i="%2"><s:Body><%3 xmlns="%4">%5</%3></s:Body></s:Envelope>)")
        .arg(xmlns::envelope, xmlns::instance, operation, xmlns::service, members);
}

QNetworkReply& ServerTest::finished(QNetworkReply& reply)
{
    waitUntil([&] { return reply.isFinished(); });
    return reply;
}

void ServerTest::waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    while (!condition()) {
        // A failed assertion leaves this function but not its caller, which goes on with the
        // condition unmet.
        ASSERT_FALSE(deadline.hasExpired());
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}

} // namespace orvanta::server
