#include "support/Time.h"

#include "platform/events/Clock.h"
#include "platform/events/Turn.h"
#include "platform/net/HttpTransfer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace orvanta::test {

namespace {

constexpr double tickMs = 1000.0 / Clock::ticksPerSecond;
/// Qt opens no more connections to one host. A request beyond them waits for a free one, as long as a held answer.
constexpr int connectionsPerHost = 6;

std::function<int()> heldTransfers;

int held()
{
    return heldTransfers ? heldTransfers() : 0;
}

/// A server goes on counting an abandoned transfer as held until it sees the connection close, and that count would
/// excuse a transfer that is really under way. The wait is bounded because the abandoned one may not have been held.
bool ioIsDone()
{
    constexpr int longestNoticeMs = 1000;
    static int abandonedBefore = 0;
    static int heldBefore = 0;
    const int abandoned = HttpTransfer::abandonedCount();
    if (const int newlyAbandoned = abandoned - std::exchange(abandonedBefore, abandoned)) {
        const QDeadlineTimer deadline(longestNoticeMs);
        waitInRealTime([&] { return held() <= std::max(0, heldBefore - newlyAbandoned) || deadline.hasExpired(); });
    }
    heldBefore = held();
    return PendingIo::count() <= heldBefore || heldBefore >= connectionsPerHost;
}

double idleWaitMs = 0;

double threadCpuMs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void finishIo()
{
    if (ioIsDone())
        return;
    QElapsedTimer wall;
    wall.start();
    const double cpuBeforeMs = threadCpuMs();
    waitInRealTime(ioIsDone);
    idleWaitMs += std::max(0.0, double(wall.nsecsElapsed()) / 1e6 - (threadCpuMs() - cpuBeforeMs));
}

void advance(double milliseconds)
{
    finishIo();
    Clock::advanceMs(milliseconds, finishIo);
}

} // namespace

void settle()
{
    advance(0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    advance(0);
}

void tick(int count)
{
    wait(count * tickMs);
}

void wait(double milliseconds)
{
    advance(milliseconds);
    settle();
}

void waitUntil(const std::function<bool()>& condition, double limitMs)
{
    settle();
    for (double waitedMs = 0; !condition(); waitedMs += tickMs) {
        if (waitedMs >= limitMs)
            throw std::runtime_error("The awaited condition never came true");
        advance(tickMs);
    }
    settle();
}

void waitInRealTime(const std::function<bool()>& condition, int limitMs)
{
    // The condition may depend on something that wakes no event loop.
    QTimer poll;
    poll.start(5);
    for (const QDeadlineTimer deadline(limitMs); !condition();) {
        if (deadline.hasExpired())
            throw std::runtime_error("Gave up waiting in real time");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

double idleIoWaitMs()
{
    return idleWaitMs;
}

void setHeldTransfers(std::function<int()> count)
{
    heldTransfers = std::move(count);
}

} // namespace orvanta::test
