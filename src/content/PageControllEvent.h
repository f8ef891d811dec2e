#pragma once

#include "content/AppEvent.h"
#include "platform/display/DisplayObject.h"

namespace orvanta {

/// Lets a page hold page changes until it agrees to be left. Bubbles.
class PageControllEvent : public Event {
public:
    /// From now on the shell holds each request and passes it to the receiver, while the page is on the stage.
    static constexpr EventType PREVENT_PAGE_CHANGING = "PREVENT_PAGE_CHANGING";
    /// Ends the hold and carries out the held request. The receiver itself may send it.
    static constexpr EventType LET_PAGE_CHANGE = "LET_PAGE_CHANGE";
    /// Sent once on a page or a top bar, when its entry has ended.
    static constexpr EventType PAGE_ANIMATION_READY = "PAGE_ANIMATION_READY";

    using Receiver = Callback<void(AppEvent&)>;

    explicit PageControllEvent(EventType type, Receiver permitionReceiver = {}, DisplayObject* preventerPage = nullptr)
        : Event(type, true), permitionReceiver(std::move(permitionReceiver)), preventerPage(preventerPage)
    {
    }

    Receiver permitionReceiver;
    DisplayObject* preventerPage;
};

} // namespace orvanta
