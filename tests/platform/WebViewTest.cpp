/*
 * Checks a view that shows both PDF files and web pages, by the colours at points on the stage and
 * by the libraries the process has loaded. The fixture attaches the view at y 200 to 1200 and
 * counts its completion and error events; showFile() writes a file to the home folder and loads it
 * from there. PDFs have to work without the web engine, which only a web page may bring in.
 */
#include "platform/views/WebView.h"

#include "platform/artwork/Theme.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"
#include "support/LocalWeb.h"
#include "support/Samples.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

class WebViewTest : public StageTest {
protected:
    WebViewTest()
    {
        view->setViewport({0, 200, 1024, 1000});
        view->setAttached(true);
        view->on(Event::COMPLETE, view.get(), [this] { ++completions; });
        view->on(WebView::LOAD_ERROR, view.get(), [this] { ++errors; });
    }

    void showFile(const QString& name, const QByteArray& content)
    {
        ASSERT_TRUE(Files::write(Files::inHome(name), content));
        view->loadURL(QUrl::fromLocalFile(Files::inHome(name)).toString());
    }

    static bool isLoaded(const char* library)
    {
        // Linux lists the files mapped into the process here, so a library counts as loaded once
        // its name appears.
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    }
    static bool engineIsLoaded() { return isLoaded("WebEngine"); }

    const QPointF middle{512, 700};
    std::shared_ptr<WebView> view = make<WebView>();
    int completions = 0;
    int errors = 0;
};

// Sound, video and PDF files come from libraries that start-up would otherwise wait for.
TEST_F(WebViewTest, TheFirstPdfLoadsTheMediaLibraries)
{
    // This can hold only while nothing earlier in the same process has loaded these libraries.
    for (const char* library : {"libQt6Pdf", "libQt6Multimedia", "orvanta_players"})
        EXPECT_FALSE(isLoaded(library)) << library;
    showFile("first.pdf", samplePdf({Qt::red}));
    EXPECT_EQ(view->pageCount(), 1);
    EXPECT_EQ(colorAt(middle), QColor(Qt::red));
    for (const char* library : {"libQt6Pdf", "libQt6Multimedia", "orvanta_players"})
        EXPECT_TRUE(isLoaded(library)) << library;
}

TEST_F(WebViewTest, PdfScrollsByWheelAndDragAndKeepsItsPlace)
{
    showFile("نامه ۱", samplePdf({Qt::red, Qt::green, Qt::blue}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->pageCount(), 3);
    EXPECT_EQ(colorAt({40, 700}), QColor(Qt::red));
    EXPECT_EQ(colorAt({984, 700}), QColor(Qt::red));
    EXPECT_EQ(colorAt({1008, 700}), Theme::color("ground"));

    wheel(middle, -8);
    EXPECT_EQ(colorAt(middle), QColor(Qt::green));
    const double read = view->scrollPosition();
    view->setAttached(false);
    EXPECT_EQ(colorAt(middle), Theme::color("ground"));
    view->setAttached(true);
    EXPECT_EQ(view->scrollPosition(), read);

    // The first drag moves the page with the finger, 1000 - 700 = 300 pixels. The second adds
    // another 300, so passing read + 800 takes some 200 pixels of gliding after release.
    drag({512, 1000}, {512, 700}, 12, 10);
    EXPECT_NEAR(view->scrollPosition(), read + 300, 4);
    drag({512, 1000}, {512, 700});
    EXPECT_GT(view->scrollPosition(), read + 800) << "a fling glides on";
    int touchesBehind = 0;
    stage().on(MouseEvent::MOUSE_DOWN, view.get(), [&] { ++touchesBehind; });
    pinch(middle, 100, 200);
    EXPECT_EQ(touchesBehind, 0);
    wheel(middle, -30);
    EXPECT_EQ(colorAt({512, 1160}), QColor(Qt::blue)) << "the last page stays in view";

    showFile("next.pdf", samplePdf({Qt::yellow, Qt::cyan}));
    EXPECT_EQ(colorAt(middle), QColor(Qt::yellow));
    EXPECT_FALSE(engineIsLoaded());
}

TEST_F(WebViewTest, DamagedPdfIsReportedAndNeverRunsAsAPage)
{
    const QByteArray whole = samplePdf({Qt::red});
    for (const QByteArray& damaged : {whole.left(300), QByteArray("<html><script></script>"), QByteArray()}) {
        // An intact file goes in first, so zero pages and a bare ground prove that the damaged one
        // cleared it. Only the damaged loads may count as errors, which gives 3.
        showFile("whole.pdf", whole);
        showFile("damaged.pdf", damaged);
        wheel(middle, -1);
        EXPECT_EQ(view->pageCount(), 0);
        EXPECT_EQ(colorAt({100, 400}), Theme::color("ground"));
    }
    EXPECT_EQ(errors, 3);
    EXPECT_FALSE(engineIsLoaded());
}

TEST_F(WebViewTest, WebPageLoadsTheEngineAndGivesWayToAPdf)
{
    LocalWeb web;
    web.serve("/page", "<body><script>document.body.style.background = 'lime'</script>", 200, "text/html");
    view->loadURL(web.url("/page"));
    // The page turns green only if its script runs. CSS lime and Qt::green are the same colour.
    waitInRealTime([&] { return completions == 1 && colorAt(middle) == Qt::green; });
    EXPECT_TRUE(engineIsLoaded());
    // This point lies above the viewport's top edge at 200, where the page must not paint.
    EXPECT_EQ(colorAt({512, 100}), Theme::color("ground"));

    int keys = 0;
    Application::events().on(KeyboardEvent::KEY_DOWN, view.get(), [&] { ++keys; });
    tap(middle);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(keys, 1) << "the page does not keep the back key";

    showFile("letter.pdf", samplePdf({Qt::red}));
    EXPECT_EQ(colorAt(middle), QColor(Qt::red));
    // A page loaded after a PDF has to come to the front again; it is painted in its own time,
    // hence the wait.
    view->loadString("<body style='background: blue'>");
    waitInRealTime([&] { return colorAt(middle) == Qt::blue; });
}

} // namespace

} // namespace orvanta::test
