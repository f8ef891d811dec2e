// The slowest frame, tick and paint, while the drawer slides in and while its list is built again.

#include "Measure.h"
#include "main/Registration.h"
#include "server/StandInServer.h"
#include "service/webServiceManager/WebManager.h"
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
    driver.openFolder("kartabl");

    driver.ticksAfterAction = 0;
    report("drawer_open_frame_max_ms", slowestFrameAfter([&] { driver.tap("drawer_mc"); }));
    // Virtual time waits for the server, so this one frame holds all the calls of a rebuild, and their answering.
    report("drawer_rebuild_ms", slowestFrameAfter(&WebManager::updateMainMenu));
}
