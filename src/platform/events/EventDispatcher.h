#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvanta {

using Listener = Callback<void(Event&)>;

struct ListenOptions {
    /// Higher runs earlier; equal priorities run in the order of registration.
    int priority = 0;
    /// Hear the event on its way down to a descendant, instead of at the target and on the way up.
    bool capture = false;
    /// Of ENTER_FRAME: a follower of the changes of others catching up with them (Stage::followChanges()).
    bool follows = false;
};

/// Dispatch is synchronous and re-entrant. The path, and each object's listeners as it is reached, are fixed before
/// they run: a listener removed by an earlier one of the same object still hears this event, unless its owner is gone.
class EventDispatcher : public Object {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Adding a listener that is registered already does nothing.
    virtual void addListener(EventType type, const Listener& listener, ListenOptions options = {});
    void removeListener(EventType type, const Listener& listener);

    template <class Owner, class F>
    void on(EventType type, Owner* owner, F handler, ListenOptions options = {})
    {
        addListener(type, Listener(owner, std::move(handler)), options);
    }
    void on(EventType type, const Listener& listener, ListenOptions options = {})
    {
        addListener(type, listener, options);
    }

    template <class Owner, class F>
    void off(EventType type, Owner* owner, F method)
    {
        static_assert(!std::is_class_v<F>, "A lambda has no identity; remove it by its owner");
        removeListener(type, Listener(owner, method));
    }
    void off(EventType type, const Listener& listener) { removeListener(type, listener); }
    /// Removes the owner's listeners of one type, lambdas included.
    void off(EventType type, const Object* owner);
    void offAll(const Object* owner);

    bool hasListener(EventType type) const;

    /// False when a listener prevented the default action.
    bool dispatch(Event& event);
    bool dispatch(Event&& event) { return dispatch(event); }
    bool dispatch(const std::shared_ptr<Event>& event);
    bool dispatch(EventType type, bool bubbles = false) { return dispatch(Event(type, bubbles)); }

    /// Sends ENTER_FRAME to every dispatcher that listens, in the order in which they began to.
    static void broadcastTick();
    /// True while any dispatcher listens to ENTER_FRAME.
    static bool anyListensToTicks();
    /// The same, leaving out the followers of others' changes.
    static bool anyButFollowersListenToTicks();
    /// Removes the followers' listeners of ENTER_FRAME.
    static void dropFollowersFromTicks();

private:
    struct Registration {
        std::string type;
        Listener listener;
        ListenOptions options;
        std::uint64_t serial;
    };

    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    void deliver(Event& event, bool capturing, std::uint64_t serialLimit = UINT64_MAX);
    template <class Predicate>
    void eraseRegistrations(Predicate erased);

    std::vector<Registration> registrations_;
    bool ticking_ = false;
    /// Its place among those that hear the ticks, from the first time it listened to them.
    std::optional<std::uint64_t> tickOrder_;
};

} // namespace orvanta
