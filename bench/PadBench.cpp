// What a frame costs while a long stroke is being drawn over a letterhead, and what its end costs.

#include "Measure.h"
#include "content/Lang.h"
#include "media/Registration.h"
#include "media/drawPad/DrawPad.h"
#include "support/Driver.h"
#include "support/Sandbox.h"

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr int strokeTicks = 5 * Clock::ticksPerSecond;

// Draws one long stroke and reports the 95th percentile of its frames, then the cost of lifting
// the pen.
void scribble(test::Driver& driver, const char* frameName, const char* endName)
{
    QPointF point(800, 400);
    driver.press(point);
    std::vector<double> frames;
    for (int step = 0; step < strokeTicks; ++step) {
        // Step 0 gives (800, 400), the point pressed, so the stroke starts without a jump. Each
        // step then drifts 2 left and 1 down while it loops around.
        point = {760 - 2.0 * step + 40 * std::cos(step / 3.0), 400 + step + 70 * std::sin(step / 3.0)};
        frames.push_back(millisecondsOf([&] {
            driver.moveTo(point);
            test::tick();
        }));
    }
    report(frameName, percentile(frames, 0.95));
    // The wait is timed together with the release, so work that follows the release within it
    // counts too.
    report(endName, millisecondsOf([&] {
               driver.release(point);
               test::wait(250);
           }));
}

} // namespace

int main(int argc, char** argv)
{
    const test::Sandbox sandbox(argc, argv);
    registerMediaClasses();
    Lang::load();
    test::Driver driver;
    driver.stage().add<DrawPad>(0x999999, driver.stage().visibleArea(),
                                BitmapData::create(900, 1200, false, Qt::white));

    scribble(driver, "pen_frame_p95_ms", "pen_flatten_ms");
    driver.tap("erase_mc25");
    // The eraser follows the same path on the same pad, so it passes over what the pen drew.
    scribble(driver, "eraser_frame_p95_ms", "eraser_flatten_ms");
}
