#pragma once

#include "content/Lang.h"
#include "controls/Hints.h"
#include "service/webService/WebServiceCaller.h"

namespace orvanta {

/// For the FAILED of a call that the user asked for while a please-wait, or nothing, is open. The wait closes; a
/// message that shows stays, as it may tell what became of another change. The session speaks next: a plain
/// connection failure, which it passes over, is told here; for the other cases the session's word is seen once: a
/// refusal in the server's words, a change of unknown outcome, or the sign-out.
inline void tellFailure(const WebEvent& failure)
{
    Hints::hide();
    if (failure.failure == Failure::connection)
        Hints::noInternet();
}

/// The please-wait of a change. Leaving it stops the change only while nothing of it has gone out: one that has gone
/// out cannot be called back, so it goes on, and what its answer says (done, refused), or the loss of its answer as an
/// unknown outcome, is told when it comes, wherever the user is by then.
inline Hints::DialogId waitForChange(WebServiceCaller& change)
{
    return Hints::pleaseWait({&change, [&change] { change.stopUnlessSent(); }});
}

/// Before a command is sent for `target`: an earlier one that has not gone out is stopped, as this one takes its place;
/// the same command for the same target, still on its way since its wait was left, is waited for again rather than
/// sent twice, and true is given.
template <class Target>
bool waitAgainIfOnItsWay(WebServiceCaller* earlier, Target& sentFor, const Target& target)
{
    if (earlier && !earlier->stopUnlessSent() && sentFor == target) {
        waitForChange(*earlier);
        return true;
    }
    sentFor = target;
    return false;
}

/// For the UNLOAD of a list that a please-wait waits for: a lost connection is asked for again after `delayMs` while
/// the wait stays; any other failure ends the wait, which would keep the session's word from showing.
inline void repeatOrEndWait(WebServiceCaller& request, quint32 delayMs)
{
    if (!request.reLoad(delayMs))
        Hints::hide();
}

/// The words for a failure that a screen says in its own place, where the session would have said it.
inline QString wordsFor(const WebEvent& failure)
{
    switch (failure.failure) {
    case Failure::connection:
        return Lang::t("no_internet");
    case Failure::unknownOutcome:
        return Lang::t("change_outcome_unknown");
    case Failure::refusal:
    case Failure::login:
        break;
    }
    return failure.problemHint.isEmpty() ? Lang::t("server_activity_problem") : failure.problemHint;
}

} // namespace orvanta
