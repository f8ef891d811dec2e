#pragma once

#include "platform/storage/Files.h"
#include "support/Test.h"

#include <QProcess>

namespace orvanta::test {

/// False in a test's first process, which has no session bus at all.
inline bool hasOwnSessionBus()
{
    return qEnvironmentVariableIsSet("ORVANTA_TEST_BUS");
}

/// Runs the current test again on a new session bus, after some lines of shell that have the sandbox as their home.
/// Gives the exit status.
inline int runOnOwnSessionBus(const QString& preparation = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("GNOME_KEYRING_CONTROL");
    environment.insert("HOME", Files::inHome());
    environment.insert("XDG_DATA_HOME", Files::inHome("data"));

    // It names no services to start on demand, so nothing of the person's desktop is ever started.
    const QString configuration = Files::inHome("bus.conf");
    const bool configured = Files::write(configuration, R"(<busconfig>
        <type>session</type>
        <listen>unix:tmpdir=/tmp</listen>
        <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
    </busconfig>)");
    if (!configured)
        return EXIT_FAILURE;

    const QString script = preparation + "\nORVANTA_TEST_BUS=$DBUS_SESSION_BUS_ADDRESS \"$@\"";
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start("dbus-run-session", {"--config-file", configuration, "--", "sh", "-c", script, "sh",
                                       QCoreApplication::applicationFilePath(),
                                       QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    const bool ended = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
    return ended ? process.exitCode() : EXIT_FAILURE;
}

/// Runs the current test again on a session bus of its own, with a new keyring in the sandbox.
inline int runWithOwnKeyring()
{
    return runOnOwnSessionBus(R"(
        printf unlock | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
        daemon=$!
        trap 'kill $daemon' EXIT
        until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
            string:org.freedesktop.secrets >/dev/null 2>&1; do kill -0 $daemon || exit 1; sleep 0.05; done)");
}

} // namespace orvanta::test
