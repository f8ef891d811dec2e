#pragma once

#include "controls/Hints.h"
#include "service/webService/WebEvent.h"

namespace orvanta {

/// For the NO_CONNECTTION of a change that the screen already shows as made. The session alone would pass over a lost
/// connection in silence, and over any failure while another message is open.
inline void reportLostChange(const WebEvent& failure)
{
    // The session signs the user out, provided that no message is open.
    if (failure.connectionProblemCode == WebEvent::error_loginProblem)
        Hints::hide();
    else if (failure.problemHint.isEmpty())
        Hints::noInternet();
    else
        Hints::show(failure.problemHint);
}

} // namespace orvanta
