#pragma once

#include "server/Answer.h"
#include "server/Fault.h"
#include "server/SampleIds.h"

#include <QDateTime>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

namespace orvanta::server {

// Wherever a target is asked for, it is an operation's name or one of these.
inline const QString anyOperation = "(any operation)";
inline const QString description = "(description)";
inline const QString download = "(download)";

/// A request as it arrived.
struct Call {
    /// An operation's name, `description`, or `download` with the argument "path".
    QString operation;
    /// By name, without ticket and password. Records are maps; nil is a null value, and what was absent has no key.
    QVariantMap arguments;
    /// The hexadecimal SHA-256 of the ticket, to tell sessions apart.
    QString ticketDigest;
    /// The reason and detail of the fault that answered it, if one did.
    QString fault;
    /// Whether it was answered with a given result, or its answer was rewritten or cut short.
    bool altered = false;
    /// Whether the office did what the call asked, whatever became of the answer: a fault or a given result does not.
    bool carriedOut = false;
};

enum class Times { Once, UntilCleared };

/// The stand-in server with the sample office. It lives on the caller's thread and event loop and never waits.
class StandInServer {
public:
    using Clock = std::function<QDateTime()>;

    /// The sample office's dates count from the clock's time at the first start.
    explicit StandInServer(Clock clock = [] { return QDateTime::currentDateTime(); });
    ~StandInServer();

    /// Port 0 is any free one; with no folder the state lives only as long as this object.
    bool start(quint16 port = 0, const QString& stateFolder = {});
    /// Closes the port and drops every connection.
    void stop();
    /// Starts again on the same port, with the same state.
    bool restart();
    /// Why the last start failed.
    QString error() const;
    /// "127.0.0.1:PORT", as a user would type it.
    QString address() const;
    QString descriptionUrl() const;

    QList<Call> calls(const QString& target = anyOperation) const;
    void forgetCalls();

    /// The call is not carried out, and gets this fault. The description and downloads get an HTML error page.
    void fault(const QString& target, Times times = Times::Once,
               const Fault& fault = Fault::refusal("خطای آزمایشی سرور"));
    /// The call is not carried out, and gets this result. A paged result is a map of "rows" and "itemCount".
    void answerWith(const QString& target, const QVariant& result, Times times = Times::Once);
    void answerFalse(const QString& target, Times times = Times::Once) { answerWith(target, false, times); }
    /// The call is carried out at once; its answer waits until the server's clock has advanced that far.
    void delay(const QString& target, std::chrono::milliseconds time, Times times = Times::Once);
    /// The call is carried out at once; its answer waits for release().
    void hold(const QString& target, Times times = Times::Once);
    /// The connection closes half-way through the answer's body.
    void cutShort(const QString& target, Times times = Times::Once);
    /// The call is carried out at once; its answer's headers go out, and then one byte of its body each time the
    /// server's clock has advanced by `interval`.
    void trickle(const QString& target, std::chrono::milliseconds interval, Times times = Times::Once);
    /// Every download of the path gets a picture of that many bytes, as fast as the connection takes it, with or
    /// without its length announced. The bytes are made as they go out.
    void swell(const QString& path, qint64 bytes, bool announced);
    void rewrite(const QString& target, std::function<void(Answer&)> change, Times times = Times::Once);
    /// Drops all the instructions above. Answers that are already waiting go on waiting.
    void clear();
    /// Sends every held or delayed answer now, oldest first.
    void release();
    /// The answers that are held or not yet due, and that a client still waits for.
    int heldCount() const;

    // These need a server that has been started once.
    void expireTickets();
    /// Puts an unread letter on top of the position's in-tray, and returns its letter code.
    QString deliverLetter(int position, const QString& subject, const QString& text = {});
    /// Delivers letters until the position's in-tray holds that many.
    void fillInbox(int position, int count = 1000);
    void addReminder(int position, const QString& text, const QDateTime& fireDate);
    /// Maps of "letterId", "number" and "sendAttachment".
    QVariantList faxes() const;

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace orvanta::server
