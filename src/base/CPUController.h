#pragma once

#include "platform/events/EventDispatcher.h"

namespace orvanta {

class CPUEvents : public Event {
public:
    static constexpr EventType PERVECT_CPU = "PERVECT_CPU";
    static constexpr EventType SLOW_CPU = "SLOW_CPU";
    static constexpr EventType DOWN_CPU = "DOWN_CPU";

    explicit CPUEvents(EventType type) : Event(type) {}
};

/// Rates every tick against 30 frames a second, with one of the CPUEvents.
class CPUController : public EventDispatcher {
public:
    static CPUController& eventDispatcher();
    /// Starts the monitor, which then runs for the rest of the run.
    static void setUp();
    static bool isSatUp() { return eventDispatcher().previousTickMs_ >= 0; }

    /// The type of the event for a frame that took this long.
    static EventType rating(qint64 frameMs);

private:
    void rateFrame();

    qint64 previousTickMs_ = -1;
};

} // namespace orvanta
