// A list of 1,000 links: a frame while it is flung to its end, and a tick once it rests there.

#include "Measure.h"
#include "controls/Registration.h"
#include "controls/displayPages/DynamicLinks.h"
#include "platform/artwork/Artwork.h"
#include "support/Driver.h"
#include "support/Sandbox.h"

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr int linkCount = 1000;
// The symbol is looked up by this name in main, so the two must stay the same. Each link is one
// LinkItem clip with its icon and title inside it.
constexpr auto art = R"(
<art>
  <symbol name="MeasuredList" class="DynamicLinks">
    <hit w="stageWidth" h="stageHeight"/>
    <clip class="LinkItem">
      <rect w="stageWidth-2*margin" h="listRow" radius="cardRadius" fill="surface" stroke="line"/>
      <clip class="LightImage" x="870" y="20"><hit w="64" h="64"/></clip>
      <clip class="TitleText" x="gap" y="gap"><text w="820"/></clip>
    </clip>
  </symbol>
</art>)";

// Builds links numbered 1 to 1000, so that their titles differ while they all name the same icon
// path.
SharedPage longPage()
{
    auto page = std::make_shared<PageData>();
    for (int index = 1; index <= linkCount; ++index) {
        const auto& link = page->links1.emplace_back(std::make_shared<LinkData>());
        link->name = u"گزارش عملکرد شماره %1"_qs.arg(index);
        link->iconURL = "Data/icons/orvanta.png";
    }
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Sandbox sandbox(argc, argv);
    registerControlClasses();
    // The artwork has to be added before makeSymbol asks for MeasuredList by name.
    Artwork::add("bench.xml", art);
    test::Driver driver;
    driver.ticksAfterAction = 0;
    DynamicLinks& list = *driver.stage().addChild(makeSymbol<DynamicLinks>("MeasuredList"));
    bool atEnd = false;
    // This callback alone ends the fling loop below, so it is set before the list gets its links.
    list.canGetMore({&list, [&] { atEnd = true; }}, nullptr);
    report("list_set_up_ms", millisecondsOf([&] { list.setUp(longPage()); }));

    std::vector<double> frames;
    while (!atEnd) {
        driver.drag({500, 1200}, {500, 200}, 8);
        // Only the 30 ticks after the finger lifts are timed; the drag of 1000 units in 8 steps
        // stays out of the samples.
        for (int frame = 0; frame < 30; ++frame)
            frames.push_back(millisecondsOf([] { test::tick(); }));
    }
    report("list_fling_frame_p95_ms", percentile(frames, 0.95));

    // Lets the last fling run out first, or its movement would count as rest.
    test::tick(300);
    report("list_resting_tick_ms", millisecondsPerCall(&EventDispatcher::broadcastTick));
}
