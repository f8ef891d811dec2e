/*
 * Runs jobs on a pool of one thread and reports each through a queued call, which finds its
 * callback by order alone: the oldest entry belongs to the oldest job.
 */
#include "platform/events/Worker.h"

#include <QSemaphore>

namespace orvanta {

Worker::Worker()
{
    thread_.setMaxThreadCount(1);
    // A negative timeout keeps the idle thread from expiring, so later jobs get the same one.
    thread_.setExpiryTimeout(-1);
}

Worker::~Worker()
{
    thread_.waitForDone();
}

void Worker::run(std::function<void()> job, Callback<> done)
{
    running_.emplace_back(std::move(done), PendingIo());
    thread_.start([this, job = std::move(job)] {
        job();
        QMetaObject::invokeMethod(
            &thread_, [this] { reportOldest(); }, Qt::QueuedConnection);
    });
}

void Worker::runAndWait(const std::function<void()>& job)
{
    QSemaphore finished;
    thread_.start([&] {
        job();
        finished.release();
    });
    finished.acquire();
}

void Worker::reportOldest()
{
    const Callback<> done = running_.front().first;
    running_.pop_front();
    runTurn(done);
}

} // namespace orvanta
