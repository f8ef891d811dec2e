#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTimer>

namespace orvanta::test {

/// A web server on loopback that gives canned answers. A path that it was not told of is a 404.
class LocalWeb {
public:
    LocalWeb();
    ~LocalWeb();

    /// An earlier run of a test uses the server of the process that started it.
    QString url(const QString& path) const { return address_ + path; }

    void serve(const QString& path, const QByteArray& body, int status = 200, const QByteArray& contentType = {});
    /// Sends the body without announcing its length, and closes the connection after it.
    void serveUnannounced(const QString& path, const QByteArray& body);
    /// Announces the whole body but sends only half of it.
    void serveCutShort(const QString& path, const QByteArray& body);
    /// Takes requests for the path and never answers, and takes their bodies slowly in real time; virtual time does
    /// not wait for them.
    void stall(const QString& path);
    /// Announces the body, and then sends a byte of it each time virtual time has advanced by `intervalMs`. Virtual
    /// time waits only for the bytes that are due.
    void trickle(const QString& path, const QByteArray& body, qint64 intervalMs);
    /// Closes the port, or opens it again.
    void setReachable(bool reachable);

    /// The paths asked for so far, with their queries.
    QStringList requests;

private:
    void answer(QTcpSocket& socket);
    void holdStalledTransfers();
    void startDueCheck();
    void sendDueBytes();

    QTcpServer server_;
    QString address_;
    /// Whole responses; an empty one stalls.
    QHash<QString, QByteArray> responses_;
    /// Bodies that trickle, with the time between their bytes.
    QHash<QString, std::pair<QByteArray, qint64>> trickles_;
    QTimer dueCheck_;
};

} // namespace orvanta::test
