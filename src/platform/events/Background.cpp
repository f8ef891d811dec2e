/*
 * Runs slow work on one worker, made by the first call and destroyed on EXITING.
 */
#include "platform/events/Background.h"

#include "platform/device/Application.h"
#include "platform/events/Worker.h"

namespace orvanta::detail {

namespace {

std::unique_ptr<Worker> worker;

} // namespace

void runInBackground(std::function<void()> work, std::function<void()> done)
{
    if (!worker) {
        worker = std::make_unique<Worker>();
        Application::events().on(Application::EXITING, [] { worker.reset(); });
    }
    // The wrapped callback checks its own owner, so wholeRun() serves here.
    worker->run(std::move(work), {wholeRun(), std::move(done)});
}

} // namespace orvanta::detail
