#include "support/Time.h"

#include "platform/events/Clock.h"
#include "platform/events/Turn.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <stdexcept>

namespace orvanta::test {

namespace {

constexpr double tickMs = 1000.0 / Clock::ticksPerSecond;

std::function<int()> heldTransfers;

bool ioIsDone()
{
    return PendingIo::count() <= (heldTransfers ? heldTransfers() : 0);
}

void finishIo()
{
    if (!ioIsDone())
        waitInRealTime(ioIsDone);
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

void setHeldTransfers(std::function<int()> count)
{
    heldTransfers = std::move(count);
}

} // namespace orvanta::test
