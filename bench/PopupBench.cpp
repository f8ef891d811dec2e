// From the call that opens a dialog to its first painted frame, the snapshot and its blur included.

#include "Measure.h"
#include "content/Lang.h"
#include "content/stageManager/StageManager.h"
#include "controls/Capture.h"
#include "controls/Hints.h"
#include "controls/Registration.h"
#include "platform/artwork/Artwork.h"
#include "support/Driver.h"
#include "support/Sandbox.h"

using namespace orvanta;
using namespace orvanta::bench;

namespace {

// Gives the median of 11 rounds, so that a single slow one does not move the figure. The tick
// after `open` is timed too, as the figure is to reach the painted frame.
double millisecondsToOpen(const std::function<void()>& open)
{
    std::vector<double> samples;
    for (int round = 0; round < 11; ++round) {
        samples.push_back(millisecondsOf([&] {
            open();
            test::tick();
        }));
        // Closed outside the measured time and given ticks to go, so that the next round opens its
        // dialog anew instead of paying for this one.
        Hints::hide();
        test::tick(10);
    }
    return percentile(samples, 0.5);
}

} // namespace

int main(int argc, char** argv)
{
    const test::Sandbox sandbox(argc, argv);
    registerControlClasses();
    Lang::load();

    test::Driver driver;
    driver.resize(1280, 800);
    Stage& stage = Stage::instance();
    StageManager::setUp(stage);
    // Comes after StageManager::setUp, because it is given the stage rectangle worked out there.
    Capture::setUp(stage, Stage::designSize.width(), Stage::designSize.height(), StageManager::stageRect().width(),
                   StageManager::stageRect().height());
    stage.createRoot("Specimen");
    stage.createRoot("PopMenu2");

    // Built before the timing, so that filling the 500 entries does not count.
    const PopEntries people(500, PopButtonData{"مریم احمدی - امور مالی", PopLook::pictureEntry});
    report("popup_message_ms", millisecondsToOpen(Hints::noInternet));
    report("popup_list_500_ms", millisecondsToOpen([&] { Hints::selector("انتخاب گیرنده", {}, people, {}); }));
}
