#include "server/Listener.h"

#include <QTcpSocket>

namespace orvanta::server {

Listener::~Listener()
{
    for (QTcpSocket* socket : port_.findChildren<QTcpSocket*>())
        socket->abort();
}

quint16 Listener::open(quint16 port)
{
    if (!port_.listen(QHostAddress::LocalHost, port))
        return 0;
    bind(&port_);
    return port_.serverPort();
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    receiver_(request, *socket);
    return true;
}

void Listener::send(QTcpSocket& socket, const Answer& answer, bool cutShort)
{
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) +
                            (answer.status == 200 ? " OK" : " Error") + "\r\nContent-Type: " + answer.contentType +
                            "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
    socket.write(head + (cutShort ? answer.body.left(answer.body.size() / 2) : answer.body));
    socket.flush();
    if (cutShort)
        socket.disconnectFromHost();
}

} // namespace orvanta::server
