/*
 * Keeps each dispatcher's listeners sorted by priority and delivers events to them, either along a
 * path through the parents or as the tick. dispatch() fixes the path first, walks it down for
 * capture listeners and then up for the others, while deliver() calls those of one object.
 * Dispatchers that listen to ENTER_FRAME also stand in a shared list, which broadcastTick() clears
 * of idle entries and then walks in order.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/events/Clock.h"
#include "platform/events/Turn.h"

#include <QScopeGuard>
#include <QVarLengthArray>

#include <algorithm>

namespace orvanta {

namespace {

// Grows with each registration, so that a tick can tell listeners added while it runs from older
// ones.
std::uint64_t nextSerial = 0;
std::uint64_t nextTickOrder = 0;
bool broadcasting = false;

struct Ticker {
    Weak<EventDispatcher> dispatcher;
    std::uint64_t order;
};

/// In the order in which each first listened, which one that rests and listens again keeps.
std::vector<Ticker>& tickers()
{
    static std::vector<Ticker> dispatchers;
    return dispatchers;
}

/// Those that listen again during a tick, to be put in their places after it.
std::vector<Ticker>& returningTickers()
{
    static std::vector<Ticker> dispatchers;
    return dispatchers;
}

/// How many capture listeners of each type are registered, those whose owners are gone included until they are
/// erased. An event that does not bubble and has none reaches its target alone, without a walk up the tree.
std::vector<std::pair<std::string, int>>& captureListeners()
{
    // Never destroyed: static dispatchers let go of their listeners after every other static has gone.
    static auto* counts = new std::vector<std::pair<std::string, int>>;
    return *counts;
}

// Adds a count of 0 for a new type. The reference holds only until another type is added, as the
// vector may then move.
int& captureListenersOf(EventType type)
{
    auto& counts = captureListeners();
    const auto found = std::ranges::find(counts, type, &std::pair<std::string, int>::first);
    return found != counts.end() ? found->second : counts.emplace_back(std::string(type), 0).second;
}

bool anyCaptures(EventType type)
{
    return std::ranges::any_of(captureListeners(),
                               [&](const auto& count) { return count.second > 0 && count.first == type; });
}

// Keeps the list sorted by order: with 0, 2 and 5 in it, 3 goes in before 5.
void placeTicker(const Ticker& ticker)
{
    auto& all = tickers();
    all.insert(std::ranges::upper_bound(all, ticker.order, {}, &Ticker::order), ticker);
}

} // namespace

// Without this, capture listeners that die with the dispatcher would stay counted, and events of
// their type would walk up the tree for nothing.
EventDispatcher::~EventDispatcher()
{
    eraseRegistrations([](const Registration&) { return true; });
}

template <class Predicate>
void EventDispatcher::eraseRegistrations(Predicate erased)
{
    std::erase_if(registrations_, [&](const Registration& old) {
        if (!erased(old))
            return false;
        if (old.options.capture)
            --captureListenersOf(old.type);
        return true;
    });
}

void EventDispatcher::addListener(EventType type, const Listener& listener, ListenOptions options)
{
    // Listeners whose owners have gone fall silent but stay registered until a call such as this
    // erases them.
    eraseRegistrations([](const Registration& old) { return !old.listener; });
    const bool known = std::ranges::any_of(registrations_, [&](const Registration& old) {
        return old.type == type && old.options.capture == options.capture && old.listener == listener;
    });
    if (known || !listener)
        return;

    // Higher priorities come first and equal ones keep the order of adding: among 5, 0, 0 a new 3
    // goes second and a new 0 last.
    const auto place = std::ranges::find_if(
        registrations_, [&](const Registration& old) { return old.options.priority < options.priority; });
    registrations_.insert(place, {std::string(type), listener, options, nextSerial++});
    if (options.capture)
        ++captureListenersOf(type);
    if (type == Event::ENTER_FRAME) {
        // ticking_ stays true after the last listener leaves, until the next tick clears it, so
        // listening again in between makes no second entry.
        if (!std::exchange(ticking_, true)) {
            if (!tickOrder_)
                tickers().push_back({this, *(tickOrder_ = nextTickOrder++)});
            else if (broadcasting)
                returningTickers().push_back({this, *tickOrder_});
            else
                placeTicker({this, *tickOrder_});
        }
        Clock::resumeTicks();
    }
}

void EventDispatcher::removeListener(EventType type, const Listener& listener)
{
    eraseRegistrations([&](const Registration& old) { return old.type == type && old.listener == listener; });
}

void EventDispatcher::off(EventType type, const Object* owner)
{
    eraseRegistrations([&](const Registration& old) { return old.type == type && old.listener.owner() == owner; });
}

void EventDispatcher::offAll(const Object* owner)
{
    eraseRegistrations([&](const Registration& old) { return old.listener.owner() == owner; });
}

bool EventDispatcher::hasListener(EventType type) const
{
    return std::ranges::any_of(registrations_,
                               [&](const Registration& old) { return old.type == type && old.listener; });
}

bool EventDispatcher::dispatch(const std::shared_ptr<Event>& event)
{
    // A listener may reset the pointer that the caller passed.
    const auto keepAlive = event; // NOLINT(performance-unnecessary-copy-initialization)
    return dispatch(*keepAlive);
}

bool EventDispatcher::dispatch(Event& event)
{
    struct Step {
        Weak<EventDispatcher> dispatcher;
        std::shared_ptr<Object> keepAlive;
    };
    // From the target at index 0 up to the root. It is complete before any listener runs, so
    // moving an object meanwhile does not change the route.
    QVarLengthArray<Step, 16> path;
    const bool alone = !event.bubbles() && !anyCaptures(event.type());
    for (EventDispatcher* step = this; step; step = alone ? nullptr : step->eventParent())
        path.push_back({step, step->weak_from_this().lock()});

    // The same event may be dispatched again by one of its own listeners.
    Event::Flight& flight = event.flight_;
    const auto restore = qScopeGuard([&flight, outer = flight] { flight = outer; });
    flight = {.target = this};

    const auto visit = [&](qsizetype index, bool capturing) {
        if (EventDispatcher* dispatcher = path[index].dispatcher; dispatcher && !flight.stopped)
            dispatcher->deliver(event, capturing);
    };
    // For a button in a panel on the stage, capture listeners run on the stage, then on the panel;
    // the target's own are passed over.
    for (qsizetype index = path.size() - 1; index > 0; --index)
        visit(index, true);
    for (qsizetype index = 0; index < (event.bubbles() ? path.size() : 1); ++index)
        visit(index, false);
    return !flight.prevented;
}

void EventDispatcher::deliver(Event& event, bool capturing, std::uint64_t serialLimit)
{
    // Copies, so that a listener may change the registrations or destroy the dispatcher while the
    // loop runs. One removed meanwhile is still called if its owner lives.
    QVarLengthArray<Listener, 4> listeners;
    for (const Registration& registration : registrations_) {
        if (registration.options.capture == capturing && registration.serial < serialLimit &&
            registration.type == event.type())
            listeners.push_back(registration.listener);
    }
    event.flight_.currentTarget = this;
    for (const Listener& listener : listeners) {
        if (event.flight_.stoppedAtOnce)
            break;
        listener(event);
    }
}

bool EventDispatcher::anyListensToTicks()
{
    // Asks the listeners themselves, as ticking_ may be out of date between ticks.
    const auto listens = [](const Ticker& ticker) {
        return ticker.dispatcher && ticker.dispatcher->hasListener(Event::ENTER_FRAME);
    };
    return std::ranges::any_of(tickers(), listens) || std::ranges::any_of(returningTickers(), listens);
}

bool EventDispatcher::anyButFollowersListenToTicks()
{
    const auto listens = [](const Ticker& ticker) {
        return ticker.dispatcher && std::ranges::any_of(ticker.dispatcher->registrations_, [](const Registration& old) {
                   return old.type == Event::ENTER_FRAME && old.listener && !old.options.follows;
               });
    };
    return std::ranges::any_of(tickers(), listens) || std::ranges::any_of(returningTickers(), listens);
}

void EventDispatcher::dropFollowersFromTicks()
{
    for (const Ticker& ticker : std::vector(tickers())) {
        if (EventDispatcher* dispatcher = ticker.dispatcher) {
            dispatcher->eraseRegistrations(
                [](const Registration& old) { return old.type == Event::ENTER_FRAME && old.options.follows; });
        }
    }
}

void EventDispatcher::broadcastTick()
{
    std::erase_if(tickers(), [](const Ticker& ticker) {
        // tickOrder_ is kept, so a dispatcher dropped here gets its old place back when it listens
        // again.
        EventDispatcher* dispatcher = ticker.dispatcher;
        if (dispatcher)
            dispatcher->ticking_ = dispatcher->hasListener(Event::ENTER_FRAME);
        return !dispatcher || !dispatcher->ticking_;
    });

    const std::uint64_t serialLimit = nextSerial;
    broadcasting = true;
    const auto placeReturning = qScopeGuard([] {
        broadcasting = false;
        for (const Ticker& ticker : std::exchange(returningTickers(), {}))
            placeTicker(ticker);
    });
    // The count leaves out dispatchers that first listen during this tick, and an index stays good
    // when push_back() moves the list.
    for (std::size_t index = 0, count = tickers().size(); index < count; ++index) {
        // A turn each, so that one failing listener does not starve the later ones.
        runTurn([&] {
            EventDispatcher* ticker = tickers()[index].dispatcher;
            if (!ticker)
                return;
            const auto keepAlive = ticker->weak_from_this().lock();
            Event tick(Event::ENTER_FRAME);
            // Set by hand, as the tick reaches deliver() without dispatch(). A new event each time
            // keeps a stopped tick from affecting the next dispatcher.
            tick.flight_.target = ticker;
            ticker->deliver(tick, false, serialLimit);
        });
    }
}

} // namespace orvanta
