// The share of one core that the whole process takes while it rests on the in-tray, in real time: the CPU time of all
// its threads over the wall time of a few seconds. The stand-in server shares the process, so its answers count too.
// Beside it, the frame ticks that the rest delivered each second, which is none while nothing moves.

#include "Measure.h"
#include "Office.h"

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr int restMs = 4000;
constexpr int rounds = 3;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Rest {
    double cpuPercent = 0;
    double ticksPerSecond = 0;
};

/// Lets the event loop run on its own for a while.
Rest rest()
{
    QEventLoop loop;
    QTimer::singleShot(restMs, &loop, &QEventLoop::quit);
    const double cpuBefore = cpuSeconds();
    const qint64 ticksBefore = Clock::ticksRun();
    const double wallMs = millisecondsOf([&] { loop.exec(); });
    return {.cpuPercent = 100 * (cpuSeconds() - cpuBefore) / (wallMs / 1000),
            .ticksPerSecond = double(Clock::ticksRun() - ticksBefore) / (wallMs / 1000)};
}

} // namespace

int main(int argc, char** argv)
{
    Office office(argc, argv);
    test::AppDriver& driver = office.signIn();
    driver.openFolder("kartabl");
    test::tick(300);

    Clock::runInRealTime();
    rest();
    std::vector<double> cpu;
    std::vector<double> ticks;
    for (int round = 0; round < rounds; ++round) {
        const Rest sample = rest();
        cpu.push_back(sample.cpuPercent);
        ticks.push_back(sample.ticksPerSecond);
    }
    report("idle_cpu_percent", percentile(cpu, 0.5));
    // Any round with ticks counts.
    report("idle_ticks_per_s", std::ranges::max(ticks));
}
