#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Turn.h"

#include <QThreadPool>

#include <deque>

namespace orvanta {

/// Runs jobs that would block, in order, on one thread of its own, which starts with the first job.
/// It is for work that needs that order or that thread; other work takes inBackground().
/// A job must touch nothing that the main thread uses meanwhile.
class Worker {
public:
    Worker();
    /// Waits for the jobs, without calling back.
    ~Worker();

    /// `done` is called on the main thread, on a later turn.
    void run(std::function<void()> job, Callback<> done = {});
    /// Returns when this job and all before it are done; no event is handled meanwhile.
    void runAndWait(const std::function<void()>& job);

private:
    void reportOldest();

    std::deque<std::pair<Callback<>, PendingIo>> running_;
    QThreadPool thread_;
};

} // namespace orvanta
