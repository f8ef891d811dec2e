#include "platform/events/Clock.h"

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/events/Turn.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <map>

namespace orvanta {

namespace {

constexpr double tickMs = 1000.0 / Clock::ticksPerSecond;
/// Absorbs the rounding of sums of tick lengths.
constexpr double epsilonMs = 1e-4;

struct Schedule {
    Schedule() { sinceStart.start(); }

    QElapsedTimer sinceStart;
    std::unique_ptr<QTimer> alarm;
    std::optional<double> virtualMs;
    /// Set while real time goes on from a virtual moment.
    std::optional<double> realFromMs;
    qint64 virtualEpochMs = 0;
    double nextTickMs = tickMs;
    /// Set when the clock last found nothing that wants ticks.
    bool resting = false;
    /// By due time; entries due together keep the order in which they were made.
    std::multimap<double, Callback<>> timers;
};

Schedule& schedule()
{
    static Schedule instance;
    return instance;
}

double currentMs()
{
    const Schedule& state = schedule();
    return state.virtualMs ? *state.virtualMs
                           : state.realFromMs.value_or(0) + double(state.sinceStart.nsecsElapsed()) / 1e6;
}

qint64 ticksSoFar = 0;
std::function<void()> wakeUpObserver;

bool ticksAreWanted()
{
    return EventDispatcher::anyListensToTicks() || Clip::anyIsPlaying();
}

/// Passes over the beats before the moment, those on it too when `onIt`.
void skipBeatsUpTo(double momentMs, bool onIt)
{
    double& nextMs = schedule().nextTickMs;
    const double behindMs = momentMs - nextMs + (onIt ? epsilonMs : -epsilonMs);
    if (behindMs >= 0)
        nextMs += (std::floor(behindMs / tickMs) + 1) * tickMs;
}

/// The next tick, none at rest.
std::optional<double> nextTickMs()
{
    Schedule& state = schedule();
    state.resting = !ticksAreWanted();
    return state.resting ? std::nullopt : std::optional(state.nextTickMs);
}

bool timerComesFirst()
{
    // A stopped timer's entry stays behind; it must not wake anything.
    auto& timers = schedule().timers;
    while (!timers.empty() && !timers.begin()->second)
        timers.erase(timers.begin());
    if (timers.empty())
        return false;
    const std::optional<double> tick = nextTickMs();
    return !tick || schedule().timers.begin()->first <= *tick;
}

std::optional<double> nextDueMs()
{
    return timerComesFirst() ? schedule().timers.begin()->first : nextTickMs();
}

void runNext()
{
    Schedule& state = schedule();
    if (timerComesFirst()) {
        const Callback<> callback = std::move(state.timers.extract(state.timers.begin()).mapped());
        runTurn([&] { callback(); });
        return;
    }
    // Ticks that a busy machine missed are skipped, not caught up.
    state.nextTickMs = std::max(state.nextTickMs + tickMs, currentMs() + 1);
    ++ticksSoFar;
    runTurn([] {
        Clip::advancePlayingClips();
        EventDispatcher::broadcastTick();
        Stage::instance().settleFollowers();
    });
}

void setAlarm()
{
    QTimer* alarm = schedule().alarm.get();
    if (!alarm)
        return;
    if (const std::optional<double> dueMs = nextDueMs())
        alarm->start(int(std::max(0.0, std::ceil(*dueMs - currentMs()))));
    else
        alarm->stop();
}

void ringAlarm()
{
    for (const double nowMs = currentMs(); schedule().alarm;) {
        const std::optional<double> dueMs = nextDueMs();
        if (!dueMs || *dueMs > nowMs)
            break;
        runNext();
    }
    setAlarm();
    if (wakeUpObserver)
        wakeUpObserver();
}

} // namespace

QDateTime Clock::now()
{
    const bool virtualDate = schedule().virtualMs || schedule().realFromMs;
    return virtualDate ? QDateTime::fromMSecsSinceEpoch(schedule().virtualEpochMs + elapsedMs())
                       : QDateTime::currentDateTime();
}

qint64 Clock::elapsedMs()
{
    return qint64(currentMs() + epsilonMs);
}

void Clock::runInRealTime()
{
    Schedule& state = schedule();
    if (state.virtualMs)
        state.realFromMs =
            *std::exchange(state.virtualMs, std::nullopt) - double(state.sinceStart.nsecsElapsed()) / 1e6;
    auto& alarm = schedule().alarm = std::make_unique<QTimer>();
    alarm->setSingleShot(true);
    alarm->setTimerType(Qt::PreciseTimer);
    QObject::connect(alarm.get(), &QTimer::timeout, ringAlarm);
    setAlarm();
}

void Clock::standStill()
{
    Schedule& state = schedule();
    if (state.virtualMs)
        return;
    state.virtualMs = currentMs();
    state.realFromMs.reset();
    state.alarm.reset();
}

void Clock::runInVirtualTime(const QDateTime& now)
{
    stop();
    schedule().virtualMs = 0;
    schedule().realFromMs.reset();
    schedule().nextTickMs = tickMs;
    setNow(now);
}

void Clock::advanceMs(double milliseconds, const std::function<void()>& afterEach)
{
    double& nowMs = schedule().virtualMs.value();
    const double endMs = nowMs + milliseconds;
    for (std::optional<double> dueMs; (dueMs = nextDueMs()) && *dueMs <= endMs + epsilonMs;) {
        nowMs = std::max(nowMs, *dueMs);
        runNext();
        if (afterEach)
            afterEach();
    }
    nowMs = std::max(nowMs, endMs);
    // The beats of the rest are over, as ticks that nobody heard would be.
    if (schedule().resting)
        skipBeatsUpTo(nowMs, true);
}

void Clock::setNow(const QDateTime& now)
{
    schedule().virtualEpochMs = now.toMSecsSinceEpoch() - elapsedMs();
}

void Clock::stop()
{
    schedule().alarm.reset();
    std::exchange(schedule().timers, {}).clear();
}

void Clock::resumeTicks()
{
    // After a rest the ticks fall on the beat that they would have kept; a timer due on the same beat comes first.
    if (std::exchange(schedule().resting, false)) {
        skipBeatsUpTo(currentMs(), false);
        setAlarm();
    }
}

qint64 Clock::ticksRun()
{
    return ticksSoFar;
}

void Clock::observeWakeUps(std::function<void()> observer)
{
    wakeUpObserver = std::move(observer);
}

void after(qint64 delayMs, Callback<> callback)
{
    auto& timers = schedule().timers;
    // Stopped timers leave their entries behind; long ones would pile up.
    constexpr std::size_t sweepEvery = 256;
    if (timers.size() % sweepEvery == sweepEvery - 1)
        std::erase_if(timers, [](const auto& timer) { return !timer.second; });
    timers.emplace(currentMs() + double(std::max<qint64>(0, delayMs)), std::move(callback));
    setAlarm();
}

void Timer::start(qint64 delayMs, Callback<> callback)
{
    arm(delayMs, false, std::move(callback));
}

void Timer::startRepeating(qint64 intervalMs, Callback<> callback)
{
    arm(std::max<qint64>(1, intervalMs), true, std::move(callback));
}

void Timer::arm(qint64 delayMs, bool repeats, Callback<> callback)
{
    run_ = std::make_unique<Object>();
    after(delayMs, {run_.get(), [this, delayMs, repeats, callback = std::move(callback)] {
                        if (repeats && callback)
                            arm(delayMs, true, callback);
                        else
                            stop();
                        callback();
                    }});
}

} // namespace orvanta
