// The slowest frame, tick and paint, while the desk page and an announcement open.

#include "Measure.h"
#include "Office.h"
#include "content/AppEvent.h"

using namespace orvanta;
using namespace orvanta::bench;

int main(int argc, char** argv)
{
    Office office(argc, argv);
    test::AppDriver& driver = office.signIn();
    driver.openPage(AppEvent::home, 0);

    driver.ticksAfterAction = 0;
    report("desk_open_frame_max_ms", slowestFrameAfter([&] { driver.tap("enter_mc"); }));
    report("announcement_open_frame_max_ms", slowestFrameAfter([&] { driver.tap("container_mc"); }));
}
