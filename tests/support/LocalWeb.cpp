/*
 * Answers HTTP requests on loopback with replies that tests register by path. Registration stores
 * a finished response or a body to trickle; answer() looks the path up once a request's head is
 * complete, then replies, stalls or begins trickling. Whatever stays pending is kept as properties
 * on its socket: a polling timer sends bytes from them, and the held-transfer count reads them to
 * tell virtual time what not to wait for.
 */
#include "support/LocalWeb.h"

#include "platform/events/Clock.h"
#include "support/Time.h"

#include <QTcpSocket>
#include <QUrl>

namespace orvanta::test {

namespace {

QByteArray response(const QByteArray& body, int status, const QByteArray& contentType)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\nContent-Type: " +
           (contentType.isEmpty() ? "application/octet-stream" : contentType) +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

LocalWeb::LocalWeb()
{
    // The system picks a free port. Its address goes into the environment because started
    // processes inherit that, and those with ORVANTA_TEST_RUN set read it below instead of
    // listening.
    if (!qEnvironmentVariableIsSet("ORVANTA_TEST_RUN")) {
        server_.listen(QHostAddress::LocalHost);
        qputenv("ORVANTA_TEST_WEB", "http://127.0.0.1:" + QByteArray::number(server_.serverPort()));
    }
    address_ = qEnvironmentVariable("ORVANTA_TEST_WEB");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
    });
}

LocalWeb::~LocalWeb()
{
    if (responses_.values().contains(QByteArray()))
        setHeldTransfers({});
}

void LocalWeb::serve(const QString& path, const QByteArray& body, int status, const QByteArray& contentType)
{
    responses_[path] = response(body, status, contentType);
}

void LocalWeb::serveUnannounced(const QString& path, const QByteArray& body)
{
    const QByteArray whole = response(body, 200, {});
    const qsizetype lengthStart = whole.indexOf("Content-Length: ");
    // With the length line cut out, only the closing connection marks the end of the body.
    responses_[path] = whole.left(lengthStart) + whole.mid(whole.indexOf("\r\n", lengthStart) + 2);
}

void LocalWeb::serveCutShort(const QString& path, const QByteArray& body)
{
    // The extra byte keeps even a one-byte body incomplete: of 10 bytes announced, 6 are dropped
    // and 4 sent.
    responses_[path] = response(body, 200, {}).chopped(body.size() / 2 + 1);
}

void LocalWeb::stall(const QString& path)
{
    responses_[path] = {};
    holdStalledTransfers();
    startDueCheck();
}

void LocalWeb::startDueCheck()
{
    // Virtual time follows no timer, so what has come due is looked for this often.
    if (!dueCheck_.isActive()) {
        dueCheck_.callOnTimeout([this] { sendDueBytes(); });
        dueCheck_.start(2);
    }
}

void LocalWeb::trickle(const QString& path, const QByteArray& body, qint64 intervalMs)
{
    trickles_[path] = {body, intervalMs};
    holdStalledTransfers();
    startDueCheck();
}

void LocalWeb::holdStalledTransfers()
{
    // A stalled request has no due time, so it counts until it disconnects. A trickling one counts
    // only while its next byte lies in the future.
    setHeldTransfers([this] {
        return int(std::ranges::count_if(server_.findChildren<QTcpSocket*>(), [](const QTcpSocket* socket) {
            const QVariant due = socket->property("due");
            return socket->property("stalled").toBool() && socket->state() == QTcpSocket::ConnectedState &&
                   (!due.isValid() || due.toDateTime() > Clock::now());
        }));
    });
}

// Sends at most one byte per socket and pass. The next due time builds on the last one, not on
// now, so a jump in time is caught up: with bytes due every 100 ms from 100 and the clock at 350,
// three passes send three bytes and leave 400 due.
void LocalWeb::sendDueBytes()
{
    constexpr qint64 drainedBytes = 64 * 1024;
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) {
        if (socket->property("stalled").toBool())
            socket->read(drainedBytes);
        const QVariant due = socket->property("due");
        if (!due.isValid() || due.toDateTime() > Clock::now() || socket->state() != QTcpSocket::ConnectedState)
            continue;
        QByteArray left = socket->property("left").toByteArray();
        socket->write(left.left(1));
        left.remove(0, 1);
        socket->setProperty("left", left);
        socket->setProperty("stalled", !left.isEmpty());
        if (left.isEmpty())
            socket->disconnectFromHost();
        else
            socket->setProperty("due", due.toDateTime().addMSecs(socket->property("interval").toLongLong()));
    }
}

void LocalWeb::setReachable(bool reachable)
{
    // Reopening takes the port from the address, since clients already hold URLs with it.
    server_.close();
    if (reachable)
        server_.listen(QHostAddress::LocalHost, quint16(QUrl(address_).port()));
}

void LocalWeb::answer(QTcpSocket& socket)
{
    // What follows the head is a body, which is dropped so that the sender can go on: slowly, on a stalled request.
    if (socket.property("read").toBool() && !socket.property("stalled").toBool())
        socket.readAll();
    // The head may arrive in pieces, so it is only peeked at until its blank line is there;
    // nothing is consumed before.
    if (socket.property("read").toBool() || !socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;
    socket.setProperty("read", true);
    // "GET /a?b=1 HTTP/1.1" is noted as "/a?b=1", but looked up as "/a".
    requests << QUrl::fromPercentEncoding(socket.readLine().split(' ').value(1));
    if (const auto trickle = trickles_.find(requests.back().section(u'?', 0, 0)); trickle != trickles_.end()) {
        const auto& [body, intervalMs] = *trickle;
        const QByteArray whole = response(body, 200, {});
        socket.write(whole.chopped(body.size()));
        socket.setProperty("left", body);
        socket.setProperty("interval", intervalMs);
        socket.setProperty("due", Clock::now().addMSecs(intervalMs));
        socket.setProperty("stalled", true);
        return;
    }
    const QByteArray bytes = responses_.value(requests.back().section(u'?', 0, 0), response("Not found", 404, {}));
    socket.setProperty("stalled", bytes.isEmpty());
    // A bounded buffer makes the sender of a large body wait once it is full, so a stalled upload
    // moves only as fast as sendDueBytes() reads.
    socket.setReadBufferSize(64 * 1024);
    if (!bytes.isEmpty()) {
        socket.write(bytes);
        socket.disconnectFromHost();
    }
}

} // namespace orvanta::test
