/*
 * Measures the time between ticks and dispatches an event that rates it. setUp() takes the first
 * time before it starts listening, so the first tick has something to compare with.
 */
#include "base/CPUController.h"

#include "platform/events/Clock.h"

namespace orvanta {

CPUController& CPUController::eventDispatcher()
{
    static CPUController instance;
    return instance;
}

void CPUController::setUp()
{
    if (isSatUp())
        return;
    CPUController& monitor = eventDispatcher();
    monitor.previousTickMs_ = Clock::elapsedMs();
    monitor.on(Event::ENTER_FRAME, &monitor, &CPUController::rateFrame);
}

EventType CPUController::rating(qint64 frameMs)
{
    // In whole milliseconds this is 33, so up to 34 is perfect, up to 49 slow, and from 50 on
    // down.
    constexpr qint64 targetMs = 1000 / 30;
    if (frameMs <= targetMs + 1)
        return CPUEvents::PERVECT_CPU;
    return frameMs <= targetMs + targetMs / 2 ? CPUEvents::SLOW_CPU : CPUEvents::DOWN_CPU;
}

void CPUController::rateFrame()
{
    const qint64 nowMs = Clock::elapsedMs();
    dispatch(CPUEvents(rating(nowMs - std::exchange(previousTickMs_, nowMs))));
}

} // namespace orvanta
