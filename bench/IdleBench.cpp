// What the process does while a person only looks at a screen, in real time: the share of one core that all its threads
// take (the CPU time over the wall time), the times that the clock wakes the main thread for ticks and timers in which
// nothing on the screen changes, and of those the frame ticks. The stand-in server shares the process, so its answers
// count too. Each screen first settles, its ticks run and the server's late answers in, for three seconds; then the
// sign-in form, the in-tray, an opened letter and a new letter rest for ten seconds each, and the desk rests
// for thirty, so that its announcements turn, and the frames in which they move are not counted as rest.

#include "Measure.h"
#include "Office.h"
#include "content/AppEvent.h"
#include "platform/display/Stage.h"

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr int screenRestMs = 10'000;
constexpr int deskRestMs = 30'000;
/// Lets what a screen starts with come to its end before the rest is measured: the ticks in virtual time, then a while
/// in real time for the answers that the server's thread gives at its own pace.
constexpr int ticksToSettle = 300;
constexpr int settleMs = 3000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Rest {
    double cpuPercent = 0;
    double wakeUpsPerSecond = 0;
    double ticksPerSecond = 0;
};

void runInRealTime(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Lets the event loop run on its own for a while, following real time, and then stands the clock still again.
Rest rest(int milliseconds)
{
    Clock::runInRealTime();
    runInRealTime(settleMs);
    qint64 idleWakeUps = 0;
    qint64 idleTicks = 0;
    quint64 requests = Stage::instance().repaintRequests();
    qint64 ticks = Clock::ticksRun();
    Clock::observeWakeUps([&] {
        const bool changed = std::exchange(requests, Stage::instance().repaintRequests()) != requests;
        const bool ticked = std::exchange(ticks, Clock::ticksRun()) != ticks;
        if (!changed) {
            ++idleWakeUps;
            idleTicks += ticked;
        }
    });
    const double cpuBefore = cpuSeconds();
    const double seconds = millisecondsOf([&] { runInRealTime(milliseconds); }) / 1000;
    const double cpu = cpuSeconds() - cpuBefore;
    Clock::observeWakeUps({});
    Clock::standStill();
    return {.cpuPercent = 100 * cpu / seconds,
            .wakeUpsPerSecond = double(idleWakeUps) / seconds,
            .ticksPerSecond = double(idleTicks) / seconds};
}

} // namespace

int main(int argc, char** argv)
{
    Office office(argc, argv);
    test::AppDriver& driver = office.start();
    std::vector<std::pair<const char*, Rest>> rests;
    const auto restOn = [&](const char* screen, int milliseconds) {
        test::tick(ticksToSettle);
        const Rest sample = rest(milliseconds);
        std::fprintf(stderr, "  %-14s %6.3f %% %6.2f wake-ups/s %6.2f ticks/s\n", screen, sample.cpuPercent,
                     sample.wakeUpsPerSecond, sample.ticksPerSecond);
        rests.emplace_back(screen, sample);
    };

    restOn("sign-in form", screenRestMs);
    office.signIn();
    driver.openPage(AppEvent::home, 0);
    driver.tap("enter_mc");
    restOn("desk", deskRestMs);
    driver.openFolder("kartabl");
    restOn("in-tray", screenRestMs);
    driver.tap(driver.row(0));
    restOn("opened letter", screenRestMs);
    driver.pressKey(Qt::Key_Escape);
    driver.openPage("newMail");
    restOn("new letter", screenRestMs);

    double cpu = 0;
    double wakeUps = 0;
    double ticks = 0;
    for (const auto& [screen, sample] : rests) {
        if (screen != std::string_view("desk"))
            cpu = std::max(cpu, sample.cpuPercent);
        wakeUps = std::max(wakeUps, sample.wakeUpsPerSecond);
        ticks = std::max(ticks, sample.ticksPerSecond);
    }
    const auto desk = std::ranges::find(rests, std::string_view("desk"),
                                        [](const auto& entry) { return std::string_view(entry.first); });
    report("idle_cpu_percent", cpu);
    report("desk_idle_cpu_percent", desk->second.cpuPercent);
    report("idle_wakeups_per_s", wakeUps);
    report("idle_ticks_per_s", ticks);
}
