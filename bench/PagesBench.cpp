// The longest single frame, tick and paint, while any page or pop-up opens: each is opened in turn from where a person
// would open it, a few rounds over; the figure is the slowest of their medians. Those of each go to the error stream.

#include "Measure.h"
#include "Office.h"
#include "content/AppEvent.h"
#include "main/OrvantaMain.h"
#include "platform/events/Turn.h"

#include <algorithm>
#include <array>
#include <cstdio>

using namespace orvanta;
using namespace orvanta::bench;

namespace {

/// Enough for a letter's body to be fetched and drawn by the server, which shares this thread.
constexpr int framesToPrepare = 360;
/// The first round opens everything for the first time; a busy machine slows a frame of one round now and then.
constexpr int rounds = 3;
constexpr std::array tabs{"attaches_mc", "erjaat_mc", "yaddasht_mc", "view_mc"};

class Pages {
public:
    explicit Pages(test::AppDriver& driver) : driver_(driver) {}

    /// Times the action and the frames after it; one that cannot be done is named and left out.
    void measure(const QString& name, const std::function<void()>& action)
    {
        auto found = std::ranges::find(frames_, name, &Frames::first);
        if (found == frames_.end())
            found = frames_.insert(found, {name, {}});
        try {
            found->second.push_back(slowestFrameAfter(action));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s was not opened: %s\n", qPrintable(name), error.what());
            ++missed_;
        }
    }

    void open(const QString& id, int level = -1)
    {
        measure(id, [&] { runTurn([&] { test::AppDriver::app().dispatch(AppEventContent(LinkData(id, level))); }); });
    }
    void tap(const QString& name, const QString& path)
    {
        measure(name, [&] { driver_.tap(path); });
    }
    void back()
    {
        driver_.pressKey(Qt::Key_Escape);
        test::tick(60);
    }

    /// The median over the rounds of each, and of those the longest; each goes to the error stream.
    double slowest() const
    {
        double slowest = 0;
        for (const auto& [name, samples] : frames_) {
            const double median = samples.empty() ? 0 : percentile(samples, 0.5);
            std::fprintf(stderr, "  %-28s %7.2f ms\n", qPrintable(name), median);
            slowest = std::max(slowest, median);
        }
        return slowest;
    }
    int missed() const { return missed_; }

private:
    using Frames = std::pair<QString, std::vector<double>>;

    test::AppDriver& driver_;
    std::vector<Frames> frames_;
    int missed_ = 0;
};

/// Every page and pop-up, once, from the home state back to it.
void tour(test::AppDriver& driver, Pages& pages)
{
    driver.openPage(AppEvent::home, 0);
    pages.tap("desk", "enter_mc");
    pages.tap("announcement", "container_mc");
    pages.back();
    pages.tap("drawer", "drawer_mc");
    pages.back();
    for (const char* archive : {"بایگانی(شخصی)", "بایگانی(سازمانی)"}) {
        driver.openPage("mizKar", 1);
        driver.tap("drawer_mc");
        test::tick(60);
        pages.measure(archive, [&] { driver.choose(QString(archive)); });
    }
    for (const char* id : {"about_page", "news_page_id", "jostejoo", "listAnjamKaar", "erja_full_screen_page"}) {
        pages.open(id);
        pages.back();
    }
    for (const char* folder : {"pishnevis", "ersalshodeHa", "kartabl"})
        pages.open(folder, 2);
    pages.measure("letter", [&] { driver.tap(driver.row(0)); });
    for (const char* tab : tabs)
        pages.tap(tab, QString("buttons_mc/") + tab);
    pages.tap("more", "top_menu_content_css/more_mc");
    pages.back();
    pages.tap("referral", "top_menu_content_css/erja_mc");
    pages.back();
    pages.open("newMail");
    pages.back();
}

} // namespace

int main(int argc, char** argv)
{
    Office office(argc, argv);
    test::AppDriver& driver = office.signIn();
    driver.openPage(AppEvent::home, 0);
    // The server draws a letter's files on their first visit, which is not the client's work.
    driver.openFolder("kartabl");
    driver.tap(driver.row(0));
    test::tick(framesToPrepare);
    for (const char* tab : tabs) {
        driver.tap(QString("buttons_mc/") + tab);
        test::tick(framesToPrepare);
    }

    driver.ticksAfterAction = 0;
    Pages pages(driver);
    for (int round = 0; round < rounds; ++round)
        tour(driver, pages);

    report("page_build_ms", pages.slowest());
    if (pages.missed() > 0)
        qFatal("%d pages or pop-ups could not be opened", pages.missed());
}
