// Flinging through an in-tray of 1,000 letters in the whole application, beside a bare blit of the same rows.

#include "Measure.h"
#include "Office.h"

#include <QApplication>
#include <QWindow>

#include <sys/resource.h>

#include <memory>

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

std::unique_ptr<BareRows> bareRowsOf(test::AppDriver& driver)
{
    std::vector<QImage> rows;
    for (const SingleMailItem* row : driver.findAll<SingleMailItem>()) {
        const auto picture = BitmapData::create(row->width(), row->height(), false);
        picture->draw(*row);
        rows.push_back(picture->image());
    }
    auto window = std::make_unique<BareRows>(std::move(rows));
    window->resize(windowSize);
    window->show();
    test::waitInRealTime([&] { return window->windowHandle()->isExposed(); });
    return window;
}

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    Office office(argc, argv);
    office.inServer([](server::StandInServer& server) { server.fillInbox(server::sample::demoPosition, letterCount); });
    test::AppDriver& driver = office.signIn(windowSize);
    driver.openFolder("kartabl");
    // The reference is taken between the flings, so that both meet the machine in the same state. The first frame of
    // each run finds the rows' pixels no longer at hand, and is left out, as the application's frames have no such
    // allowance.
    const std::unique_ptr<BareRows> bareRows = bareRowsOf(driver);
    std::vector<double> bareFrames;
    const auto timeBareFrames = [&] {
        bareRows->scrollOn();
        for (int frame = 0; frame < bareFramesPerFling; ++frame)
            bareFrames.push_back(millisecondsOf([&] { bareRows->scrollOn(); }));
    };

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
