/*
 * Gives callers a timestamped log line; the difference between two lines is the time spent between
 * them.
 */
#include "base/TimeTracer.h"

#include "platform/device/Log.h"
#include "platform/events/Clock.h"

namespace orvanta {

void TimeTracer::tr(const Value& id)
{
    trace("• " + id.toText() + " : " + QString::number(Clock::elapsedMs()));
}

} // namespace orvanta
