#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/soap/CallToken.h"
#include "platform/values/Value.h"

namespace orvanta {

/// What the connection reports of itself and of single calls.
class WebEvent : public Event {
public:
    /// The service description has loaded.
    static constexpr EventType CONNECTED = "CONNECTED";
    /// The connection was not made (no token), or one call failed.
    static constexpr EventType NO_CONNECTTION = "NO_CONNECTTION";
    static constexpr EventType RESULT = "RESULT";

    /// No connection, or a fault that is none of the others.
    static constexpr quint32 error_connection_problem = 0;
    static constexpr quint32 error_loginProblem = 1;
    /// The server answered false.
    static constexpr quint32 error_not_done = 2;

    explicit WebEvent(EventType type, List pureData = {}, CallToken token = CallToken::None,
                      quint32 connectionProblemCode = error_connection_problem, QString problemHint = {})
        : Event(type, true),
          connectionProblemCode(connectionProblemCode),
          token(token),
          pureData(std::move(pureData)),
          problemHint(std::move(problemHint))
    {
    }

    WebEvent clone() const { return *this; }

    quint32 connectionProblemCode;
    CallToken token;
    /// The normalised answer of a RESULT.
    List pureData;
    /// The server's own words about a failure, if it gave any.
    QString problemHint;
};

class WebEventDispatcher : public EventDispatcher {};

} // namespace orvanta
