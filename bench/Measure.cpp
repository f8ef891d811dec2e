#include "Measure.h"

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
    const auto clientMs = [](const std::function<void()>& work) {
        const double idleBeforeMs = test::idleIoWaitMs();
        const double wallMs = millisecondsOf(work);
        return wallMs - (test::idleIoWaitMs() - idleBeforeMs);
    };
    double slowest = clientMs(action);
    for (int frame = 0; frame < framesToSettle; ++frame)
        slowest = std::max(slowest, clientMs([] { test::tick(); }));
    return slowest;
}

double percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(std::min(samples.size() - 1, std::size_t(share * double(samples.size()))));
}

void report(const char* name, double value)
{
    std::printf("%s %.4g\n", name, value);
    std::fflush(stdout);
}

} // namespace orvanta::bench
