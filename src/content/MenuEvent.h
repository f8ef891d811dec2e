#pragma once

#include "platform/display/DisplayObject.h"

namespace orvanta {

/// A top bar has been created, or is on its way out.
class MenuEvent : public Event {
public:
    static constexpr EventType MENU_READY = "MENU_READY";
    static constexpr EventType MENU_DELETED = "MENU_DELETED";

    MenuEvent(EventType type, DisplayObject* menuTarget, bool bubbles = false)
        : Event(type, bubbles), menuTarget(menuTarget)
    {
    }

    /// Null for MENU_DELETED. A page that keeps it keeps a Weak, since the bar may leave first.
    DisplayObject* menuTarget;
};

} // namespace orvanta
