// From process start to the first painted frame, on the display that scripts/bench provides.

#include "Measure.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace orvanta::bench;

namespace {

double millisecondsToFirstFrame(const QString& program, const QStringList& arguments)
{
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
    for (int round = 0; round < 11; ++round) {
        reference.push_back(millisecondsToFirstFrame("empty_window", {}));
        client.push_back(millisecondsToFirstFrame("orvanta", {"--size", "600x800", "--quit-after-first-frame"}));
    }
    report("start_reference_ms", percentile(reference, 0.5));
    report("start_ms", percentile(client, 0.5));
    report("start_ratio", percentile(client, 0.5) / percentile(reference, 0.5));
}
