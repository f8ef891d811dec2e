#pragma once

#include "main/Registration.h"
#include "server/StandInServer.h"
#include "support/AppDriver.h"
#include "support/Sandbox.h"

#include <optional>

namespace orvanta::bench {

/// The whole application in a sandbox of its own, with the stand-in server on the virtual clock.
class Office {
public:
    Office(int& argc, char** argv) : sandbox_(argc, argv)
    {
        registerAllClasses();
        if (!server_.start())
            qFatal("%s", qPrintable(server_.error()));
    }

    server::StandInServer& server() { return server_; }

    /// Signs in through the form, in a window of that size.
    test::AppDriver& signIn(QSize window = {1280, 800})
    {
        driver_.emplace();
        driver_->serverAddress = server_.address();
        driver_->resize(window.width(), window.height());
        driver_->signIn();
        return *driver_;
    }

private:
    const test::Sandbox sandbox_;
    server::StandInServer server_{&Clock::now};
    std::optional<test::AppDriver> driver_;
};

} // namespace orvanta::bench
