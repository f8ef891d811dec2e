#pragma once

#include "platform/events/Clock.h"
#include "server/StandInServer.h"
#include "support/Test.h"
#include "support/Time.h"

namespace orvanta::test {

/// The stand-in server, started and on the virtual clock. Virtual time does not wait for the answers that it holds.
///
/// An earlier run of a test talks to the server of the process that started it: there, only address() is of use.
class TestServer : public server::StandInServer {
public:
    TestServer() : StandInServer(&orvanta::Clock::now)
    {
        if (isEarlierRun())
            return;
        if (!start())
            throw std::runtime_error(error().toStdString());
        qputenv("ORVANTA_TEST_SERVER", StandInServer::address().toUtf8());
        setHeldTransfers([this] { return heldCount(); });
    }
    ~TestServer() { setHeldTransfers({}); }

    /// As a user would type it.
    QString address() const { return qEnvironmentVariable("ORVANTA_TEST_SERVER"); }
};

} // namespace orvanta::test
