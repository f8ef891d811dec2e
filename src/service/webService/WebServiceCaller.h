#pragma once

#include "platform/events/Clock.h"
#include "service/webService/WebEvent.h"

namespace orvanta {

/// How a request uses the offline cache.
enum class Policy {
    /// Always asks the server and stores nothing.
    Live,
    /// Always asks the server and stores the answer; after a failure, serves a stored answer of any age.
    Fallback,
    /// Like Fallback, but a stored answer newer than the limit is served without a call.
    CacheFirst,
    /// Like Live, but a stored answer newer than the limit is served without a call.
    CacheFirstLive,
};

/// Whether an operation leaves the server as it was.
enum class Effect {
    /// A read: repeating it changes nothing.
    reads,
    /// Sets a value to what it names: sent twice, it ends as if sent once.
    sets,
    /// Adds, sends, moves or removes something: sent twice, it may take effect twice.
    changes,
};

/// The base of every request. Make one with make<T>(), listen, then call the subclass's load().
///
/// Event::COMPLETE: the results are ready. A cache-first answer sends it before load() returns.
/// Event::UNLOAD: the call failed and there is nothing to show.
/// WebEvent::NO_CONNECTTION: a request that stores nothing sends this before UNLOAD, with the code and the hint.
/// WebEvent::FAILED: any request sends this, with the case, just before the session hears of the failure: the moment
/// for a screen to make way for the session's word, or to say what the session leaves unsaid.
///
/// Each failure is one of the four cases of `Failure`, decided here: only a plain connection failure is made up for
/// by a stored answer or repeated by reLoad(); a change that went out and got no answer has an unknown outcome. Every
/// failure that a stored answer did not make up for goes to `globalEventDispatcher`, where the session handles it.
///
/// A shared request keeps itself alive while it is under way or waiting to repeat. Once its session has ended it is
/// not sent any more, leaves the cache alone, and fails with nothing but UNLOAD.
class WebServiceCaller : public EventDispatcher {
public:
    static constexpr quint32 defaultRepeatDelayMs = 20'000;

    /// Announces a NO_CONNECTTION for every failure that the cache could not make up for.
    static inline EventDispatcher globalEventDispatcher;

    /// How many shared requests are under way or waiting to repeat.
    static std::size_t underWay();

    /// Sends the arguments of the last load again, unless a log-out or a new sign-in has happened since that load, or
    /// the last call failed otherwise than for the connection: a refusal would only come again, a login problem is
    /// the session's, and a change of unknown outcome must not be doubled. Gives whether it will be sent.
    bool reLoad(quint32 delay = defaultRepeatDelayMs);
    /// Sends the last call again at once: for a change of unknown outcome that the caller has found out not to have
    /// taken effect.
    void sendAgainChecked();
    /// No event follows.
    void cansel();
    /// Stops the call unless it has gone out. One that has gone out cannot be called back: it goes on, and its answer,
    /// or the loss of it, is still heard. Gives whether nothing of the call is still out.
    bool stopUnlessSent();

    bool justLoadOffline() const { return justLoadOffline_; }
    /// Switching on keeps a limit that is present and else sets the default one; switching off removes the limit.
    void setJustLoadOffline(bool cacheFirst);
    /// None means any age.
    void changeOfflineDate(std::optional<QDateTime> newDate = {}) { offlineDate_ = std::move(newDate); }

    bool changesServer() const { return effect_ == Effect::changes; }
    /// A call that the user did not ask for: its refusals go to the debug log and are not shown.
    void setInBackground(bool inBackground) { inBackground_ = inBackground; }

    /// The name under which the answers are stored.
    const QString& className() const { return className_; }
    const QString& serviceName() const { return serviceName_; }

    /// The failure of the last call.
    std::optional<WebEvent> connectinError;

protected:
    /// `maximomOfflineData` is the cache-first limit; without it, a cache-first request takes the default one.
    WebServiceCaller(QString className, QString webServiceName, Policy policy = Policy::Fallback,
                     std::optional<QDateTime> maximomOfflineData = {}, Effect effect = Effect::reads);

    static QDateTime minutesAgo(int minutes);
    /// The ticket and the position id, followed by the given arguments.
    template <class... Arguments>
    static List withSession(Arguments&&... arguments)
    {
        List params = sessionParams();
        (params.emplace_back(std::forward<Arguments>(arguments)), ...);
        return params;
    }

    /// Starts the call with the operation's arguments in their order, in place of any earlier one.
    void loadParams(List params);
    /// An answer of the server that is refused here fails like an answer of false.
    virtual bool accepts(const List& /*pureData*/) const { return true; }
    /// A change that the server confirmed, or whose answer was lost, so that it may have taken effect.
    virtual void mayHaveTakenEffect() {}
    /// Stored answers from before this moment are out of date, whatever the cache-first limit allows.
    virtual std::optional<QDateTime> storedAnswersStaleBefore() const { return std::nullopt; }
    /// Builds the results from a normalised answer, live or stored.
    virtual void manageData(const List& /*pureData*/) {}

private:
    static List sessionParams();

    bool sessionHasEnded() const;
    void start();
    void send();
    void takeResult(WebEvent& event);
    void takeFault(WebEvent& event);
    void takeNoConnection();
    void fail(WebEvent error);
    void announce(const WebEvent& error);
    void complete(const List& pureData);
    std::optional<QDateTime> cacheFirstLimit() const;

    QString className_;
    QString serviceName_;
    bool offlineDataIsOK_;
    bool justLoadOffline_;
    Effect effect_;
    bool inBackground_ = false;
    std::optional<QDateTime> offlineDate_;
    List myParam_;
    /// The session in which the arguments were taken; none before the first load.
    std::optional<quint64> session_;
    CallToken token_ = CallToken::None;
    Timer delayedStart_;
};

} // namespace orvanta
