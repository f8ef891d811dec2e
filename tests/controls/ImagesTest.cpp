/*
 * Shows pictures through LightImage, ImageLoader and ImageBox and checks their size, their events
 * and when they load or let go. A local web server supplies the files and records each request, so
 * a test can prove that a download was shared, delayed or not repeated. Loading is not immediate:
 * tests call settle, tick or wait before they look at the result.
 */
#include "base/CPUController.h"
#include "base/netManager/URLSaver.h"
#include "controls/PreLoaderQV.h"
#include "controls/images/ImageBox.h"
#include "controls/images/ImageLoader.h"
#include "controls/images/LightImage.h"
#include "platform/artwork/Classes.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Files.h"
#include "support/LocalWeb.h"
#include "support/Samples.h"
#include "support/Test.h"

using namespace orvanta;
using namespace orvanta::test;
using namespace testing;

namespace {

class Pictures : public StageTest {
protected:
    QString serve(const QString& path, QSize size, const QList<QColor>& stripes = {Qt::red})
    {
        web.serve(path, samplePicture(size, stripes));
        return web.url(path);
    }
    template <class T>
    T& placed(const QString& className, const QString& attributes = {})
    {
        const QString art = "<clip class='%1' %2><rect w='100' h='100' fill='black'/></clip>";
        return listenTo(dynamic_cast<T&>(*showArt(art.arg(className, attributes)).childAt(0)));
    }
    template <class T>
    T& listenTo(T& element)
    {
        for (const EventType type :
             {Event::COMPLETE, Event::UNLOAD, ImageLoader::IMAGE_LOADED, ImageLoader::IMAGE_URL_NOT_FOUNDS})
            element.on(type, &element, [this](Event& event) { events.push_back(event.type()); });
        return element;
    }
    // Reads the bitmap's own data, not the stage, so fading and scaling of the element do not
    // affect the colour.
    static QColor shownPixel(int x, int y) { return find<Bitmap>().bitmapData()->pixel(x, y); }

    LocalWeb web;
    std::vector<std::string> events;
};

} // namespace

TEST_F(Pictures, LightImageCoversFitsOrStretches)
{
    struct Case {
        const char* attributes;
        bool fit, keepRatio;
        QColor topLeft, middleLeft;
    };
    const QString url = serve("/wide.png", {200, 100}, {Qt::red, Qt::green, Qt::green, Qt::red});
    // The picture is 200 by 100 with stripes 50 wide, the box 100 by 100. Covering crops x to
    // 50..150, leaving green. Fitting shrinks it to 100 by 50, so y = 10 is empty and x = 10 is
    // red. The name photo_full fits even though fit is false. Stretching keeps the red edge at
    // full height.
    for (const Case& own : {Case{"", false, true, Qt::green, Qt::green},
                            {"", true, true, Qt::transparent, Qt::red},
                            {"name='photo_full'", false, true, Qt::transparent, Qt::red},
                            {"", false, false, Qt::red, Qt::red}}) {
        placed<LightImage>("LightImage", own.attributes).setUp(url, own.fit, 0, 0, 0, 0, own.keepRatio);
        settle();
        EXPECT_EQ(find<Bitmap>().localBounds(), QRectF(0, 0, 100, 100));
        EXPECT_EQ(shownPixel(10, 10), own.topLeft);
        EXPECT_EQ(shownPixel(10, 50), own.middleLeft);
    }
    EXPECT_EQ(web.requests.size(), 1);
}

TEST_F(Pictures, LightImageSizesItsBoxFromTheArtworkOrThePicture)
{
    struct Case {
        double width, height;
        QSizeF box;
    };
    const QString url = serve("/a.png", {600, 400});
    // A side that is not given follows from the 600 by 400 picture: width 300 gives 200, height
    // 100 gives 150, and with neither the picture's own size is used. The artwork is scaled by 2,
    // yet the box must come out at these sizes and not doubled.
    for (const Case& own :
         {Case{300, -1, {300, 200}}, {-1, 100, {150, 100}}, {-1, -1, {600, 400}}, {300, 0, {300, 200}}}) {
        auto& image = placed<LightImage>("LightImage", "scale='2'");
        image.setUp(url, false, own.width, own.height);
        settle();
        EXPECT_EQ(QSizeF(image.width(), image.height()), own.box);
        EXPECT_EQ(find<Bitmap>().stageBounds().size(), own.box);
    }
}

TEST_F(Pictures, LightImageShowsOnlyItsLatestContent)
{
    auto& image = placed<LightImage>("LightImage");
    image.setUp(serve("/first.png", {10, 10}, {Qt::blue}));
    image.setUpBytes(makeBytes(samplePicture({10, 10}, {Qt::green})));
    image.setUp("Data/icons/orvanta.png");
    // Four contents are set without a tick between them. The last one wins and a single complete
    // event is sent, so late results of the first three must be dropped.
    image.setUpBitmapData(BitmapData::create(10, 10, false, Qt::yellow));
    EXPECT_EQ(image.alpha(), 0);
    tick(30);
    EXPECT_EQ(colorAt({50, 50}), Qt::yellow);
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_TRUE(URLSaver::deletFileIfExists(web.url("/first.png")));
}

TEST_F(Pictures, LightImageRetriesWhatItCannotDecodeWhileOnTheStage)
{
    const QString path = Files::inDocuments("picture.png");
    ASSERT_TRUE(Files::write(path, "no picture"));
    CPUController::setUp();
    auto& image = placed<LightImage>("LightImage");
    image.setUp(path);
    tick(2);
    // Setting the same path again sends no second unload, and the image still counts as loading
    // because a retry is pending.
    image.setUp(path);
    tick(2);
    EXPECT_THAT(events, ElementsAre("unload"));
    EXPECT_TRUE(image.isLoading());

    ASSERT_TRUE(Files::write(path, samplePicture({10, 10})));
    wait(10'100);
    EXPECT_THAT(events, ElementsAre("unload", "complete"));

    image.setUpBytes(makeBytes("no picture"));
    tick(2);
    // Off the stage the retry must stop: even after three times the earlier wait no further event
    // may arrive.
    image.removeFromParent();
    wait(30'000);
    EXPECT_THAT(events, ElementsAre("unload", "complete", "unload"));
}

TEST_F(Pictures, LightImageHoldsItsPictureOnlyOnTheStage)
{
    auto& image = placed<LightImage>("LightImage");
    Container& parent = *image.parent();
    image.setUp("Data/icons/orvanta.png");
    settle();
    image.removeFromParent();
    EXPECT_EQ(image.numChildren(), 0);
    parent.addChild(share(&image));
    settle();
    EXPECT_EQ(image.numChildren(), 1);

    for (const bool copy : {true, false}) {
        const Bytes bytes = makeBytes(samplePicture({10, 10}));
        image.setUpBytes(bytes, false, 0, 0, 0, 0, copy);
        // The same buffer is set twice. Without a copy the old content and the new one are one
        // object, so letting go of the old must not empty it. Only when the image leaves the stage
        // are the caller's bytes cleared, and only if copy is false.
        image.setUpBytes(bytes, false, 0, 0, 0, 0, copy);
        settle();
        EXPECT_EQ(shownPixel(50, 50), Qt::red);
        image.removeFromParent();
        EXPECT_EQ(bytes->isEmpty(), !copy);
        parent.addChild(share(&image));
    }
}

TEST_F(Pictures, AWatermarkLiesOverThePicturesThatWantOne)
{
    const QString mark = Files::inDocuments("mark.png");
    ASSERT_TRUE(Files::write(mark, samplePicture({100, 20}, {Qt::blue})));
    LightImage::addWaterMark(mark);
    settle();
    for (const bool wanted : {true, false}) {
        auto& image = placed<LightImage>("LightImage");
        image.setWatermark(wanted);
        image.setUpBitmapData(BitmapData::create(10, 10, false, Qt::red));
        EXPECT_EQ(shownPixel(50, 10), Qt::red);
        EXPECT_EQ(shownPixel(50, 50), wanted ? Qt::blue : Qt::red);
    }
}

TEST_F(Pictures, ImageLoaderCentresThePictureInItsBox)
{
    struct Case {
        QSizeF box;
        bool fit, resize;
        QRectF shown;
    };
    const QString url = serve("/a.png", {600, 200});
    // The picture is 600 by 200. Fitting scales by 0.5 to 300 by 100 and leaves 25 above; covering
    // scales by 0.75 to 450 by 150 and overhangs by 75 on the left. A box side of 0 sets no limit,
    // so a height of 50 alone gives 150 by 50.
    for (const Case& own : {Case{{300, 150}, true, false, {0, 25, 300, 100}},
                            {{300, 150}, false, false, {-75, 0, 450, 150}},
                            {{300, 150}, true, true, {0, 0, 300, 150}},
                            {{0, 50}, true, false, {0, 0, 150, 50}},
                            {{0, 0}, false, false, {0, 0, 600, 200}}}) {
        auto* box = stage().add<ImageLoader>(own.box.width(), own.box.height(), own.fit, nullptr, own.resize);
        box->load(url);
        settle();
        EXPECT_EQ(box->localBounds(), own.shown);
        EXPECT_EQ(box->width(), own.box.width() > 0 ? own.box.width() : own.shown.width());
    }
}

TEST_F(Pictures, ImageLoaderWaitsForTheStageAndShowsItsLoadingClipWhileDownloading)
{
    const auto box = make<ImageLoader>(300, 150, true, Classes::find(typeid(PreLoaderQV)));
    listenTo(*box).load(web.url("/late.png"));
    settle();
    EXPECT_THAT(web.requests, IsEmpty());
    stage().addChild(box);
    tick();
    EXPECT_EQ(find<PreLoaderQV>().position(), QPointF(150, 75));

    serve("/late.png", {30, 15});
    // The address had nothing to serve at first, so this waits just past one reload interval for
    // the next attempt. The failed attempt sends no event.
    wait(URLSaver::reloadTime + 1);
    EXPECT_THAT(findAll<PreLoaderQV>(), IsEmpty());
    EXPECT_THAT(events, ElementsAre("IMAGE_LOADED"));

    box->load(web.url("/never.png"));
    settle();
    box->removeFromParent();
    wait(3 * URLSaver::reloadTime);
    EXPECT_EQ(web.requests.count("/never.png"), 1);
}

TEST_F(Pictures, ImageLoaderDropsADamagedCopy)
{
    web.serve("/a.png", "no picture");
    auto& box = listenTo(*stage().add<ImageLoader>());
    box.load("");
    box.load(web.url("/a.png"));
    settle();
    // The address is the same as before, so a stored copy of the damaged answer would fail again
    // here.
    box.load(serve("/a.png", {10, 10}));
    settle();
    EXPECT_THAT(events, ElementsAre("IMAGE_URL_NOT_FOUNDS", "IMAGE_URL_NOT_FOUNDS", "IMAGE_LOADED"));
}

TEST_F(Pictures, ImageBoxDownloadsOnceInViewAndReportsATap)
{
    ImageBox::setStageRectangle({0, 0, 1024, 1366});
    auto& box = placed<ImageBox>("ImageBox", "y='2000'");
    box.setUp(serve("/a.png", {200, 100}));
    tick(5);
    EXPECT_THAT(web.requests, IsEmpty());
    box.setY(0);
    tick(2);
    EXPECT_EQ(find<Bitmap>().stageBounds(), QRectF(0, 25, 100, 50));

    std::vector<OptionalText> tapped;
    stage().on(ImageEvent::IMAGE_SELECTED, &box, [&](const ImageEvent& event) { tapped.push_back(event.url); });
    tap(box);
    // The event carries the web address that was set, not the place of a downloaded copy.
    EXPECT_THAT(tapped, ElementsAre(web.url("/a.png")));
}
