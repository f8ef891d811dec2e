/*
 * Turns pieces of work into the millisecond figures that the benchmarks print. Work short enough
 * to repeat goes through Google Benchmark and is reduced to a median, while a one-off is read once
 * from a timer. For frames, an action and the ticks after it are cut at each paint and each tick,
 * and the longest piece is kept. That measurement takes over the current window's paint observer
 * and clears it at the end.
 */
#include "Measure.h"

#include "platform/display/Window.h"
#include "support/Time.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace orvanta::bench {

namespace {

class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repetitions also yield aggregate runs such as the mean, which would distort the
            // median.
            if (run.run_type == Run::RT_Iteration)
                samplesMs.push_back(run.GetAdjustedRealTime());
        }
    }

    std::vector<double> samplesMs;
};

} // namespace

double millisecondsPerCall(const std::function<void()>& work)
{
    const auto repeat = [&](benchmark::State& state) {
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("work", repeat)->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(5);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, ".");
    // The registered lambda holds work by reference, so it must not outlive this call or run again
    // in the next.
    benchmark::ClearRegisteredBenchmarks();
    return percentile(collector.samplesMs, 0.5);
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double slowestFrameAfter(const std::function<void()>& action)
{
    constexpr int framesToSettle = 60;
    // A frame is the client's work up to a painted picture: what the window shows ends one, and so does the end of a
    // tick. The time that the client sits idle waiting for the server lies between frames.
    QElapsedTimer wall;
    double idleAtStartMs = 0;
    double slowest = 0;
    const auto begin = [&] {
        wall.start();
        idleAtStartMs = test::idleIoWaitMs();
    };
    // Closes one frame and opens the next at once. A stretch of 20 ms with 12 ms idle on the
    // server counts as 8 ms.
    const auto end = [&] {
        slowest = std::max(slowest, double(wall.nsecsElapsed()) / 1e6 - (test::idleIoWaitMs() - idleAtStartMs));
        begin();
    };
    Window* window = Window::current();
    const Object observer;
    if (window)
        window->setPaintObserver({&observer, end});
    begin();
    action();
    end();
    for (int frame = 0; frame < framesToSettle; ++frame) {
        test::tick();
        end();
    }
    if (window)
        window->setPaintObserver({});
    return slowest;
}

double percentile(std::vector<double> samples, double share)
{
    // Sorts its own copy. For five samples a share of 0.5 gives 2.5, cut to index 2, the middle
    // one; a share of 1 is held to the last index. An empty list makes at() throw.
    std::ranges::sort(samples);
    return samples.at(std::min(samples.size() - 1, std::size_t(share * double(samples.size()))));
}

void report(const char* name, double value)
{
    std::printf("%s %.4g\n", name, value);
    std::fflush(stdout);
}

} // namespace orvanta::bench
