#pragma once

#include "platform/soap/Envelope.h"
#include "service/webService/WebEvent.h"

namespace orvanta {

/// The event for the end of a call: a RESULT with the answer as one list, or a NO_CONNECTTION with a code and a hint.
WebEvent eventOfOutcome(const soap::Outcome& outcome, CallToken token);

} // namespace orvanta
