#pragma once

#include "platform/events/Clock.h"
#include "platform/events/Turn.h"

#include <QPointer>
#include <QUrl>

#include <optional>
#include <vector>

class QSaveFile;

namespace orvanta {

struct HttpResult {
    /// The whole body arrived, with a status below 400.
    bool ok = false;
    /// 0 when no answer came.
    int status = 0;
    /// Empty unless ok, and always when the body went into a file.
    QByteArray body;
    /// The body of a complete answer with a status of 400 or more.
    QByteArray errorBody;
    /// The whole answer arrived, whatever its status.
    bool complete = false;
    /// No connection could be made, so that nothing of the request reached the server.
    bool unreached = false;
    /// The answer announced or brought more bytes than the transfer's limit, and was given up there.
    bool tooLarge = false;
    /// The host answered, but its identity could not be checked: its certificate is not trusted, or names another.
    bool untrusted = false;
};

/// One HTTP request at a time. Starting another, cancelling or destroying the transfer abandons the running one in
/// silence. The result always comes on a later turn.
///
/// An answer may hold a limited number of bytes. A call fails after 30 s without progress, and in any case once it has
/// run for longer than its size allows at the slowest rate that is still of use: about five minutes for an answer of
/// 64 MB, a minute for a small one.
class HttpTransfer : public Object {
public:
    using Done = Callback<void(const HttpResult&)>;
    /// Bytes received, and bytes in all or -1.
    using Progress = Callback<void(qint64, qint64)>;
    using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

    static constexpr qint64 stallLimitMs = 30'000;
    /// What every call is given, whatever its size.
    static constexpr qint64 shortestCallMs = 60'000;
    /// The slowest rate at which a call is still worth waiting for, in bytes a second.
    static constexpr qint64 slowestRate = 256 * 1024;
    static constexpr qint64 megabyte = 1 << 20;

    HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() override;

    /// How many bytes the answer of the next request may hold; the setting "service.answerLimitMegabytes" (64 without
    /// it) until it is set.
    void setLimit(qint64 bytes) { limit_ = bytes; }
    qint64 limit() const { return limit_; }
    /// The megabytes of a setting, in bytes; `fallbackMegabytes` when it is missing or no positive number.
    static qint64 limitSetting(const QString& key, qint64 fallbackMegabytes);

    /// Only http and https addresses are fetched; any other fails.
    void get(const QUrl& url, Done done, Progress progress = {});
    /// Writes the body into the file as it arrives, without keeping it. Only a whole answer takes the place of what
    /// the file held; on any failure it is left as it was. An empty answer is no file, and fails.
    void download(const QUrl& url, const QString& path, Done done, Progress progress = {});
    void post(const QUrl& url, const Headers& headers, const QByteArray& body, Done done, Progress progress = {});
    void cancel();
    bool isRunning() const { return watchdog_.isRunning(); }

    /// The longest a call may take that sends so many bytes and may receive so many.
    static qint64 wholeCallLimitMs(qint64 sentBytes, qint64 receivedBytes);
    /// How many requests have been abandoned on their way, in all. The other end learns of each a moment later.
    static int abandonedCount();

private:
    void start(const QUrl& url, const Headers& headers, const QByteArray* body, const QString& path, Done done,
               Progress progress);
    void expectProgress();
    void takeHeaders();
    void takeBytes();
    void readReply();
    void refuseTooLarge();
    void finish(const HttpResult& result);

    qint64 limit_;
    QPointer<QObject> reply_;
    std::optional<PendingIo> pending_;
    /// While the request's body is on its way out, which only the network can tell.
    std::optional<PendingIo> sending_;
    Timer watchdog_;
    Timer deadline_;
    qint64 startedMs_ = 0;
    qint64 sentBytes_ = 0;
    QString path_;
    /// Whether the body goes into the file, which is created with its first bytes.
    bool toFile_ = false;
    std::unique_ptr<QSaveFile> file_;
    QByteArray received_;
    qint64 receivedCount_ = 0;
    /// The length that the answer announced, or -1.
    qint64 announced_ = -1;
    Done done_;
    Progress progress_;
};

} // namespace orvanta
