/*
 * Listens on the loopback address and hands each request with its socket to receiver_. Answers are
 * written to that socket as raw HTTP, whole, cut short or swollen to a given size.
 */
#include "server/Listener.h"

#include <QTcpSocket>

namespace orvanta::server {

Listener::~Listener()
{
    for (QTcpSocket* socket : port_.findChildren<QTcpSocket*>())
        socket->abort();
}

// Returns the port in use, which matters when 0 lets the system choose, or 0 on failure.
quint16 Listener::open(quint16 port)
{
    if (!port_.listen(QHostAddress::LocalHost, port))
        return 0;
    bind(&port_);
    return port_.serverPort();
}

// Returning true tells the server that the request is taken care of.
bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    receiver_(request, *socket);
    return true;
}

QByteArray Listener::head(const Answer& answer)
{
    return "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK" : " Error") +
           "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
           "\r\n\r\n";
}

void Listener::sendSwollen(QTcpSocket& socket, qint64 bytes, bool announced)
{
    static constexpr qint64 chunk = 64 * 1024;
    // At most 1 MiB waits in the socket before filling pauses, so a huge body never sits in memory
    // whole.
    static constexpr qint64 queued = 16 * chunk;
    socket.write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n" +
                 (announced ? "Content-Length: " + QByteArray::number(bytes) + "\r\n" : QByteArray()) + "\r\n");
    // Shared because the lambda is copied into the connection, and both copies must count down
    // together.
    auto left = std::make_shared<qint64>(bytes);
    const auto fill = [&socket, left, bytes] {
        while (*left > 0 && socket.bytesToWrite() < queued) {
            QByteArray part(std::min(chunk, *left), '\0');
            // A picture's signature, then nothing that a decoder could make sense of.
            if (*left == bytes)
                part.replace(0, std::min<qsizetype>(8, part.size()), QByteArray("\x89PNG\r\n\x1a\n", 8));
            *left -= part.size();
            socket.write(part);
        }
        if (*left == 0 && socket.bytesToWrite() == 0)
            socket.disconnectFromHost();
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, fill);
    fill();
}

// A cut answer still announces its full length: of 1001 bytes 500 are sent before closing.
void Listener::send(QTcpSocket& socket, const Answer& answer, bool cutShort)
{
    socket.write(head(answer) + (cutShort ? answer.body.left(answer.body.size() / 2) : answer.body));
    socket.flush();
    if (cutShort)
        socket.disconnectFromHost();
}

} // namespace orvanta::server
