#pragma once

#include "platform/events/Event.h"

namespace orvanta {

/// What nested scrollers tell each other, with the free axes of the sender.
class ScrollZKEvent : public Event {
public:
    /// Sent to every container inside a target whose scroller has taken a drag.
    static constexpr EventType YOU_ARE_SCROLLING_FROM_YOUR_PARENT = "YOU_ARE_SCROLLING_FROM_YOUR_PARENT";

    explicit ScrollZKEvent(EventType type, bool bubbles = false, bool cancelable = false, bool topDown = false,
                           bool leftRight = false)
        : Event(type, bubbles, cancelable), freeScrollOnTarget_TD(topDown), freeScrollOnTarget_LR(leftRight)
    {
    }

    bool freeScrollOnTarget_TD;
    bool freeScrollOnTarget_LR;

private:
    friend class ScrollZK;

    /// Bubbles from a pressed scroller that has not taken the drag yet.
    static constexpr EventType TRY_TO_SCROLL = "TRY_TO_SCROLL";
};

} // namespace orvanta
