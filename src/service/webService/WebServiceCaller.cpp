/*
 * Runs one call of a request from its arguments to a single ending. loadParams() notes the
 * arguments and the session number, then start() serves a stored answer at once or waits in
 * myWebService for the connection, which leads to send(). Results and faults arrive on a
 * dispatcher shared by all requests, so each request picks out its own by token. Whatever the
 * ending, cansel() unhooks the request before complete() or fail() tells the listeners. Meanwhile
 * busyRequests holds a share of it, so that it outlives an owner who lets go.
 */
#include "service/webService/WebServiceCaller.h"

#include "base/Constants.h"
#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/events/Turn.h"
#include "service/webService/WebServiceSaver.h"
#include "service/webService/myWebService.h"

#include <set>

namespace orvanta {

namespace {

/// The shared requests that are under way or waiting to repeat.
std::set<std::shared_ptr<Object>> busyRequests;

void dropBusyRequests()
{
    // The set is already empty when the requests in it are destroyed, so a destructor that reaches
    // back here does not meet a half-cleared set.
    std::exchange(busyRequests, {}).clear();
}

void keepAlive(Object& request)
{
    // A request that no shared_ptr owns gives null here and is not held: its owner must keep it
    // alive.
    if (auto shared = request.weak_from_this().lock())
        busyRequests.insert(std::move(shared));
    Application::events().on(Application::EXITING, dropBusyRequests);
}

void letGo(Object& request)
{
    // The caller is still inside a method of the request, so its share is handed on instead of
    // being dropped here.
    if (auto shared = request.weak_from_this().lock(); busyRequests.erase(shared))
        keepForTurn(std::move(shared));
}

} // namespace

WebServiceCaller::WebServiceCaller(QString className, QString webServiceName, Policy policy,
                                   std::optional<QDateTime> maximomOfflineData, Effect effect)
    : className_(std::move(className)),
      serviceName_(std::move(webServiceName)),
      offlineDataIsOK_(policy == Policy::Fallback || policy == Policy::CacheFirst),
      justLoadOffline_(false),
      effect_(effect),
      offlineDate_(std::move(maximomOfflineData))
{
    if (policy == Policy::CacheFirst || policy == Policy::CacheFirstLive)
        setJustLoadOffline(true);
    // myWebService announces outcomes only for operations registered with it; without this, no
    // answer would reach the request.
    myWebService::setOperation(serviceName_);
}

std::size_t WebServiceCaller::underWay()
{
    return busyRequests.size();
}

QDateTime WebServiceCaller::minutesAgo(int minutes)
{
    return Clock::now().addSecs(-60LL * minutes);
}

// The ticket must stay first: WebServiceSaver hashes the first argument to keep it off the disk.
List WebServiceCaller::sessionParams()
{
    return {myWebService::ticket(), myWebService::employeePositionId()};
}

void WebServiceCaller::setJustLoadOffline(bool cacheFirst)
{
    justLoadOffline_ = cacheFirst;
    if (!cacheFirst)
        offlineDate_.reset();
    else if (!offlineDate_)
        offlineDate_ = minutesAgo(Constants::max_available_service_data);
}

void WebServiceCaller::loadParams(List params)
{
    connectinError.reset();
    myParam_ = std::move(params);
    // Taken before start(), which sends nothing when this number is not the current one.
    session_ = myWebService::sessionNumber();
    start();
}

bool WebServiceCaller::reLoad(quint32 delay)
{
    if (connectinError && connectinError->failure != Failure::connection) {
        trace(QString("%1 is not repeated after a failure of case %2")
                  .arg(serviceName_)
                  .arg(int(connectinError->failure)));
        // A repeat that was scheduled earlier must not go out either.
        delayedStart_.stop();
        return false;
    }
    if (delay == 0) {
        start();
        return !sessionHasEnded();
    }
    keepAlive(*this);
    delayedStart_.start(delay, {this, &WebServiceCaller::start});
    return !sessionHasEnded();
}

void WebServiceCaller::sendAgainChecked()
{
    // start() returns before its own reset when the session has ended, so the old failure is
    // cleared here.
    connectinError.reset();
    start();
}

void WebServiceCaller::cansel()
{
    delayedStart_.stop();
    myWebService::eventListen.off(WebEvent::RESULT, this, &WebServiceCaller::takeResult);
    myWebService::eventListen.off(WebEvent::NO_CONNECTTION, this, &WebServiceCaller::takeFault);
    myWebService::Disconnect({this, &WebServiceCaller::send}, {this, &WebServiceCaller::takeNoConnection});
    // With the token at None, takeResult() and takeFault() ignore any event that still arrives.
    myWebService::CanselThisToken(std::exchange(token_, CallToken::None));
    letGo(*this);
}

bool WebServiceCaller::stopUnlessSent()
{
    // Only send() sets a token, so None means idle, waiting for the delay or waiting for the
    // connection.
    if (token_ != CallToken::None)
        return false;
    cansel();
    return true;
}

bool WebServiceCaller::sessionHasEnded() const
{
    // Before the first load session_ is empty and equals no number, so reLoad() then sends nothing
    // and gives false.
    return session_ != myWebService::sessionNumber();
}

void WebServiceCaller::start()
{
    // A listener of a cached answer may drop the last share.
    const auto self = weak_from_this().lock();
    cansel();
    if (sessionHasEnded())
        return;
    connectinError.reset();
    if (const auto stored =
            justLoadOffline_ ? WebServiceSaver::load(*this, myParam_, cacheFirstLimit()) : std::nullopt) {
        complete(*stored);
        return;
    }
    // Must come before Connect(), which calls send() before it returns when the connection is
    // already there.
    keepAlive(*this);
    myWebService::Connect({this, &WebServiceCaller::send}, {this, &WebServiceCaller::takeNoConnection});
}

void WebServiceCaller::send()
{
    // The session may have ended while the request waited for the connection; fail() then sends
    // only UNLOAD.
    if (sessionHasEnded()) {
        takeNoConnection();
        return;
    }
    myWebService::eventListen.on(WebEvent::RESULT, this, &WebServiceCaller::takeResult);
    myWebService::eventListen.on(WebEvent::NO_CONNECTTION, this, &WebServiceCaller::takeFault);
    token_ = myWebService::sentParamsToOperation(serviceName_, myParam_);
}

void WebServiceCaller::takeResult(WebEvent& event)
{
    if (token_ == CallToken::None || event.token != token_)
        return;
    if (!accepts(event.pureData)) {
        fail(WebEvent(WebEvent::NO_CONNECTTION, {}, CallToken::None, WebEvent::error_not_done));
        return;
    }
    // Comes before complete(), so that a listener that loads again at once does not have its new
    // call cancelled.
    cansel();
    // The cache key uses the current user and position, so an answer from an ended session could
    // be filed under the next user.
    if (offlineDataIsOK_ && !sessionHasEnded())
        WebServiceSaver::save(*this, myParam_, event.pureData);
    if (effect_ != Effect::reads)
        mayHaveTakenEffect();
    complete(event.pureData);
}

void WebServiceCaller::takeFault(WebEvent& event)
{
    if (token_ == CallToken::None || event.token != token_)
        return;
    // Other listeners receive the same event, so the case is changed only in a copy.
    WebEvent error = event.clone();
    // Unless the server could not be reached at all, a change may have taken effect although its answer was lost.
    if (error.failure == Failure::connection && changesServer() && !error.unreached)
        error.failure = Failure::unknownOutcome;
    fail(std::move(error));
}

// Bypasses takeFault(), so even a change keeps the plain connection case and may be repeated by
// reLoad().
void WebServiceCaller::takeNoConnection()
{
    // The service description did not load, so nothing was sent.
    fail(WebEvent(WebEvent::NO_CONNECTTION));
}

void WebServiceCaller::fail(WebEvent error)
{
    cansel();
    error.token = CallToken::None;
    error.inBackground = inBackground_;
    error.operation = serviceName_;
    // Set before any event goes out, because a listener may call reLoad(), which decides by it.
    // The rest uses the local error, since a new start resets this one.
    connectinError = error;
    if (error.failure == Failure::unknownOutcome)
        mayHaveTakenEffect();

    if (sessionHasEnded()) {
        // A refusal of the dead ticket must not log the next session out.
        dispatch(Event::UNLOAD);
    } else if (!offlineDataIsOK_) {
        // CacheFirstLive comes here as well as Live: once its call has failed, no stored answer is
        // served.
        dispatch(error.clone());
        announce(error);
        dispatch(Event::UNLOAD);
    } else if (const auto stored =
                   error.failure == Failure::connection ? WebServiceSaver::load(*this, myParam_) : std::nullopt) {
        // Only a server out of reach is made up for: a refusal or an ended session must be seen.
        complete(*stored);
    } else {
        dispatch(Event::UNLOAD);
        announce(error);
    }
}

void WebServiceCaller::announce(const WebEvent& error)
{
    // FAILED goes out first in every case; a listener that prevents its default keeps the failure
    // from the session, except for a login problem.
    if (dispatch(error.clone(WebEvent::FAILED)) || error.failure == Failure::login)
        globalEventDispatcher.dispatch(error.clone());
}

// Gives the later of the two moments: with a limit of 10:00 and answers stale before 10:30, only
// those from 10:30 on will do. An absent limit yields to the stale moment.
std::optional<QDateTime> WebServiceCaller::cacheFirstLimit() const
{
    const std::optional<QDateTime> stale = storedAnswersStaleBefore();
    if (!stale || (offlineDate_ && *offlineDate_ > *stale))
        return offlineDate_;
    return stale;
}

void WebServiceCaller::complete(const List& pureData)
{
    // The results must be built before COMPLETE, whose listeners read them.
    manageData(pureData);
    dispatch(Event::COMPLETE);
}

} // namespace orvanta
