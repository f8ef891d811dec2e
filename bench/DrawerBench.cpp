// The slowest frame, tick and paint, while the drawer slides in and while its list is built again.

#include "Measure.h"
#include "Office.h"
#include "service/webServiceManager/WebManager.h"

using namespace orvanta;
using namespace orvanta::bench;

int main(int argc, char** argv)
{
    Office office(argc, argv);
    test::AppDriver& driver = office.signIn();
    driver.openFolder("kartabl");

    driver.ticksAfterAction = 0;
    report("drawer_open_frame_max_ms", slowestFrameAfter([&] { driver.tap("drawer_mc"); }));
    // Virtual time waits for the server, so this one frame holds all the calls of a rebuild, and their answering.
    report("drawer_rebuild_ms", slowestFrameAfter(&WebManager::updateMainMenu));
}
