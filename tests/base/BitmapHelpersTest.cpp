/*
 * Checks the resizing, turning, greying, encoding and capturing of bitmaps by comparing sizes,
 * single pixels and whole images. The sources are flat-coloured bitmaps or inline artwork on a
 * stage, so one pixel is enough to tell which part of the source ended up there. Captures of text
 * fields add strips beside the field, which are found again by their names.
 */
#include "base/BitmapEffects.h"
#include "base/CaptueBitmap.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using Bitmaps = StageTest;

TEST_F(Bitmaps, ResizeByFitCoverAndStretch)
{
    const auto source = BitmapData::create(400, 200, false, Qt::red);
    struct Case {
        bool keepRatio, fit, boxSized;
        QSize size;
        bool fillsCorner;
    };
    // Fitting 400 by 200 into 100 by 100 scales by a quarter to 100 by 50, and covering scales by
    // half to 200 by 100. With `boxSized` the result keeps the box's size, so the fitted picture
    // leaves the corner empty.
    for (const Case& c : {Case{true, true, true, {100, 100}, false}, Case{true, false, true, {100, 100}, true},
                          Case{true, true, false, {100, 50}, true}, Case{true, false, false, {200, 100}, true},
                          Case{false, false, true, {100, 100}, true}}) {
        const auto result = BitmapEffects::changeSize(*source, 100, 100, c.keepRatio, c.fit, c.boxSized);
        EXPECT_EQ(result->rect().size(), c.size);
        EXPECT_EQ(result->pixel(0, 0).alpha() == 255, c.fillsCorner);
        EXPECT_EQ(result->pixel(50, 40), QColor(Qt::red));
    }
}

TEST_F(Bitmaps, TurnGreyAndEncode)
{
    const auto source = BitmapData::create(100, 40, false, Qt::red);
    // One blue pixel at the bottom left marks the direction: it ends at the top left, so the
    // default turn is a quarter clockwise.
    source->edit().setPixelColor(0, 39, Qt::blue);
    const auto turned = BitmapData::decode(BitmapEffects::createPNG(*BitmapEffects::rotateBitmapData(*source)));
    EXPECT_EQ(turned->rect().size(), QSize(40, 100));
    EXPECT_EQ(turned->pixel(0, 0), QColor(Qt::blue));
    // At 45 degrees the corner of the result lies outside the turned picture and is filled with
    // white.
    EXPECT_EQ(BitmapEffects::rotateBitmapData(*source, 45)->pixel(0, 0), QColor(Qt::white));
    EXPECT_EQ(BitmapEffects::setGrayScale(source)->pixel(5, 5), QColor(57, 57, 57));
    // JPEG has no alpha channel, so the decoded picture cannot be transparent.
    EXPECT_FALSE(BitmapData::decode(BitmapEffects::createJPG(*BitmapData::create(4, 4)))->transparent());
}

TEST_F(Bitmaps, StripsBelongToTheirOwnField)
{
    Clip& root = showArt("<text name='title' w='100' h='5000'/><text name='title2' x='200' w='100' h='50'/>");
    auto& title = root.part<TextField>("title");
    // A strip's name ends in the field's name and a number, so `title21`, the first strip of
    // `title2`, also begins like a strip of `title`. Deleting the strips of `title` must leave it
    // alone.
    CaptueBitmap::captureBigTextFields(&root.part<TextField>("title2"), 2);
    const Bitmap* last = CaptueBitmap::captureBigTextFields(&title, 2);
    EXPECT_EQ(last->name(), "addedImage_havetoremove_title3");
    // The third strip starts at 4000 and takes the remaining 1000 of the field's height.
    EXPECT_EQ(last->boundsInParent(), QRectF(0, 4000, 100, 1000));
    EXPECT_FALSE(title.visible());

    CaptueBitmap::deleteCapturedBigText(&title);
    EXPECT_TRUE(title.visible());
    ASSERT_EQ(findAll<Bitmap>().size(), 1U);
    EXPECT_EQ(find<Bitmap>().name(), "addedImage_havetoremove_title21");
}

TEST_F(Bitmaps, AStripOfAWideFieldHoldsWhatAPictureOfItsWholeAreaWould)
{
    // Short lines at the right of a wide field, with a mark beside them; then a field with a frame, drawn whole.
    for (const bool framed : {false, true}) {
        Clip& root = showArt("<text name='text' w='1000' size='40'/><rect x='700' y='4' w='6' h='6' fill='#FF0000'/>");
        auto& field = root.part<TextField>("text");
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setText("short line\nand another, a little longer");
        field.setHeight(field.textHeight() + 20);
        if (framed)
            field.setBorder(QColor(Qt::blue));
        constexpr double resolution = 2;
        const auto whole =
            make<Bitmap>(BitmapData::create(field.width() * resolution, std::ceil(field.height()) * resolution));
        // Drawing the root instead of the field brings in the red mark too. The translation
        // applies before the scaling, so the field's corner lands on the origin.
        whole->bitmapData()->draw(root,
                                  QTransform::fromScale(resolution, resolution).translate(-field.x(), -field.y()));
        whole->trim();

        const Bitmap& strip = *CaptueBitmap::captureBigTextFields(&field, resolution);
        EXPECT_EQ(strip.size(), whole->size()) << framed;
        EXPECT_EQ(strip.pixelsAt(), whole->pixelsAt()) << framed;
        EXPECT_EQ(strip.bitmapData()->image(), whole->bitmapData()->image()) << framed;
    }
}

TEST_F(Bitmaps, CapturesDifferInWhatLiesBeforeTheOrigin)
{
    const auto& disc = showArt("<circle name='disc' cx='100' cy='100' r='20' fill='#FF0000'/>").part("disc");
    // At double scale the disc is 80 pixels wide with its middle at (40, 40). `capture` starts at
    // the disc's own origin, so (1, 1) is already red, while `capture2` covers the whole bounds
    // and has the empty corner there.
    EXPECT_EQ(CaptueBitmap::capture(&disc, 2)->bitmapData()->pixel(1, 1), QColor(Qt::red));
    const auto whole = CaptueBitmap::capture2(&disc, 2);
    EXPECT_EQ(whole->boundsInParent(), disc.boundsInParent());
    EXPECT_EQ(whole->bitmapData()->pixel(1, 1), QColor(Qt::black));
    EXPECT_EQ(whole->bitmapData()->pixel(40, 40), QColor(Qt::red));
    // The disc is 40 wide at scale 1, and the margin adds 6.
    EXPECT_EQ(CaptueBitmap::capture3(&disc, 1, 6)->width(), 46);
}

} // namespace
} // namespace orvanta::test
