#pragma once

#include "platform/events/EventDispatcher.h"

namespace orvanta {

/// A change of the session.
class WebManagerEvent : public Event {
public:
    /// When the server answered the sign-in, this comes before the new ticket is in use; offline, it comes after.
    static constexpr EventType LOGED_IN = "LOGED_IN";
    static constexpr EventType LOGED_OUT = "LOGED_OUT";
    static constexpr EventType POSITION_CHANGED = "POSITION_CHANGED";
    /// The main menu should load its folders and counts again.
    static constexpr EventType UPDATE_NEEDED = "UPDATE_NEEDED";
    static constexpr EventType CLIENT_CONFIG_UPDATED = "CLIENT_CONFIG_UPDATED";

    explicit WebManagerEvent(EventType type) : Event(type) {}
};

class WebManagerDispatcher : public EventDispatcher {};

} // namespace orvanta
