#pragma once

#include "platform/events/Clock.h"
#include "platform/events/Turn.h"

#include <QPointer>
#include <QUrl>

#include <optional>
#include <vector>

namespace orvanta {

struct HttpResult {
    /// The whole body arrived, with a status below 400.
    bool ok = false;
    /// 0 when no answer came.
    int status = 0;
    /// Empty unless ok.
    QByteArray body;
    /// The body of a complete answer with a status of 400 or more.
    QByteArray errorBody;
    /// The whole answer arrived, whatever its status.
    bool complete = false;
    /// No connection could be made, so that nothing of the request reached the server.
    bool unreached = false;
    /// The host answered, but its identity could not be checked: its certificate is not trusted, or names another.
    bool untrusted = false;
};

/// One HTTP request at a time. Starting another, cancelling or destroying the transfer abandons the running one in
/// silence. The result always comes on a later turn; 30 s without progress is a failure.
class HttpTransfer : public Object {
public:
    using Done = Callback<void(const HttpResult&)>;
    /// Bytes received, and bytes in all or -1.
    using Progress = Callback<void(qint64, qint64)>;
    using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

    static constexpr qint64 stallLimitMs = 30'000;

    HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() override;

    /// Only http and https addresses are fetched; any other fails.
    void get(const QUrl& url, Done done, Progress progress = {});
    void post(const QUrl& url, const Headers& headers, const QByteArray& body, Done done, Progress progress = {});
    void cancel();
    bool isRunning() const { return watchdog_.isRunning(); }

    /// How many requests have been abandoned on their way, in all. The other end learns of each a moment later.
    static int abandonedCount();

private:
    void start(const QUrl& url, const Headers& headers, const QByteArray* body, Done done, Progress progress);
    void expectProgress();
    void readReply();
    void finish(const HttpResult& result);

    QPointer<QObject> reply_;
    std::optional<PendingIo> pending_;
    Timer watchdog_;
    Done done_;
};

} // namespace orvanta
