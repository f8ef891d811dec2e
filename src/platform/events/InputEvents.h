#pragma once

#include "platform/events/Event.h"

#include <QPointF>

namespace orvanta {

/// The pointer: the mouse or the first finger. Sent to the object under it, or to the stage; bubbles.
class MouseEvent : public Event {
public:
    static constexpr EventType MOUSE_DOWN = "mouseDown";
    static constexpr EventType MOUSE_UP = "mouseUp";
    static constexpr EventType MOUSE_MOVE = "mouseMove";
    /// Follows MOUSE_UP when the press and the release were on the same object.
    static constexpr EventType CLICK = "click";
    static constexpr EventType MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(EventType type, QPointF stagePosition = {}) : Event(type, true), stagePosition(stagePosition) {}

    QPointF stagePosition;
    /// Wheel notches; positive away from the user.
    int delta = 0;
    bool ctrlKey = false;
};

/// One finger. Sent to the object under it, or to the stage; bubbles.
class TouchEvent : public Event {
public:
    static constexpr EventType TOUCH_BEGIN = "touchBegin";
    static constexpr EventType TOUCH_MOVE = "touchMove";
    static constexpr EventType TOUCH_END = "touchEnd";

    TouchEvent(EventType type, int touchPointID, QPointF stagePosition, bool isPrimary)
        : Event(type, true), touchPointID(touchPointID), stagePosition(stagePosition), isPrimary(isPrimary)
    {
    }

    int touchPointID;
    QPointF stagePosition;
    /// The first finger down, which is also the pointer.
    bool isPrimary;
};

/// Key codes. Letters and digits have their upper-case ASCII codes.
namespace Keyboard {
inline constexpr int BACKSPACE = 8;
inline constexpr int ENTER = 13;
inline constexpr int PAGE_UP = 33;
/// Escape, or a device's back key.
inline constexpr int BACK = 0x01000016;
} // namespace Keyboard

/// Sent on Application::events(); a native editor also sends KEY_UP on itself.
class KeyboardEvent : public Event {
public:
    static constexpr EventType KEY_DOWN = "keyDown";
    static constexpr EventType KEY_UP = "keyUp";

    KeyboardEvent(EventType type, int keyCode) : Event(type, false, true), keyCode(keyCode) {}

    int keyCode;
};

} // namespace orvanta
