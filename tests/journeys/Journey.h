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

    /// Taps the top-most button of that title, once the list in the pop-up is scrolled to it.
    void chooseFromList(const QString& title)
    {
        const std::vector<PopButton*> buttons = findAll<PopButton>();
        const auto entry = std::ranges::find(buttons.rbegin(), buttons.rend(), title, &PopButton::title);
        ASSERT_NE(entry, buttons.rend()) << qPrintable(title);
        for (int turn = 0; turn < 12 && (*entry)->localToGlobal().y() > 1100; ++turn)
            wheel({512, 683}, -2);
        tap(**entry);
    }

    TestServer server;
};

} // namespace orvanta::test
