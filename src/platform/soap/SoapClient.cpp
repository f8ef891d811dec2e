#include "platform/soap/SoapClient.h"

#include "platform/device/Log.h"

namespace orvanta::soap {

namespace {

/// A gateway that reached no server, or a server that is out of service for a while: the service itself said nothing.
bool saysNothingOfTheService(int status)
{
    return status == 502 || status == 503 || status == 504;
}

Outcome outcomeOf(const HttpResult& result, const Schema& schema, const Operation& operation)
{
    if (result.ok)
        return readAnswer(schema, operation, result.body);
    if (result.tooLarge)
        return Unreadable{.limitBytes = SoapClient::answerLimit()};
    if (result.complete) {
        // A fault comes with HTTP 500; any other page with an error status holds nothing that the service meant.
        if (Outcome outcome = readAnswer(schema, operation, result.errorBody); std::holds_alternative<Fault>(outcome))
            return outcome;
        if (!saysNothingOfTheService(result.status)) {
            trace(QString("An answer with the HTTP status %1 and no fault was refused").arg(result.status));
            return Unreadable();
        }
    }
    return NoAnswer{.unreached = result.unreached};
}

} // namespace

qint64 SoapClient::answerLimit()
{
    return HttpTransfer::limitSetting("service.answerLimitMegabytes", 64);
}

void SoapClient::loadDescription(const QUrl& address, Callback<> loaded)
{
    if (address != address_)
        forgetDescription();
    address_ = address;
    attempts_.remove_if([](const HttpTransfer& attempt) { return !attempt.isRunning(); });
    attempts_.emplace_back().get(address, {this, [this, loaded = std::move(loaded)](const HttpResult& result) {
                                               takeDescription(result, loaded);
                                           }});
}

void SoapClient::forgetDescription()
{
    attempts_.clear();
    description_.reset();
    forgetFindings();
}

void SoapClient::takeDescription(const HttpResult& result, const Callback<>& loaded)
{
    if (!result.ok) {
        found_ = result.untrusted ? Found::untrustedHost : result.status > 0 ? Found::noService : Found::nothing;
        return;
    }
    try {
        description_ = std::make_shared<const ServiceDescription>(result.body, address_);
    } catch (const Malformed& error) {
        trace(QString("The service description was refused: ") + error.what());
        found_ = Found::noService;
        return;
    }
    attempts_.clear();
    loaded();
}

CallToken SoapClient::call(const QString& operation, const List& arguments, Done done)
{
    static quint64 lastToken = 0;
    const auto token = CallToken(++lastToken);
    calls_[token].done = std::move(done);
    try {
        send(token, operation, arguments);
    } catch (const Malformed& error) {
        const Fault fault{.reason = operation + ": " + error.what(), .code = "Client", .raisedHere = true};
        trace("A call was not sent: " + fault.reason);
        after(0, {this, [this, token, fault] { finish(token, fault); }});
    }
    return token;
}

void SoapClient::send(CallToken token, const QString& name, const List& arguments)
{
    const Operation* operation = description_ ? description_->operation(name) : nullptr;
    if (!operation)
        throw Malformed("the service has no such operation");

    const HttpTransfer::Headers headers{{"Content-Type", "text/xml; charset=utf-8"},
                                        {"SOAPAction", '"' + operation->action.toUtf8() + '"'}};
    const auto answered = [this, token, operation, description = description_](const HttpResult& result) {
        finish(token, outcomeOf(result, description->schema(), *operation));
    };
    // An answer that is too large is given up as soon as its length is announced or its bytes pass the limit.
    HttpTransfer& transfer = calls_[token].transfer;
    transfer.setLimit(answerLimit());
    transfer.post(description_->endpoint(), headers, writeCall(description_->schema(), *operation, arguments),
                  {this, answered});
}

void SoapClient::finish(CallToken token, const Outcome& outcome)
{
    const auto call = calls_.find(token);
    if (call == calls_.end() || std::exchange(call->second.ended, true))
        return;
    // The transfer may be the one that reports, so it is only dropped on the next turn.
    const Done done = call->second.done;
    after(0, {this, [this, token] { calls_.erase(token); }});
    done(token, outcome);
}

} // namespace orvanta::soap
