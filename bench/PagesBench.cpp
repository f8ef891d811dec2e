// The longest single frame, tick and paint, while any page or pop-up opens: each is opened in turn from where a person
// would open it, a few rounds over; the figure is the slowest of their medians. Those of each go to the error stream.
// Where a tap presses is found before its frames are timed: looking through the stage, or painting it for its texts,
// is the driver's work and no part of any frame.

#include "Measure.h"
#include "Office.h"
#include "content/AppEvent.h"
#include "controls/diagrams/calender/CalenderBox.h"
#include "main/OrvantaMain.h"
#include "media/drawPad/DrawPad.h"
#include "orvanta/fax/FaxPage.h"
#include "orvanta/menus/NewMailMenu.h"
#include "orvanta/pages/attaches/AttachItem.h"
#include "orvanta/pages/erja/erjaFullPageElements/ErjaDynamicItem.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "orvanta/pages/remind/RemindGenerator.h"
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
/// The entries of the more-actions menu that open a page or a pop-up of their own, and the names they are shown by.
const std::array<std::pair<QString, QString>, 5> actions{{{"reply", "پاسخ"},
                                                          {"reply to all", "پاسخ به همه"},
                                                          {"fast referral", "ارجاع سریع"},
                                                          {"fast signature", "امضاء سریع"},
                                                          {"fast archive", "بایگانی سریع"}}};

class Pages {
public:
    explicit Pages(test::AppDriver& driver) : driver_(driver) {}

    /// Times the action and the frames after it; one that cannot be done is named and left out.
    void measure(const QString& name, const std::function<void()>& action)
    {
        measure(
            name, [] { return QPointF(); }, [&](QPointF) { action(); });
    }
    /// A tap at the place that `where` finds.
    void tapAt(const QString& name, const std::function<QPointF()>& where)
    {
        measure(name, where, [&](QPointF place) { driver_.tap(place); });
    }
    void tap(const QString& name, const std::function<const DisplayObject&()>& object)
    {
        tapAt(name, [&] { return test::Driver::placeToTap(object()); });
    }
    void tap(const QString& name, const QString& path)
    {
        tap(name, [&]() -> const DisplayObject& { return test::Driver::find(path); });
    }
    void choose(const QString& name, QAnyStringView words)
    {
        tapAt(name, [&] { return driver_.areaOf(words).center(); });
    }

    void open(const QString& id, int level = -1)
    {
        measure(id, [&] { runTurn([&] { test::AppDriver::app().dispatch(AppEventContent(LinkData(id, level))); }); });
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

    /// Times the action at the place found first, outside its frames.
    void measure(const QString& name, const std::function<QPointF()>& where, const std::function<void(QPointF)>& action)
    {
        auto found = std::ranges::find(frames_, name, &Frames::first);
        if (found == frames_.end())
            found = frames_.insert(found, {name, {}});
        try {
            const QPointF place = where();
            found->second.push_back(slowestFrameAfter([&] { action(place); }));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s was not opened: %s\n", qPrintable(name), error.what());
            ++missed_;
        }
    }

    test::AppDriver& driver_;
    std::vector<Frames> frames_;
    int missed_ = 0;
};

void settle()
{
    test::tick(60);
}

/// For a pop-up that the back key leaves open.
void closeByItsButton(test::AppDriver& driver)
{
    driver.choose(test::AppDriver::text("back"));
    settle();
}

/// What the opened letter's more-actions menu offers, each from a menu opened anew. Nothing is confirmed.
void letterActions(test::AppDriver& driver, Pages& pages)
{
    const auto fromMenu = [&](const QString& name, const QString& entry) {
        driver.tap("top_menu_content_css/more_mc");
        settle();
        pages.measure(name, [&] { driver.chooseFromList(entry); });
    };
    for (const auto& [name, entry] : actions) {
        fromMenu(name, entry);
        pages.back();
    }
    // These have no way back but their own buttons.
    fromMenu("delete", "حذف");
    driver.choose(test::AppDriver::text("no"));
    settle();
    fromMenu("fax", "ارسال از طریق فکس");
    driver.tap(driver.find<FaxPage>().part("cansel_mc"));
    settle();
    fromMenu("archive", "بایگانی");
    pages.choose("archive folders", test::AppDriver::text("archive_shakhsi"));
    pages.back();
    fromMenu("reminder", "یادآوری");
    pages.tap("reminder receivers", "add_more_mc");
    pages.back();
    pages.tap("reminder date", [&]() -> const DisplayObject& { return driver.find<RemindGenerator>().part("add_mc"); });
    // The picker, and then the form.
    closeByItsButton(driver);
    closeByItsButton(driver);
}

/// The full-screen viewer, from the letter's attached PDF and picture.
void viewers(test::AppDriver& driver, Pages& pages)
{
    driver.tap("buttons_mc/attaches_mc");
    settle();
    for (const auto& [name, row] : {std::pair("pdf viewer", 0), std::pair("picture viewer", 1)}) {
        pages.tap(name, [&]() -> const DisplayObject& { return *driver.findAll<AttachItem>().at(std::size_t(row)); });
        pages.back();
    }
    // Back to the content, where the tour left the letter.
    driver.tap("buttons_mc/view_mc");
    settle();
}

/// The pickers of the referral page's first group, and its handwriting pad. A day picked opens the clock.
void referralPickers(test::AppDriver& driver, Pages& pages)
{
    // The page's first group; one left unsent from an earlier visit may stand below it.
    const auto group = [&] { return driver.findAll<ErjaDynamicItem>().at(0); };
    const auto option = [&](const QString& line) { return "more_mc/more_menu_mc/container_mc/" + line; };
    pages.tap("referral receivers", [&]() -> const DisplayObject& { return group()->part("receivers_mc"); });
    pages.back();
    for (const auto& [name, line] :
         {std::pair("urgency list", "sendType_mc"), std::pair("referral type list", "refferType_mc"),
          std::pair("copy type list", "copy_type_mc")}) {
        pages.tap(name, [&]() -> const DisplayObject& { return group()->part(option(line)); });
        pages.back();
    }
    pages.tap("date picker", [&]() -> const DisplayObject& { return group()->part(option("date_mc")); });
    pages.tap("clock picker", [&]() -> const DisplayObject& { return driver.find<CalenderBox>(); });
    closeByItsButton(driver);
    pages.tap("handwriting pad", [&]() -> const DisplayObject& { return group()->part("drawing_mc"); });
    pages.back();
}

/// The pickers that the new letter's header offers.
void letterPickers(test::AppDriver& driver, Pages& pages)
{
    pages.tap("letter receivers", "girande_mc/addGirande_mc");
    pages.back();
    pages.tap("subjects", "mozu_mc/drop_mc");
    pages.back();
    pages.tap("sender", [&]() -> const DisplayObject& { return *driver.find<NewMailField>("sender_txt").contentMC; });
    pages.back();
    driver.tap("sender_txt/addSendOption_mc");
    settle();
    for (const auto& [name, button] :
         {std::pair("signature", "emza_mc"), std::pair("secretariat", "dabirkhane_mc"),
          std::pair("letter folder", "parvande_mc"), std::pair("confidentiality", "secret_mc"),
          std::pair("letter attachments", "attachlist_mc"), std::pair("letter notes", "yaddasht_mc")}) {
        pages.tap(name, button);
        pages.back();
    }
}

/// Each kind of new letter, begun as a person begins it from the desk; of the drawn one, its pad in full screen and
/// its choice of template. The typed kind comes last, since the next new letter is of the kind begun last.
void letterKinds(test::AppDriver& driver, Pages& pages)
{
    const auto begin = [&](const QString& name, const QString& kind) {
        driver.openPage("mizKar", 1);
        pages.tap("letter kinds", "newMail_mc");
        pages.tap(name, "type_selector_mc/" + kind);
    };
    begin("drawn letter", "pen_mc");
    pages.tap("letter handwriting pad", [&]() -> const DisplayObject& { return driver.find<DrawPad>(); });
    pages.back();
    driver.tap(driver.find<NewMailMenu>().part("more_mc"));
    settle();
    pages.tap("template question", "doodle_them_mc");
    pages.choose("letter template", test::AppDriver::text("yes"));
    // A drawn letter cannot be left without a template.
    driver.choose(u"سربرگ رسمی");
    settle();
    pages.back();
    begin("picture letter", "file_mc");
    pages.back();
    begin("typed letter", "text_mc");
    pages.back();
}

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
        pages.choose(archive, QString(archive));
    }
    for (const char* id : {"about_page", "news_page_id", "jostejoo", "listAnjamKaar", "erja_full_screen_page"}) {
        pages.open(id);
        pages.back();
    }
    for (const char* folder : {"pishnevis", "ersalshodeHa", "kartabl"})
        pages.open(folder, 2);
    pages.tap("letter", [&]() -> const DisplayObject& { return driver.row(0); });
    for (const char* tab : tabs)
        pages.tap(tab, QString("buttons_mc/") + tab);
    pages.tap("more", "top_menu_content_css/more_mc");
    pages.back();
    letterActions(driver, pages);
    viewers(driver, pages);
    pages.tap("referral", "top_menu_content_css/erja_mc");
    referralPickers(driver, pages);
    pages.back();
    pages.open("newMail");
    letterPickers(driver, pages);
    pages.back();
    letterKinds(driver, pages);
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
