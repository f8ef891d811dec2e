#include "platform/events/Clock.h"

#include "platform/display/Clip.h"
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

bool timerComesFirst()
{
    return !schedule().timers.empty() && schedule().timers.begin()->first <= schedule().nextTickMs;
}

double nextDueMs()
{
    return timerComesFirst() ? schedule().timers.begin()->first : schedule().nextTickMs;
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
    runTurn([] {
        Clip::advancePlayingClips();
        EventDispatcher::broadcastTick();
    });
}

void setAlarm()
{
    if (schedule().alarm)
        schedule().alarm->start(int(std::max(0.0, std::ceil(nextDueMs() - currentMs()))));
}

void ringAlarm()
{
    for (const double nowMs = currentMs(); schedule().alarm && nextDueMs() <= nowMs;)
        runNext();
    setAlarm();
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
    while (nextDueMs() <= endMs + epsilonMs) {
        nowMs = std::max(nowMs, nextDueMs());
        runNext();
        if (afterEach)
            afterEach();
    }
    nowMs = std::max(nowMs, endMs);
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
