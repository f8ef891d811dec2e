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

    /// One attempt, which is silent when it fails. Earlier attempts at the same address go on; the first to succeed
    /// ends the others.
    void loadDescription(const QUrl& address, Callback<> loaded);
    /// Drops the description and the attempts to load one. Calls that were sent go on.
    void forgetDescription();
    /// Whether an attempt at this address was answered, but with no service description: by an error page, say, or
    /// a document of another kind.
    bool foundNoService() const { return foundNoService_; }

    /// A call that the description does not allow ends in a fault without being sent.
    CallToken call(const QString& operation, const List& arguments, Done done);
    /// Nothing more is reported of the call.
    void cancel(CallToken token) { calls_.erase(token); }

    /// An answer of more bytes ends as no answer, unread: the setting "service.answerLimitMegabytes", 64 without it.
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
    bool foundNoService_ = false;
    std::map<CallToken, Call> calls_;
};

} // namespace orvanta::soap
