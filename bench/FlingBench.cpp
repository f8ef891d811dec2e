// Flinging through an in-tray of 1,000 letters in the whole application, beside a bare blit of the same rows.
//
// The bare blit runs in a process of its own, which this one starts again with the pictures of the rows and which runs
// each time on the processor that this one has just used: its window and its copies of the pictures are no part of the
// application's memory.

#include "Measure.h"
#include "Office.h"

#include <QApplication>
#include <QDataStream>
#include <QProcess>
#include <QTemporaryFile>
#include <QWindow>

#include <sched.h>
#include <sys/resource.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr int letterCount = 1000;
constexpr QSize windowSize{1024, 1366};
constexpr int framesPerFling = 24;
constexpr int bareFramesPerFling = 8;

/// Copies pictures of rows into a window of its own, and does nothing else.
class BareRows : public QWidget {
public:
    explicit BareRows(std::vector<QImage> rows) : rows_(std::move(rows)) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void scrollOn()
    {
        offset_ = (offset_ + 37) % rows_.front().height();
        update();
        QApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int index = 0, y = -offset_; y < height(); ++index) {
            const QImage& row = rows_[std::size_t(index) % rows_.size()];
            painter.drawImage(0, y, row);
            y += row.height();
        }
    }

private:
    std::vector<QImage> rows_;
    int offset_ = 0;
};

constexpr auto bareRowsOption = "--bare-rows";

/// Moves the process to a processor, where it finds the caches and the pace that the one that waits for it left.
void runOn(int processor)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    sched_setaffinity(0, sizeof(set), &set);
}

/// Times one run of the bare blit, after the frame that finds the rows' pixels no longer at hand.
std::vector<double> timeRun(BareRows& rows)
{
    rows.scrollOn();
    std::vector<double> frames;
    for (int frame = 0; frame < bareFramesPerFling; ++frame)
        frames.push_back(millisecondsOf([&] { rows.scrollOn(); }));
    return frames;
}

/// The blitting process: shows the rows of the file, then times a run on each processor whose number comes in, and
/// answers each with a line of the frames' times.
int blitRows(int argc, char** argv, const QString& picturesFile)
{
    const QApplication application(argc, argv);
    QFile file(picturesFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The pictures of the rows cannot be read");
    std::vector<QImage> pictures;
    QDataStream in(&file);
    for (QImage picture; !in.atEnd(); pictures.push_back(picture))
        in >> picture;
    BareRows rows(std::move(pictures));
    rows.resize(windowSize);
    rows.show();
    test::waitInRealTime([&] { return rows.windowHandle()->isExposed(); });
    std::cout << "ready" << std::endl;
    for (int processor = 0; std::cin >> processor;) {
        runOn(processor);
        for (const double frame : timeRun(rows))
            std::cout << frame << ' ';
        std::cout << std::endl;
    }
    return 0;
}

/// Starts the blitting process with pictures of the rows that are built so far.
class BareBlit {
public:
    explicit BareBlit(test::AppDriver& driver)
    {
        if (!pictures_.open())
            qFatal("No file for the pictures of the rows");
        {
            QDataStream out(&pictures_);
            for (const SingleMailItem* row : driver.findAll<SingleMailItem>()) {
                const auto picture = BitmapData::create(row->width(), row->height(), false);
                picture->draw(*row);
                out << picture->image();
            }
        }
        pictures_.close();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {bareRowsOption, pictures_.fileName()});
        if (readLine() != "ready")
            qFatal("The bare blit did not start");
    }
    ~BareBlit()
    {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }
    BareBlit(const BareBlit&) = delete;
    BareBlit& operator=(const BareBlit&) = delete;

    /// Times one run in that process.
    std::vector<double> timeFrames()
    {
        process_.write(QByteArray::number(sched_getcpu()) + '\n');
        std::vector<double> frames;
        for (const QString& frame : readLine().split(u' ', Qt::SkipEmptyParts))
            frames.push_back(frame.toDouble());
        if (frames.size() != std::size_t(bareFramesPerFling))
            qFatal("The bare blit did not answer");
        return frames;
    }

private:
    QString readLine()
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(60'000))
                qFatal("The bare blit has stopped");
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QTemporaryFile pictures_;
    QProcess process_;
};

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1] == std::string_view(bareRowsOption))
        return blitRows(argc, argv, QString::fromLocal8Bit(argv[2]));

    Office office(argc, argv);
    office.inServer([](server::StandInServer& server) { server.fillInbox(server::sample::demoPosition, letterCount); });
    test::AppDriver& driver = office.signIn(windowSize);
    driver.openFolder("kartabl");
    // The reference is taken between the flings, so that both meet the machine in the same state. The first frame of
    // each run finds the rows' pixels no longer at hand, and is left out, as the application's frames have no such
    // allowance.
    BareBlit bareBlit(driver);
    std::vector<double> bareFrames;
    const auto timeBareFrames = [&] { std::ranges::copy(bareBlit.timeFrames(), std::back_inserter(bareFrames)); };

    // Only frames in which the rows move are counted. What the server does, in this same thread, lies between frames.
    std::vector<double> frames, ticks, paints;
    const SingleMailItem& firstRow = driver.row(0);
    const auto timeFrame = [&] {
        const QPointF before = firstRow.localToGlobal();
        const double tickMs = millisecondsOf([&] { Clock::advanceMs(1000.0 / Clock::ticksPerSecond); });
        const double paintMs =
            millisecondsOf([&] { QApplication::sendPostedEvents(&driver.window(), QEvent::UpdateRequest); });
        if (std::abs(firstRow.localToGlobal().y() - before.y()) >= 1) {
            frames.push_back(tickMs + paintMs);
            ticks.push_back(tickMs);
            paints.push_back(paintMs);
        }
        test::settle();
    };
    driver.ticksAfterAction = 0;
    for (int fling = 0; driver.findAll<SingleMailItem>().size() < letterCount; ++fling) {
        if (fling == letterCount)
            qFatal("The list does not reach its end");
        driver.drag({500, 1200}, {500, 300}, 6);
        for (int frame = 0; frame < framesPerFling; ++frame)
            timeFrame();
        timeBareFrames();
    }
    const double referenceMs = percentile(bareFrames, 0.5);

    report("fling_frame_ms", percentile(frames, 0.5));
    report("fling_bare_blit_ms", referenceMs);
    report("fling_ratio", percentile(frames, 0.5) / referenceMs);
    report("fling_tick_ms", percentile(ticks, 0.5));
    report("fling_paint_ms", percentile(paints, 0.5));
    report("fling_p99_ms", percentile(frames, 0.99));
    report("fling_peak_mb", peakMemoryMb());
}
