#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/soap/CallToken.h"
#include "platform/values/Value.h"

namespace orvanta {

/// What a failed call means. The request layer decides it once; the session and the screens only follow it.
enum class Failure {
    /// No answer at all: the server could not be reached or did not answer in time. It may be repeated, and may be
    /// made up for by a stored answer.
    connection,
    /// The server answered with a fault, with false, or with an answer it could not have meant. It is shown once, in
    /// the server's words where it gave some, and never repeated by itself.
    refusal,
    /// The ticket has expired or the values were refused. It is never made up for, and signs the user out.
    login,
    /// A change went out and its answer was lost or cut short, so it may or may not have taken effect. It is never
    /// sent again blindly.
    unknownOutcome,
};

/// What the connection reports of itself and of single calls.
class WebEvent : public Event {
public:
    /// The service description has loaded.
    static constexpr EventType CONNECTED = "CONNECTED";
    /// The connection was not made (no token), or one call failed.
    static constexpr EventType NO_CONNECTTION = "NO_CONNECTTION";
    static constexpr EventType RESULT = "RESULT";
    /// On a request, for every failure that no stored answer made up for, whatever the policy, just before the
    /// session hears of it. A screen that finds out for itself what became of its change prevents the default, and
    /// the session hears nothing but a login problem.
    static constexpr EventType FAILED = "FAILED";

    /// No connection, or a fault that is none of the others.
    static constexpr quint32 error_connection_problem = 0;
    static constexpr quint32 error_loginProblem = 1;
    /// The server answered false.
    static constexpr quint32 error_not_done = 2;

    explicit WebEvent(EventType type, List pureData = {}, CallToken token = CallToken::None,
                      quint32 connectionProblemCode = error_connection_problem, QString problemHint = {})
        : Event(type, true, type == FAILED),
          connectionProblemCode(connectionProblemCode),
          failure(connectionProblemCode == error_loginProblem ? Failure::login
                  : connectionProblemCode == error_not_done   ? Failure::refusal
                                                              : Failure::connection),
          token(token),
          pureData(std::move(pureData)),
          problemHint(std::move(problemHint))
    {
    }

    WebEvent clone() const { return *this; }
    /// A copy of another type.
    WebEvent clone(EventType type) const
    {
        WebEvent copy(type, pureData, token, connectionProblemCode, problemHint);
        copy.failure = failure;
        copy.inBackground = inBackground;
        copy.unreached = unreached;
        copy.operation = operation;
        return copy;
    }

    quint32 connectionProblemCode;
    Failure failure;
    /// The user did not ask for the call, so that a refusal of it is their business only through the debug log.
    bool inBackground = false;
    /// Of a connection failure: nothing of the call reached the server.
    bool unreached = false;
    /// The operation of the call that failed: a login problem of the sign-in is about the values typed, of any other
    /// call about a session that has ended.
    QString operation;
    CallToken token;
    /// The normalised answer of a RESULT.
    List pureData;
    /// The server's own words about a failure, if it gave any.
    QString problemHint;
};

class WebEventDispatcher : public EventDispatcher {};

} // namespace orvanta
