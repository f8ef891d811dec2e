// The slowest frame, tick and paint, while a letter opens and while each of its tabs does; the time that a frame waits
// for the server is left out.

#include "Measure.h"
#include "Office.h"

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr int framesToPrepareBody = 360;

double slowestFrameAfterTap(test::AppDriver& driver, const DisplayObject& target)
{
    return slowestFrameAfter([&] { driver.tap(target); });
}

} // namespace

int main(int argc, char** argv)
{
    Office office(argc, argv);
    test::AppDriver& driver = office.signIn();
    driver.openFolder("kartabl");

    // A first visit has the server draw the files, which is then not part of the figures.
    driver.tap(driver.row(0));
    test::tick(framesToPrepareBody);
    for (const char* tab : {"buttons_mc/attaches_mc", "buttons_mc/erjaat_mc", "buttons_mc/view_mc"})
        driver.tap(tab);
    driver.pressKey(Qt::Key_Escape);

    driver.ticksAfterAction = 0;
    report("letter_open_frame_max_ms", slowestFrameAfterTap(driver, driver.row(0)));
    report("letter_attachments_frame_max_ms", slowestFrameAfterTap(driver, driver.find("buttons_mc/attaches_mc")));
    report("letter_history_frame_max_ms", slowestFrameAfterTap(driver, driver.find("buttons_mc/erjaat_mc")));
    report("letter_notes_frame_max_ms", slowestFrameAfterTap(driver, driver.find("buttons_mc/yaddasht_mc")));
}
