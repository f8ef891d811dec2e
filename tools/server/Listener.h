#pragma once

#include "server/Answer.h"

#include <QAbstractHttpServer>
#include <QTcpServer>

#include <functional>

namespace orvanta::server {

/// The HTTP port on the loopback address. Destroying it closes the port and drops the open connections.
class Listener : public QAbstractHttpServer {
public:
    /// Answers through send(), at once or later.
    using Receiver = std::function<void(const QHttpServerRequest&, QTcpSocket&)>;

    explicit Listener(Receiver receiver) : receiver_(std::move(receiver)) {}
    ~Listener() override;

    /// Returns the port taken, or 0.
    quint16 open(quint16 port);

    /// An answer cut short announces its whole length, but the connection closes after half of it.
    static void send(QTcpSocket& socket, const Answer& answer, bool cutShort);
    /// The status line and the headers, which announce the length of the body.
    static QByteArray head(const Answer& answer);
    /// Sends that many bytes of a picture, made as they go out and never held whole, and then closes the connection;
    /// or sooner, when the other end does.
    static void sendSwollen(QTcpSocket& socket, qint64 bytes, bool announced);

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Receiver receiver_;
    QTcpServer port_;
};

} // namespace orvanta::server
