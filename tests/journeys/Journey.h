#pragma once

#include "controls/popForm/PopButton.h"
#include "support/AppDriver.h"
#include "support/TestServer.h"

namespace orvanta::test {

/// A test of the whole application, in the driver's window, against the stand-in server.
///
/// Nothing runs until start() or signIn(), so a test can first prepare the server, or an earlier run:
///
///     inEarlierRun([&] { signIn("demo"); });
///     server.stop();
///     start();
class Journey : public testing::Test, public AppDriver {
protected:
    Journey() { serverAddress = server.address(); }

    TestServer server;
};

} // namespace orvanta::test
