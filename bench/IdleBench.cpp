// The share of one core that the whole process takes while it rests on the in-tray, in real time: the CPU time of all
// its threads over the wall time of a few seconds. The stand-in server shares the process, so its answers count too.

#include "Measure.h"
#include "Office.h"

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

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

/// Lets the event loop run on its own for a while, and returns the CPU time over the wall time, in percent.
double percentWhileResting()
{
    QEventLoop loop;
    QTimer::singleShot(restMs, &loop, &QEventLoop::quit);
    const double cpuBefore = cpuSeconds();
    const double wallMs = millisecondsOf([&] { loop.exec(); });
    return 100 * (cpuSeconds() - cpuBefore) / (wallMs / 1000);
}

} // namespace

int main(int argc, char** argv)
{
    Office office(argc, argv);
    test::AppDriver& driver = office.signIn();
    driver.openFolder("kartabl");
    test::tick(300);

    Clock::runInRealTime();
    percentWhileResting();
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round)
        samples.push_back(percentWhileResting());
    report("idle_cpu_percent", percentile(samples, 0.5));
}
