// The slowest frame, tick and paint, while the desk page and an announcement open.

#include "Measure.h"
#include "content/AppEvent.h"
#include "main/Registration.h"
#include "server/StandInServer.h"
#include "support/AppDriver.h"
#include "support/Sandbox.h"

using namespace orvanta;
using namespace orvanta::bench;

int main(int argc, char** argv)
{
    const test::Sandbox sandbox(argc, argv);
    registerAllClasses();
    server::StandInServer server(&Clock::now);
    if (!server.start())
        qFatal("%s", qPrintable(server.error()));

    test::AppDriver driver;
    driver.serverAddress = server.address();
    driver.resize(1280, 800);
    driver.signIn();
    driver.openPage(AppEvent::home, 0);

    driver.ticksAfterAction = 0;
    report("desk_open_frame_max_ms", slowestFrameAfter([&] { driver.tap("enter_mc"); }));
    report("announcement_open_frame_max_ms", slowestFrameAfter([&] { driver.tap("container_mc"); }));
}
