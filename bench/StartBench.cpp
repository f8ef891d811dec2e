// From process start to the first painted frame, on the display that scripts/bench provides. A start right after
// another process has ended is slower than one after a pause, and a small program loses more by it; so each start
// follows a second of rest, and the two programs take turns, each starting first in every other round.

#include "Measure.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace orvanta::bench;

namespace {

constexpr int rounds = 21;
constexpr int restMs = 1000;

double millisecondsToFirstFrame(const QString& program, const QStringList& arguments)
{
    QThread::msleep(restMs);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double milliseconds = millisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
        if (!process.waitForReadyRead())
            qFatal("%s painted nothing", qPrintable(program));
    });
    process.waitForFinished();
    return milliseconds;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir home;
    qputenv("ORVANTA_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    std::vector<double> reference;
    std::vector<double> client;
    const auto startReference = [&] { reference.push_back(millisecondsToFirstFrame("empty_window", {})); };
    const auto startClient = [&] {
        client.push_back(millisecondsToFirstFrame("orvanta", {"--size", "600x800", "--quit-after-first-frame"}));
    };
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            startReference();
            startClient();
        } else {
            startClient();
            startReference();
        }
    }
    report("start_reference_ms", percentile(reference, 0.5));
    report("start_ms", percentile(client, 0.5));
    report("start_ratio", percentile(client, 0.5) / percentile(reference, 0.5));
}
