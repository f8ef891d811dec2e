/*
 * Checks how pictures are loaded from files, chosen in the gallery, taken with the camera and
 * saved. A request reports through a callback and leaves its result in the static `imageBytes` and
 * `imageBitmapData`, which the tests read afterwards. The loops over files call `settle` first, so
 * that the answer has arrived by then. The callbacks of the fixture just count, which exposes a
 * missing answer as well as a surplus one.
 */
#include "base/DeviceImage.h"

#include "platform/media/Camera.h"
#include "platform/media/Gallery.h"
#include "platform/storage/Files.h"
#include "support/Samples.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

class DeviceImageTest : public StageTest {
protected:
    // Writes into the pictures folder and returns the full path. A failed write is reported here,
    // so it does not pass for a loading failure.
    static QString put(const QString& name, const QByteArray& content)
    {
        EXPECT_TRUE(Files::write(Files::inPictures(name), content));
        return Files::inPictures(name);
    }
    // Measures the encoded bytes, not the bitmap. `imageBytes` must hold a value, because it is
    // dereferenced unchecked.
    static QSize deliveredSize() { return QImage::fromData(*DeviceImage::imageBytes).size(); }

    int answers = 0;
    int failures = 0;
    const Callback<> ready{wholeRun(), [this] { ++answers; }};
    const Callback<> failed{wholeRun(), [this] { ++failures; }};
};

TEST_F(DeviceImageTest, OnlyPicturesBeyondTheBoxAreShrunkIntoJpegs)
{
    struct Case {
        QSize given;
        double boxWidth;
        QSize delivered;
    };
    // NaN leaves the box at 1024 by 768. The tighter side sets the scale: 1200 by 1600 shrinks by
    // 768/1600 to 576 by 768, and 800 by 1000 gives 614.4, cut to 614. One pixel too many is
    // enough to shrink, as 1025 by 768 shows.
    for (const Case& c : {Case{{1600, 1200}, NaN, {1024, 768}}, Case{{1200, 1600}, NaN, {576, 768}},
                          Case{{800, 1000}, NaN, {614, 768}}, Case{{1024, 768}, NaN, {1024, 768}},
                          Case{{1025, 768}, NaN, {1024, 767}}, Case{{640, 480}, 320, {320, 240}}}) {
        const QByteArray png = samplePicture(c.given);
        DeviceImage::loadFile(ready, put("a.png", png), c.boxWidth);
        settle();
        EXPECT_EQ(deliveredSize(), c.delivered);
        EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), c.delivered);
        // A picture that fits is delivered byte for byte, still a PNG. A shrunk one is encoded
        // anew and starts with the JPEG marker.
        EXPECT_TRUE(c.given == c.delivered ? *DeviceImage::imageBytes == png
                                           : DeviceImage::imageBytes->startsWith("\xFF\xD8"));
    }
    EXPECT_EQ(answers, 6);

    DeviceImage::autoResize = false;
    DeviceImage::loadFile(ready, put("a.png", samplePicture({2000, 100})));
    EXPECT_EQ(deliveredSize(), QSize(2000, 100));
    EXPECT_EQ(DeviceImage::imageBitmapData->width(), 320);
}

TEST_F(DeviceImageTest, BadFilesFailAndALaterRequestTakesOver)
{
    // Text under a picture's name, a valid BMP and a missing file all count as failures.
    for (const QString& path :
         {put("text.jpg", "no picture"), put("other.bmp", samplePicture({8, 8}, {Qt::red}, "BMP")),
          Files::inPictures("missing.jpg")}) {
        DeviceImage::loadFile(ready, path, NaN, NaN, failed);
        settle();
    }
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(answers, 0);

    // `failed` stands in the place of the ready callback here. Had the first request still
    // answered, the count of failures would be 4.
    DeviceImage::loadFile(failed, put("first.png", samplePicture({3000, 3000})));
    DeviceImage::loadFile(ready, put("second.png", samplePicture({10, 10})));
    settle();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(DeviceImage::imageBitmapData->width(), 10);
}

TEST_F(DeviceImageTest, GalleryScreensBrowseScrollAndCancel)
{
    DeviceImage::loadImageFromGallery(ready);
    EXPECT_TRUE(has("empty_mc"));
    savePicture("gallery-empty");
    tap("back_mc");
    // Going back calls `ready` too, so a caller recognises a cancel by the empty `imageBytes`.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(DeviceImage::imageBytes);

    // Of one moment, as a copied folder leaves them.
    const QDateTime moment = QDateTime::currentDateTime().addSecs(-60);
    // With equal times, the number in the name is left to decide the order. The hue grows by 6 a
    // picture and ends at 354, within the range of `fromHsv`.
    for (int number = 0; number < 60; ++number) {
        QFile picture(put(QString("تصویر %1.png").arg(number),
                          samplePicture({80, 60}, {QColor::fromHsv(number * 6, 90, 220), Qt::gray})));
        ASSERT_TRUE(picture.open(QIODevice::ReadWrite) &&
                    picture.setFileTime(moment, QFileDevice::FileModificationTime));
    }
    put("سفر/photo.JPG", samplePicture({1200, 1600}, {Qt::blue}, "JPEG"));
    DeviceImage::loadImageFromGallery(ready);
    savePicture("gallery");
    // From the right, and row by row: the highest number first.
    const auto place = [this](int number) {
        const QRectF tile = find(QString("تصویر %1.png").arg(number)).stageBounds();
        // Pairs compare by row first. The negated right edge makes a tile further to the right the
        // smaller one, and rounding keeps tiny offsets from counting as another row.
        return std::pair(std::round(tile.top()), -std::round(tile.right()));
    };
    for (int number = 59; number > 54; --number)
        EXPECT_LT(place(number), place(number - 1)) << number;
    // Sorted as text, 9 would stand before 59 and be among the first tiles.
    EXPECT_FALSE(has("تصویر 9.png")) << "read as a number";
    drag({512, 1200}, {512, 1100}, 12, 10);
    EXPECT_EQ(answers, 1) << "the end of a drag chooses nothing";
    wheel({512, 700}, -10);
    EXPECT_FALSE(has("سفر"));
    // Turns back further than the wheel went before, so the list is at its start and the folder
    // can be tapped.
    wheel({512, 700}, 20);
    tap("سفر");
    // Escape leaves the folder but not the gallery, so the folder can be opened again.
    pressKey(Qt::Key_Escape);
    tap("سفر");
    EXPECT_GT(colorAt(find("photo.JPG").stageBounds().center()).blue(), 240);
    tap("photo.JPG");
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(deliveredSize(), QSize(576, 768));
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(DeviceImageTest, CameraScreensTakeAPhotoOrTheStandInFile)
{
    // No camera is simulated yet, so the given file is delivered instead of a photo.
    DeviceImage::getCameraImage(ready, NaN, NaN, put("stand-in.png", samplePicture({30, 20})));
    settle();
    EXPECT_EQ(deliveredSize(), QSize(30, 20));

    Camera::simulate(QImage::fromData(samplePicture({1600, 1200}, {Qt::darkCyan, Qt::gray})));
    DeviceImage::getCameraImage(ready);
    pressKey(Qt::Key_Escape);
    // Cancelling leaves both results empty, although the request before had filled them.
    EXPECT_FALSE(DeviceImage::imageBytes || DeviceImage::imageBitmapData);

    DeviceImage::getCameraImage(ready);
    savePicture("camera");
    tap("shutter_mc");
    // The file, the cancel and the photo have each called `ready` once.
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(deliveredSize(), QSize(1024, 768));
}

TEST_F(DeviceImageTest, SavingNeverOverwritesAndTellsWhetherItStored)
{
    std::vector<bool> results;
    const auto save = [&](const QByteArray& bytes) {
        DeviceImage::saveImageToGallery(bytes, {wholeRun(), [&](bool stored) { results.push_back(stored); }});
        settle();
    };
    const QByteArray picture = samplePicture({10, 10});
    // Saving the same bytes twice must give two files; invalid bytes and an unavailable gallery
    // report false and add none.
    save(picture);
    save(picture);
    save("no picture");
    Gallery::isAvailable = false;
    save(picture);

    EXPECT_THAT(results, testing::ElementsAre(true, true, false, false));
    const auto stored = Files::list(Files::inPictures());
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(Files::read(stored.back().path), picture);
}

} // namespace

} // namespace orvanta::test
