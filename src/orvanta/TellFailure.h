#pragma once

#include "controls/Hints.h"
#include "service/webService/WebServiceCaller.h"

namespace orvanta {

/// For the FAILED of a call that the user asked for while a please-wait, or nothing, is open. The session speaks
/// next, but only when no message is open: a plain connection failure, which it passes over, is told here; for the
/// other cases the message makes way, so that the session's word is seen once: a refusal in the server's words, a
/// change of unknown outcome, or the sign-out.
inline void tellFailure(const WebEvent& failure)
{
    Hints::hide();
    if (failure.failure == Failure::connection)
        Hints::noInternet();
}

} // namespace orvanta
