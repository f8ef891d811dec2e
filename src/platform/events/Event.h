#pragma once

#include <string>
#include <string_view>

namespace orvanta {

class EventDispatcher;

using EventType = std::string_view;

class Event {
public:
    /// Bubbles; sent for the object that was given a parent, not for its descendants.
    static constexpr EventType ADDED = "added";
    /// Bubbles; sent just before an object leaves its parent.
    static constexpr EventType REMOVED = "removed";
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    /// Sent just before an object leaves the stage, so stage() is still set.
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";
    /// The tick: 60 a second to every dispatcher that listens, on the stage or not.
    static constexpr EventType ENTER_FRAME = "enterFrame";
    static constexpr EventType RESIZE = "resize";
    static constexpr EventType COMPLETE = "complete";
    static constexpr EventType UNLOAD = "unload";
    static constexpr EventType CHANGE = "change";
    static constexpr EventType CLOSE = "close";

    explicit Event(EventType type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable)
    {
    }
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    /// The targets are set only while the event is being dispatched.
    EventDispatcher* target() const { return flight_.target; }
    EventDispatcher* currentTarget() const { return flight_.currentTarget; }
    template <class T>
    T* targetAs() const
    {
        return dynamic_cast<T*>(flight_.target);
    }
    template <class T>
    T* currentTargetAs() const
    {
        return dynamic_cast<T*>(flight_.currentTarget);
    }

    /// The listeners of the current object still run.
    void stopPropagation() { flight_.stopped = true; }
    void stopImmediatePropagation() { flight_.stopped = flight_.stoppedAtOnce = true; }
    void preventDefault() { flight_.prevented = cancelable_; }

private:
    friend class EventDispatcher;

    /// The state of one dispatch; a copy of the event starts without it.
    struct Flight {
        EventDispatcher* target = nullptr;
        EventDispatcher* currentTarget = nullptr;
        bool stopped = false;
        bool stoppedAtOnce = false;
        bool prevented = false;
    };
    struct UncopiedFlight : Flight {
        UncopiedFlight() = default;
        // NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy starts a flight of its own, from the defaults.
        UncopiedFlight(const UncopiedFlight&) {}
        UncopiedFlight& operator=(const UncopiedFlight&) { return *this; }
    };

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    UncopiedFlight flight_;
};

} // namespace orvanta
