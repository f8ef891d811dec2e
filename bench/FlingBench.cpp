// Flinging through an in-tray of 10,000 letters in the whole application: over its first 1,000 letters beside a bare
// blit of the same rows over the same area of the window, then on to its end, for the memory that scrolling leaves and
// for how the cost of a drag grows with the rows that have gone by. A frame is a tick and its paint, or a step of the
// drag and its paint.
//
// The bare blit runs in a process of its own, which this one starts again with the pictures of the rows and which runs
// each time on the processor that this one has just used, over the part of the window that the application painted
// last: its window and its copies of the pictures are no part of the application's memory. So does the stand-in
// server, whose 10,000 letters would be.

#include "Measure.h"
#include "Office.h"

#include <QApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QProcess>
#include <QTemporaryFile>
#include <QWindow>

#include <sched.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr int comparedLetters = 1000;
constexpr int letterCount = 10'000;
constexpr QSize windowSize{1024, 1366};
constexpr int framesPerFling = 24;
constexpr int bareFramesPerFling = 8;
constexpr int dragSteps = 6;
/// The flings at each end of the list whose drags are set against each other.
constexpr std::size_t flingsCompared = 20;

/// Copies pictures of rows into a window of its own, and does nothing else.
class BareRows : public QWidget {
public:
    explicit BareRows(std::vector<QImage> rows) : rows_(std::move(rows)) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void setArea(const QRect& area) { area_ = area; }
    void scrollOn()
    {
        offset_ = (offset_ + 37) % rows_.front().height();
        update(area_);
        QApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect area = event->rect();
        for (int index = 0, y = -offset_; y < area.bottom() + 1; ++index) {
            const QImage& row = rows_[std::size_t(index) % rows_.size()];
            if (y + row.height() > area.top())
                painter.drawImage(0, y, row);
            y += row.height();
        }
    }

private:
    std::vector<QImage> rows_;
    QRect area_;
    int offset_ = 0;
};

constexpr auto bareRowsOption = "--bare-rows";
constexpr auto serveOption = "--serve";

/// The serving process: the stand-in server with an in-tray of that many letters, until it is ended.
int serve(int argc, char** argv, int letters)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    server::StandInServer office;
    if (!office.start())
        qFatal("%s", qPrintable(office.error()));
    office.fillInbox(server::sample::demoPosition, letters);
    std::cout << qPrintable(office.address()) << std::endl;
    return QGuiApplication::exec();
}

/// Starts the serving process, and ends it when it goes.
class ServerProcess {
public:
    explicit ServerProcess(int letters)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {serveOption, QString::number(letters)});
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(120'000))
                qFatal("The server did not start");
        }
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~ServerProcess()
    {
        process_.kill();
        process_.waitForFinished();
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const QString& address() const { return address_; }

private:
    QProcess process_;
    QString address_;
};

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

/// The blitting process: shows the rows of the file, then times a run on each processor whose number comes in, over
/// the area that comes with it, and answers each with a line of the frames' times.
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
    for (int processor = 0, x = 0, y = 0, width = 0, height = 0; std::cin >> processor >> x >> y >> width >> height;) {
        runOn(processor);
        rows.setArea({x, y, width, height});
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

    /// Times one run in that process, over that area of the window.
    std::vector<double> timeFrames(const QRect& area)
    {
        process_.write(QString("%1 %2 %3 %4 %5\n")
                           .arg(sched_getcpu())
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height())
                           .toUtf8());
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

/// The last letter that has a row on show.
int lastRowShown(test::AppDriver& driver)
{
    int last = -1;
    for (const SingleMailItem* row : driver.findAll<SingleMailItem>())
        last = std::max(last, row->I);
    return last;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1] == std::string_view(bareRowsOption))
        return blitRows(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && argv[1] == std::string_view(serveOption))
        return serve(argc, argv, std::atoi(argv[2]));

    std::optional<ServerProcess> server;
    Office office(argc, argv, [&] { return server.emplace(letterCount).address(); });
    test::AppDriver& driver = office.signIn(windowSize);
    driver.openFolder("kartabl");
    // The reference is taken between the flings, so that both meet the machine in the same state. The first frame of
    // each run finds the rows' pixels no longer at hand, and is left out, as the application's frames have no such
    // allowance.
    BareBlit bareBlit(driver);
    std::vector<double> bareFrames;
    QRect painted;
    const Object observer;
    driver.window().setPaintObserver({&observer, [&](const QRect& area) { painted = area; }});

    // Only frames in which the rows move are counted. The time that a frame waits for the server is left out.
    std::vector<double> frames, ticks, paints, dragFrames;
    const auto rowsMove = [&](const std::function<void()>& step) {
        const int watched = lastRowShown(driver);
        const QPointF before = driver.row(watched).localToGlobal();
        const double idleBefore = test::idleIoWaitMs();
        const double stepMs = millisecondsOf(step) - (test::idleIoWaitMs() - idleBefore);
        const double paintMs =
            millisecondsOf([&] { QApplication::sendPostedEvents(&driver.window(), QEvent::UpdateRequest); });
        const bool moved = std::abs(driver.row(watched).localToGlobal().y() - before.y()) >= 1;
        return std::tuple(moved, stepMs, paintMs);
    };
    const auto timeFrame = [&] {
        const auto [moved, tickMs, paintMs] = rowsMove([] { Clock::advanceMs(1000.0 / Clock::ticksPerSecond); });
        if (moved) {
            frames.push_back(tickMs + paintMs);
            ticks.push_back(tickMs);
            paints.push_back(paintMs);
        }
        test::settle();
    };
    // A drag step is a tick with a move of the finger, or the press or the release, with its paint.
    const auto drag = [&](QPointF from, QPointF to) {
        std::vector<double> steps;
        const auto timeStep = [&](const std::function<void()>& step) {
            const auto [moved, stepMs, paintMs] = rowsMove(step);
            steps.push_back(stepMs + paintMs);
            if (moved)
                dragFrames.push_back(stepMs + paintMs);
        };
        timeStep([&] { driver.press(from); });
        for (int step = 1; step <= dragSteps; ++step) {
            timeStep([&] {
                test::tick();
                driver.moveTo(from + (to - from) * step / dragSteps);
            });
        }
        timeStep([&] { driver.release(to); });
        return std::accumulate(steps.begin(), steps.end(), 0.0) / double(steps.size());
    };

    driver.ticksAfterAction = 0;
    std::vector<double> drags;
    bool comparing = true;
    for (int fling = 0; lastRowShown(driver) < letterCount - 1; ++fling) {
        if (fling == letterCount)
            qFatal("The list does not reach its end");
        drags.push_back(drag({500, 1200}, {500, 300}));
        for (int frame = 0; frame < framesPerFling; ++frame)
            timeFrame();
        if (comparing && lastRowShown(driver) >= comparedLetters) {
            comparing = false;
            const double referenceMs = percentile(bareFrames, 0.5);
            report("fling_frame_ms", percentile(frames, 0.5));
            report("fling_bare_blit_ms", referenceMs);
            report("fling_ratio", percentile(frames, 0.5) / referenceMs);
            report("fling_tick_ms", percentile(ticks, 0.5));
            report("fling_paint_ms", percentile(paints, 0.5));
            std::vector<double> allFrames = frames;
            allFrames.insert(allFrames.end(), dragFrames.begin(), dragFrames.end());
            report("fling_p99_ms", percentile(allFrames, 0.99));
            report("fling_peak_mb", peakMemoryMb());
        } else if (comparing) {
            std::ranges::copy(bareBlit.timeFrames(painted), std::back_inserter(bareFrames));
        }
    }
    driver.window().setPaintObserver({});
    if (drags.size() < 2 * flingsCompared)
        qFatal("Too few flings to set their drags against each other");
    const std::vector<double> firstDrags(drags.begin(), drags.begin() + flingsCompared);
    const std::vector<double> lastDrags(drags.end() - flingsCompared, drags.end());
    report("drag_first_ms", percentile(firstDrags, 0.5));
    report("drag_last_ms", percentile(lastDrags, 0.5));
    report("drag_growth_ratio", percentile(lastDrags, 0.5) / percentile(firstDrags, 0.5));
    report("scroll_10000_peak_mb", peakMemoryMb());
}
