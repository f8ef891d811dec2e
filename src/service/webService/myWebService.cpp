/*
 * Holds the one connection and the one session that all requests share. Connecting means loading
 * the service description: Connect() puts a pair of callbacks into two queues, and success runs
 * the first queue and empties the second, while the last retry runs the second. Calls then go out
 * through the client, and their outcomes come back as events on eventListen, marked with the
 * call's token. Ending a session only raises a number, by which requests find out that they belong
 * to an earlier one.
 */
#include "service/webService/myWebService.h"

#include "base/Constants.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/soap/SoapClient.h"
#include "service/webService/AnswerRules.h"

#include <QSet>

#include <deque>

namespace orvanta {

namespace {

/// Callbacks that wait for one outcome of connecting.
class Queue {
public:
    void add(const Callback<>& callback) { waiting_.push_back(callback); }
    void clear() { waiting_.clear(); }

    void remove(const Callback<>& callback)
    {
        // due_ is searched first, so that a callback removed during callAll() is not called in
        // that run. One match is removed at a time.
        for (auto* list : {&due_, &waiting_}) {
            if (const auto found = std::ranges::find(*list, callback); found != list->end()) {
                list->erase(found);
                return;
            }
        }
    }

    /// Calls those that wait now, except any that an earlier one removes. What they add waits for the next time.
    void callAll()
    {
        // Callbacks added during the run go to waiting_, so one that queues itself again cannot
        // keep this loop going for ever.
        std::ranges::move(std::exchange(waiting_, {}), std::back_inserter(due_));
        while (!due_.empty()) {
            // Copied and taken out before the call, because the callback may change due_ through
            // remove().
            const Callback<> callback = due_.front();
            due_.pop_front();
            callback();
        }
    }

private:
    std::deque<Callback<>> waiting_;
    std::deque<Callback<>> due_;
};

struct Connection {
    soap::SoapClient client;
    QString wsdl;
    bool connected = false;
    Timer retryTimer;
    quint32 retriesLeft = 0;
    Queue onConnectFunctionList;
    Queue onDisconnectedFunctionList;
    // The operations whose outcomes are announced; those of others are dropped.
    QSet<QString> operations;
};

struct Session {
    QString username;
    QString ticket;
    QString employeePositionId;
};

Session session;
// Kept outside Session, so that clearing the session does not bring back an earlier number.
quint64 sessionsEnded = 0;

Connection& connection()
{
    static Connection instance;
    return instance;
}

/// What a user types as the server's address may be any part of the service description's address, as a browser
/// shows it: with a scheme, a trailing slash, or the service's own path with its query.
void takeAddress(QString typed)
{
    typed = typed.trimmed();
    Constants::http = "http://";
    for (const QString scheme : {"http://", "https://"}) {
        if (typed.startsWith(scheme, Qt::CaseInsensitive)) {
            Constants::http = scheme;
            typed.remove(0, scheme.size());
        }
    }
    typed = typed.section(u'#', 0, 0).section(u'?', 0, 0);
    const QString servicePath = Constants::wsdl.section(u'?', 0, 0);
    // A slash at the end would hide the service path from the comparison below; cutting the path
    // may then bare another slash.
    while (typed.endsWith(u'/'))
        typed.chop(1);
    if (typed.endsWith(servicePath, Qt::CaseInsensitive))
        typed.chop(servicePath.size());
    while (typed.endsWith(u'/'))
        typed.chop(1);
    Constants::IP = typed;
}

QString descriptionAddress()
{
    return Constants::http + Constants::IP + Constants::port + Constants::wsdl;
}

void descriptionLoaded()
{
    // Set before anyone is told, so that a listener that calls Connect() is served at once instead
    // of starting a new attempt.
    connection().connected = true;
    connection().retryTimer.stop();
    // These callers are about to be served; left in place, their callbacks would run at a later
    // failure to connect.
    connection().onDisconnectedFunctionList.clear();
    myWebService::eventListen.dispatch(WebEvent(WebEvent::CONNECTED));
    connection().onConnectFunctionList.callAll();
}

void attempt()
{
    const QUrl address(myWebService::DEBUG_DONOT_CONNECT ? "no where" : connection().wsdl);
    connection().client.loadDescription(address, descriptionLoaded);
}

void retry()
{
    attempt();
    // With a count of 3, the first two ticks leave 2 and 1, and the third reaches 0 and reports
    // the failure.
    if (--connection().retriesLeft > 0)
        return;
    // Stopped before the callbacks run, since one of them may connect again and start the timer
    // anew.
    connection().retryTimer.stop();
    // The other queue is not emptied here: a request told of the failure takes its own send() out
    // of it through cansel().
    connection().onDisconnectedFunctionList.callAll();
    myWebService::eventListen.dispatch(WebEvent(WebEvent::NO_CONNECTTION));
}

} // namespace

void myWebService::setUp()
{
    connection().wsdl = descriptionAddress();
    connection().connected = false;
    connection().retryTimer.stop();
    connection().client.forgetDescription();
}

QString myWebService::webServiceWsdl()
{
    return connection().wsdl;
}

void myWebService::resetConnectin(const QString& newIP)
{
    // The new number makes requests under way count as belonging to an ended session.
    endSession();
    session = {};
    takeAddress(newIP);
    // The same address typed in another form, such as host/ for host, keeps the description that
    // is loaded.
    if (descriptionAddress() != connection().wsdl)
        setUp();
}

soap::SoapClient::Found myWebService::foundAtAddress()
{
    return connection().connected ? soap::SoapClient::Found::nothing : connection().client.found();
}

void myWebService::tryToConnect()
{
    if (connection().connected) {
        eventListen.dispatch(WebEvent(WebEvent::CONNECTED));
        return;
    }
    // Each call begins the count afresh, also for callbacks that were already waiting.
    connection().retriesLeft = retrys;
    connection().client.forgetFindings();
    connection().retryTimer.startRepeating(connectiontimeOut, retry);
    attempt();
}

void myWebService::Connect(const Callback<>& onConnected, const Callback<>& onDisconnected)
{
    if (connection().connected) {
        onConnected();
        return;
    }
    // Both are queued before the attempt starts, so that its outcome finds them.
    connection().onConnectFunctionList.add(onConnected);
    connection().onDisconnectedFunctionList.add(onDisconnected);
    tryToConnect();
}

void myWebService::Disconnect(const Callback<>& onConnected, const Callback<>& noInternet)
{
    connection().onConnectFunctionList.remove(onConnected);
    connection().onDisconnectedFunctionList.remove(noInternet);
}

void myWebService::setOperation(const QString& operationName)
{
    connection().operations.insert(operationName);
}

CallToken myWebService::sentParamsToOperation(const QString& operationName, const List& params)
{
    trace("Calling " + operationName);
    // The name is captured by value, because the outcome may come after this method has returned.
    const auto announce = [operationName](CallToken token, const soap::Outcome& outcome) {
        if (connection().operations.contains(operationName))
            eventListen.dispatch(eventOfOutcome(outcome, token));
    };
    return connection().client.call(operationName, params, {wholeRun(), announce});
}

void myWebService::CanselThisToken(CallToken token)
{
    connection().client.cancel(token);
}

QString myWebService::username()
{
    return session.username;
}

QString myWebService::ticket()
{
    return session.ticket;
}

QString myWebService::employeePositionId()
{
    return session.employeePositionId;
}

QString myWebService::applicationGuid()
{
    return Settings::text("service.applicationId");
}

void myWebService::setUserName(const QString& name)
{
    session.username = name;
}

void myWebService::setTicket(const QString& ticket)
{
    session.ticket = ticket;
}

void myWebService::setEmployeePositionId(const QString& id)
{
    session.employeePositionId = id;
}

// The count of ended sessions serves as the current one's number: 0 at first, 1 after the first
// end.
quint64 myWebService::sessionNumber()
{
    return sessionsEnded;
}

// Cancels no call and leaves the ticket and names in place; resetConnectin() clears those itself.
void myWebService::endSession()
{
    ++sessionsEnded;
}

} // namespace orvanta
