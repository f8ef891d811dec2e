#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/soap/CallToken.h"
#include "platform/soap/Envelope.h"

#include <list>

namespace orvanta::soap {

/// Calls the operations of a SOAP service, knowing nothing but the description that it has loaded.
/// Every callback comes on a later turn.
class SoapClient : public Object {
public:
    using Done = Callback<void(CallToken, const Outcome&)>;

    /// What the last attempt to load a description that ended without one found at the address.
    enum class Found {
        /// No answer: nothing listens, or nothing answered in time.
        nothing,
        /// An answer, but no service description: an error page, say, or a document of another kind.
        noService,
        /// A host that could not show that it is the one named: its certificate is not trusted, or names another.
        untrustedHost,
    };

    /// One attempt, which is silent when it fails. Earlier attempts at the same address go on; the first to succeed
    /// ends the others.
    void loadDescription(const QUrl& address, Callback<> loaded);
    /// Drops the description and the attempts to load one. Calls that were sent go on.
    void forgetDescription();
    /// Decided afresh by every attempt that ends, so that it tells what the address does now.
    Found found() const { return found_; }
    /// For a new round of attempts: until one of them ends, nothing has been found.
    void forgetFindings() { found_ = Found::nothing; }

    /// A call that the description does not allow ends in a fault without being sent.
    CallToken call(const QString& operation, const List& arguments, Done done);
    /// Nothing more is reported of the call.
    void cancel(CallToken token) { calls_.erase(token); }

    /// An answer of more bytes ends unread: the setting "service.answerLimitMegabytes", 64 without it.
    static qint64 answerLimit();

private:
    struct Call {
        Done done;
        HttpTransfer transfer;
        /// Reported already, and waiting to be dropped.
        bool ended = false;
    };

    void takeDescription(const HttpResult& result, const Callback<>& loaded);
    void send(CallToken token, const QString& operation, const List& arguments);
    void finish(CallToken token, const Outcome& outcome);

    QUrl address_;
    std::list<HttpTransfer> attempts_;
    std::shared_ptr<const ServiceDescription> description_;
    Found found_ = Found::nothing;
    std::map<CallToken, Call> calls_;
};

} // namespace orvanta::soap
