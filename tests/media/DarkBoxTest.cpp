/*
 * Drives the DarkBox media viewer on a test stage: items are served by a local web server, shown,
 * then swiped, zoomed or closed, and the outcome is read from pixels, bounds, named children and
 * the server's request list. The fixture's constructor calls DarkBox::setUp, and show() opens
 * items and ticks 30 times so that they can load before a check. The callbacks passed to those two
 * calls count into saves and closings. The Android test does without the fixture, because it sets
 * its own device profile before it creates a Driver.
 */
#include "media/darkBox/DarkBox.h"

#include "media/darkBox/PicturePanes.h"
#include "platform/artwork/Theme.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/views/WebView.h"
#include "support/LocalWeb.h"
#include "support/Samples.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

class DarkBoxTest : public StageTest {
protected:
    // The member initialisers below have run by now, so viewer exists when layOut() hands out its
    // pointer.
    DarkBoxTest() { layOut(); }

    void layOut(bool rightToLeft = true)
    {
        DarkBox::setUp(stage().visibleArea(), "بدون اتصال", "موردی نیست", {viewer.get(), [this] { ++saves; }}, false,
                       rightToLeft);
    }

    std::shared_ptr<ImageFile> item(const QString& title, int type, const QByteArray& content)
    {
        // Each item gets a path of its own (/file1, /file2 and so on), so contents never replace
        // one another and requests can be counted.
        const QString path = "/file" + QString::number(++files);
        web.serve(path, content);
        return make<ImageFile>(web.url(path), title, type);
    }

    void show(const ImageFiles& items, unsigned index = 0)
    {
        DarkBox::show(items, index, {viewer.get(), [this] { ++closings; }});
        tick(30);
    }

    // Centred on the middle: flick(400) runs from 200 left of it to 200 right of it, and a
    // negative distance runs leftwards.
    void flick(double distance) { drag(middle - QPointF(distance / 2, 0), middle + QPointF(distance / 2, 0), 10); }

    LocalWeb web;
    const std::shared_ptr<DarkBox> viewer = share(stage().add<DarkBox>());
    const QRectF area = stage().visibleArea().adjusted(0, Theme::measure("topBar"), 0, 0);
    const QPointF middle = area.center();
    int files = 0;
    int saves = 0;
    int closings = 0;
};

TEST_F(DarkBoxTest, PdfScreensScrollGiveWayAndCloseOnEscape)
{
    int pageBacks = 0;
    // Stands for a page that steps back on a key. The count shows whether a key got past the
    // viewer: 0 after the Escape that closes it, 1 after the next Escape.
    Application::events().on(KeyboardEvent::KEY_DOWN, viewer.get(), [&] { ++pageBacks; });
    show({item("گزارش سه‌ماهه.pdf", ImageFile::TYPE_PDF, samplePdf({Qt::white, Qt::green, Qt::blue}))});
    EXPECT_FALSE(has("next_mc") || has("prev_mc") || has("wait_mc"));
    savePicture("viewer-pdf");
    wheel(middle, -40);
    EXPECT_EQ(colorAt(middle), QColor(Qt::blue));
    const double read = WebView::shown().at(0)->scrollPosition();

    // The red art must win over the PDF's web view while it is up, and the reading position must
    // be the same once it is gone.
    Clip& popUp = showArt("<rect x='-far' y='-far' w='2*far' h='2*far' fill='#FF0000'/>");
    tick();
    EXPECT_EQ(colorAt(middle), QColor(Qt::red));
    popUp.removeFromParent();
    tick();
    EXPECT_EQ(WebView::shown().at(0)->scrollPosition(), read);
    tap("download_mc");
    EXPECT_EQ(saves, 1);

    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(viewer->visible());
    EXPECT_TRUE(WebView::shown().empty());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(pageBacks, 0);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(pageBacks, 1);

    // Page Up, which also steps back a page, closes the viewer first.
    show({item("گزارش سه‌ماهه.pdf", ImageFile::TYPE_PDF, samplePdf({Qt::white}))});
    pressKey(Qt::Key_PageUp);
    EXPECT_FALSE(viewer->visible());
    EXPECT_EQ(pageBacks, 1);
}

TEST_F(DarkBoxTest, PictureScreensFitZoomAndFollowArrowsAndSwipes)
{
    const ImageFiles items{
        item("یک", ImageFile::TYPE_FLAT, samplePicture({80, 20}, {Qt::red})),
        item("تصویر پیوست نامه", ImageFile::TYPE_FLAT, samplePicture({80, 60}, {Qt::darkCyan, Qt::gray})),
        item("قرارداد.docx", ImageFile::TYPE_BINARY, "bytes")};
    // A second set-up before anything is shown. If it hooked up the swipe twice, the single flick
    // from index 2 below would land on 0 instead of 1.
    layOut();
    // Index 9 is past the three items, so the viewer opens the last one, index 2, which has a way
    // back but none forward.
    show(items, 9);
    EXPECT_TRUE(has("hint_txt") && has("prev_mc") && !has("next_mc"));
    savePicture("viewer-file");
    const QColor ground = Theme::color("ground");
    EXPECT_EQ(colorAt(area.topLeft() + QPointF(10, 10)), ground) << "one ground for every kind";
    // Right to left, a rightward swipe asks for the following item. There is none after index 2,
    // so it stays; the leftward one then steps back to 1.
    flick(400);
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 2U);
    flick(-400);
    EXPECT_EQ(DarkBox::currentMedia(), items[1]) << "one step, however often it was laid out";
    EXPECT_TRUE(shows("تصویر پیوست نامه"));
    savePicture("viewer-picture");

    tap("prev_mc");
    // Measures the picture inside the FlatImage, not the image's own frame, and looks it up afresh
    // on each call because zooming changes it.
    const auto picture = [] { return static_cast<Clip*>(find<FlatImage>().childAt(0))->stageBounds(); };
    EXPECT_NEAR(picture().width(), area.width(), 0.01);
    EXPECT_NEAR(picture().center().y(), middle.y(), 0.01);
    wheel(middle, 20);
    // Twenty wheel steps end at exactly three times the fitted width, the upper limit of the zoom.
    EXPECT_NEAR(picture().width(), 3 * area.width(), 0.01);
    // Fingers closing from 600 to 60 ask for a tenth of the size, 0.3 of the area's width, but the
    // picture stops at the fitted width.
    pinch(middle, 600, 60);
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 0U) << "a pinch is no swipe";
    EXPECT_NEAR(picture().left(), area.left(), 1);
    EXPECT_NEAR(picture().width(), area.width(), 0.01);

    // Left to right, the same gestures raise the index: prev_mc goes from 0 to 1 and the leftward
    // flick from 1 to 2.
    layOut(false);
    show(items);
    tap("prev_mc");
    flick(-400);
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 2U);
    // Three items, three requests: stepping back and showing the list again fetch nothing twice.
    EXPECT_EQ(web.requests.size(), 3);
}

TEST_F(DarkBoxTest, PanoramaAndSphereScreensAreDraggedNotSwiped)
{
    const QList<QColor> stripes{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    show({item("نمای گسترده", ImageFile::TYPE_PANORAMA, samplePicture({800, 100}, stripes)),
          item("نمای کروی", ImageFile::TYPE_SPHERE, samplePicture({400, 200}, stripes))});
    // The panorama already stands at its left edge, so it cannot follow a rightward drag, and the
    // drag must not turn into a swipe to the sphere either.
    flick(400);
    EXPECT_NEAR(find<PanoramaImage>().stageBounds().left(), area.left(), 0.01);
    // Only the horizontal 400 counts; the 200 upwards must change neither top nor height.
    drag(middle, middle - QPointF(400, 200));
    const QRectF dragged = find<PanoramaImage>().stageBounds();
    EXPECT_NEAR(dragged.left(), area.left() - 400, 4);
    EXPECT_NEAR(dragged.top(), area.top(), 0.01);
    EXPECT_NEAR(dragged.height(), area.height(), 0.01);

    tap("next_mc");
    savePicture("viewer-sphere");
    for (const QPointF corner : {area.topLeft() + QPointF(2, 2), area.bottomRight() - QPointF(2, 2)})
        EXPECT_TRUE(stripes.contains(colorAt(corner))) << "the sphere reaches the corners";
    // The stripes run red, green, blue, yellow, so the picture's middle is the border of green and
    // blue. A mirrored sphere would swap these two.
    EXPECT_EQ(colorAt(middle - QPointF(100, 0)), QColor(Qt::green)) << "it reads the right way round";
    EXPECT_EQ(colorAt(middle + QPointF(100, 0)), QColor(Qt::blue));
    // The leftward drag turns the sphere, bringing blue to where green was, while the index stays
    // 1.
    flick(-400);
    EXPECT_EQ(colorAt(middle - QPointF(100, 0)), QColor(Qt::blue));
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 1U);
}

TEST_F(DarkBoxTest, FailureScreensLeaveAWayOut)
{
    show({});
    EXPECT_TRUE(shows("موردی نیست"));
    EXPECT_FALSE(DarkBox::currentMedia() || has("next_mc") || has("prev_mc"));

    show({item("خراب.pdf", ImageFile::TYPE_PDF, "%PDF-1.4 cut")});
    savePicture("viewer-damaged");
    EXPECT_EQ(colorAt(area.topLeft() + QPointF(10, 10)), Theme::color("ground"));
    tap("close_mc");
    EXPECT_FALSE(viewer->visible());

    show({item("خراب", ImageFile::TYPE_FLAT, "no picture")});
    drag(middle, middle, 1, 6);
    EXPECT_TRUE(viewer->visible()) << "a long press is no tap";
    tap(middle);
    EXPECT_FALSE(viewer->visible());

    show({make<ImageFile>(web.url("/missing"), "نایاب", ImageFile::TYPE_FLAT)});
    EXPECT_TRUE(has("wait_mc"));
    // This key closes the viewer during the wait for the missing picture. The long wait that
    // follows would reveal a retry still running.
    pressKey(Qt::Key_HomePage);
    wait(30'000);
    EXPECT_EQ(web.requests.count("/missing"), 1) << "closing ends the retries";
}

TEST_F(DarkBoxTest, ItemKeepsOneTransferAndRemembersItsSource)
{
    const auto missing = make<ImageFile>(web.url("/missing"));
    missing->download();
    settle();
    missing->download();
    settle();
    // The two plain downloads account for both requests. After cansel no retry may follow, and
    // download(500) cancelled at once must send nothing.
    missing->cansel();
    missing->download(500);
    missing->cansel();
    wait(30'000);
    EXPECT_EQ(web.requests.count("/missing"), 2);

    web.serve("/x.png", "content");
    const auto file = make<ImageFile>(web.url("/x.png"), "", ImageFile::TYPE_FLAT);
    // The first round points target at a local copy. The second must still work, and the title
    // must still come from the web address.
    for (int time = 0; time < 2; ++time) {
        file->download();
        settle();
    }
    EXPECT_EQ(*file->targetBytes, "content");
    // With an empty title the name is the last part of the address, and a flat picture gets .jpg
    // added even after .png. A title that already has its type's ending is left alone, as checked
    // below.
    EXPECT_EQ(file->fullTitle(), "x.png.jpg");
    const QString copy = QUrl(file->target).toLocalFile();
    EXPECT_TRUE(QFile::exists(copy));
    file->deleteFile();
    EXPECT_FALSE(QFile::exists(copy));

    EXPECT_EQ(ImageFile("", "a.jpg", ImageFile::TYPE_FLAT).fullTitle(), "a.jpg");
    EXPECT_EQ(ImageFile("", "b.pdf", ImageFile::TYPE_PDF).fullTitle(), "b.pdf");
}

TEST(DarkBoxOnAndroid, HandsAPdfToTheSystemAndCloses)
{
    // Set before the Driver exists, so that everything it creates sees an Android device.
    Device::setProfile({"linux android", {1080, 1920}, 400});
    const Driver driver;
    const DarkBox* viewer = Driver::stage().add<DarkBox>();
    DarkBox::setUp(Driver::stage().visibleArea());
    ASSERT_TRUE(Files::write(Files::inHome("a.pdf"), samplePdf({Qt::white})));
    DarkBox::show({make<ImageFile>(Files::inHome("a.pdf"), "a", ImageFile::TYPE_PDF)});
    tick(45);
    // Here the PDF is not shown in the viewer: its file address goes to the system, once, and the
    // viewer closes by itself.
    EXPECT_THAT(Sandbox::openedUrls(), testing::ElementsAre(QUrl::fromLocalFile(Files::inHome("a.pdf"))));
    EXPECT_FALSE(viewer->visible());
}

} // namespace

} // namespace orvanta::test
