#pragma once

#include "platform/events/Callback.h"

#include <QDateTime>

namespace orvanta {

/// The one source of ticks, timers and the date. Nothing else reads the system's time.
class Clock {
public:
    static constexpr int ticksPerSecond = 60;

    /// The local date and time.
    static QDateTime now();
    /// Milliseconds since the application started.
    static qint64 elapsedMs();

    /// Follows the system's time from the Qt event loop. Called in virtual time, it goes on from the virtual moment at
    /// the real pace, keeping the virtual date and every pending timer.
    static void runInRealTime();
    /// Stops following the system's time where it is, keeping the date and every pending timer, until advanceMs()
    /// moves it on.
    static void standStill();
    /// Stands still at the given moment until advanceMs() is called.
    static void runInVirtualTime(const QDateTime& now);
    /// Moves virtual time on, running every tick and timer that falls due; `afterEach` runs after each of them.
    static void advanceMs(double milliseconds, const std::function<void()>& afterEach = {});
    /// Changes the virtual date without running anything, as setting a computer's clock does.
    static void setNow(const QDateTime& now);
    /// Drops all timers and ends the ticks.
    static void stop();

    /// Ticks come only while a clip plays or something listens to ENTER_FRAME; at rest the clock waits for the next
    /// timer. The platform calls this when either begins, so that the next tick falls on the usual beat.
    static void resumeTicks();
    /// The ticks run so far.
    static qint64 ticksRun();
    /// Called after each time that the clock, following real time, woke the thread for its ticks and timers.
    static void observeWakeUps(std::function<void()> observer);
};

/// A timer that ends with its holder. Starting it again replaces what was pending.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// A delay of 0 fires on the next turn.
    void start(qint64 delayMs, Callback<> callback);
    void startRepeating(qint64 intervalMs, Callback<> callback);
    void stop() { run_.reset(); }
    bool isRunning() const { return run_ != nullptr; }

private:
    void arm(qint64 delayMs, bool repeats, Callback<> callback);

    /// Owns the pending entry of the clock.
    std::unique_ptr<Object> run_;
};

/// Calls back once, unless the callback's owner is gone by then.
void after(qint64 delayMs, Callback<> callback);

} // namespace orvanta
