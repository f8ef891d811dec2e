#include "platform/events/Background.h"

#include "platform/device/Application.h"
#include "platform/events/Turn.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <map>

namespace orvanta::detail {

namespace {

struct Job {
    std::function<void()> done;
    PendingIo pending;
};

/// Only the main thread touches these; a worker knows its job by number.
std::map<quint64, Job> jobs;

void finish(quint64 id)
{
    if (const auto job = jobs.extract(id))
        runTurn(job.mapped().done);
}

void abandonAll()
{
    QThreadPool::globalInstance()->waitForDone();
    jobs.clear();
}

} // namespace

void runInBackground(std::function<void()> work, std::function<void()> done)
{
    static quint64 lastId = 0;
    const quint64 id = ++lastId;
    jobs[id].done = std::move(done);
    Application::events().on(Application::EXITING, &abandonAll);
    QThreadPool::globalInstance()->start([id, work = std::move(work)] {
        work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [id] { finish(id); }, Qt::QueuedConnection);
    });
}

} // namespace orvanta::detail
