#pragma once

#include <QtGlobal>

#include <functional>

/// Moving virtual time. Before each step, pending input and output are given the real time they need to finish.
namespace orvanta::test {

/// Finishes pending I/O, runs the timers that are due and paints, with no time passing.
void settle();
void tick(int count = 1);
void wait(double milliseconds);
/// Ticks until the condition holds; throws when it does not within the limit.
void waitUntil(const std::function<bool()>& condition, double limitMs = 10'000);
/// The same in real time, for what does not follow the virtual clock: other processes, media, web pages.
void waitInRealTime(const std::function<bool()>& condition, int limitMs = 60'000);

/// Of the real time spent so far waiting for input and output to finish, the part in which this thread did no work:
/// the time that the other end took.
double idleIoWaitMs();

/// Tells how many transfers a test server is deliberately leaving unanswered; those are not waited for.
void setHeldTransfers(std::function<int()> count);

} // namespace orvanta::test
