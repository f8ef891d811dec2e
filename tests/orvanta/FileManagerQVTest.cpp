/*
 * Walks through picking, saving and showing files as a user does, by answering menus, tapping
 * names and pressing Escape. A pick leaves its result in static fields of FileManagerQV and then
 * calls back, so the tests read those fields and count the calls. Saves fetch their medium from a
 * small local web server and are checked by the messages shown and the files written. Much of the
 * care goes into the ways out: a pick or save that is left, fails or is finished must not act
 * again later.
 */
#include "orvanta/FileManagerQV.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/images/ImageLoader.h"
#include "controls/images/LightImage.h"
#include "media/fileBrowser/FileBrowser.h"
#include "orvanta/ImageManager.h"
#include "orvanta/displayElements/ImageShow.h"
#include "platform/media/Camera.h"
#include "platform/storage/Files.h"
#include "support/Backdrop.h"
#include "support/LocalWeb.h"
#include "support/Samples.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

class FileManagerQVTest : public StageTest {
protected:
    FileManagerQVTest()
    {
        // The words must be loaded first, as the lines below look them up by key.
        Lang::load();
        measureStage();
        PopMenu::backEnable(Lang::t("back"));
        PopMenu::staticCanselEnabled({Lang::t("back"), Lang::t("no")});
        // The questions are asked in these menus, so both are put on the stage before a test picks
        // or saves anything.
        stage().addChild(makeSymbol("PopMenu1"));
        stage().addChild(makeSymbol("PopMenu2"));
        tick(30);
    }

    // The callback does nothing but count, so a test can tell one answer from none or from two.
    void pick(bool named)
    {
        FileManagerQV::loadFile({wholeRun(), [this] { ++answers; }}, named);
        tick(30);
    }
    void save(const std::shared_ptr<ImageFile>& medium)
    {
        FileManagerQV::saveFile(medium);
        tick(30);
    }
    // Takes the key of a word and not the word itself, so the tests hold for whichever texts are
    // loaded.
    void answer(const QString& key) { choose(Lang::t(key)); }
    // When the write fails, ASSERT_TRUE marks the test as failed but leaves only this function;
    // the test itself goes on.
    static void put(const QString& path, const QByteArray& content) { ASSERT_TRUE(Files::write(path, content)); }

    LocalWeb web;
    int answers = 0;
};

TEST_F(FileManagerQVTest, GalleryPickScreensPreviewAndNameAShrunkPhoto)
{
    put(Files::inPictures("photo.png"), samplePicture({1200, 1600}, {Qt::darkCyan, Qt::gray}));
    pick(true);
    savePicture("pick-source");
    answer("select_from_gallery");
    tap("photo.png");
    savePicture("pick-preview");
    // Ten notches ask for more than the preview allows, so the scale ends at its limit of 3.
    wheel(find<LightImage>().stageBounds().center(), 10);
    EXPECT_EQ(find<LightImage>().scaleX(), 3);
    answer("select");
    savePicture("pick-name");
    // Escape in the name prompt goes one step back, to the preview, where "select" can be chosen
    // again. Nobody has been called back yet.
    pressKey(Qt::Key_Escape);
    answer("select");
    EXPECT_EQ(answers, 0);
    answer("save_name");

    EXPECT_EQ(answers, 1);
    // No name was typed, so the default text takes its place.
    EXPECT_EQ(FileManagerQV::loadedFileName, Lang::t("no_name"));
    EXPECT_EQ(FileManagerQV::loadedFileExtention, ".jpg");
    // The photo of 1200 by 1600 is scaled by 0.48, to 576 by 768, and encoded as JPEG although it
    // came as PNG.
    EXPECT_EQ(QImage::fromData(*FileManagerQV::loadedFile, "JPEG").size(), QSize(576, 768));
}

TEST_F(FileManagerQVTest, CameraPickNeedsNoNameAndFailuresEndAsBackDoes)
{
    put(Files::inPictures("damaged.jpg"), "no picture");
    // Four ways to end without a file: going back, taking a photo before a camera is simulated,
    // choosing a file that is no picture, and leaving the gallery.
    const std::vector<std::function<void()>> waysOut{[&] { answer("back"); }, [&] { answer("take_a_photo"); },
                                                     [&] { answer("select_from_gallery"), tap("damaged.jpg"); },
                                                     [&] { answer("select_from_gallery"), pressKey(Qt::Key_Escape); }};
    for (const auto& leave : waysOut) {
        pick(false);
        leave();
        // Reads the counter and sets it to zero for the next way out. Each way must call back
        // exactly once, or the caller would wait for good or go on twice.
        EXPECT_EQ(std::exchange(answers, 0), 1);
        EXPECT_FALSE(FileManagerQV::loadedFile || PopMenu1::isOpen());
    }

    // From here on the camera has a picture to give, so the same answer that failed above leads to
    // the shutter.
    Camera::simulate(QImage::fromData(samplePicture({64, 48})));
    pick(false);
    answer("take_a_photo");
    tap("shutter_mc");
    answer("select");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(FileManagerQV::loadedFile && FileManagerQV::fileIsImage);
    // The pick was made with named false, so no prompt came and the name stays empty.
    EXPECT_EQ(FileManagerQV::loadedFileName, "");
}

TEST_F(FileManagerQVTest, BrowsedFileIsAlwaysNamed)
{
    put(Files::inDocuments("report.pdf"), "content");
    FileBrowser::showBrowser(Files::inDocuments());
    // Both rounds pick with named false and still get the name prompt. The first leaves it with
    // "back", the second accepts the name offered.
    for (const char* last : {"back", "save_name"}) {
        pick(false);
        answer("select_file");
        choose("report.pdf");
        answer(last);
    }
    EXPECT_EQ(answers, 1) << "leaving the prompt calls nobody";
    EXPECT_EQ(*FileManagerQV::loadedFile, "content");
    EXPECT_EQ(FileManagerQV::loadedFileName, "report.pdf");
    EXPECT_EQ(FileManagerQV::loadedFileExtention, ".pdf");
    EXPECT_FALSE(FileManagerQV::fileIsImage);
}

TEST_F(FileManagerQVTest, SaveScreensOfferWhatFitsAndTellTheTruth)
{
    web.serve("/picture", samplePicture({8, 8}));
    web.serve("/other", "no picture");
    save(make<ImageFile>(web.url("/picture"), "a", ImageFile::TYPE_FLAT));
    savePicture("save-where");
    answer("save_to_gallery");
    EXPECT_TRUE(shows(Lang::t("image_save_gallery")));
    // Each message is closed before the next save, as it covers the screen.
    Hints::hideAll();
    // The medium claims to be a picture but its bytes are none, so the save is refused, and the
    // folder still holds just the one file from before.
    save(make<ImageFile>(web.url("/other"), "b", ImageFile::TYPE_FLAT));
    answer("save_to_gallery");
    EXPECT_TRUE(shows(Lang::t("cant_save_this")));
    EXPECT_EQ(Files::list(Files::inPictures()).size(), 1U);
    Hints::hideAll();

    // The browser's folder is where "save_to_sd" puts its files, as the reads further down show.
    FileBrowser::showBrowser(Files::inPictures());
    // A direction override in the name would have it read as another.
    const auto pdf = make<ImageFile>(web.url("/other"), u"c\u202E.pdf"_qs, ImageFile::TYPE_PDF);
    // The second save finds c.pdf taken and writes c_1.pdf, so the first file is kept.
    for (int time = 0; time < 2; ++time) {
        save(pdf);
        // A PDF is no picture, so the gallery is not offered for it.
        EXPECT_FALSE(shows(Lang::t("save_to_gallery")));
        EXPECT_TRUE(shows(u"c.pdf")) << "the question says the name";
        answer("save_to_sd");
        answer("save");
        Hints::hideAll();
    }
    EXPECT_EQ(Files::read(Files::inPictures("c.pdf")), "no picture");
    EXPECT_EQ(Files::read(Files::inPictures("c_1.pdf")), "no picture");
    // Downloads the medium once more after both saves are done. A listener left on it would open
    // the question again.
    pdf->download();
    EXPECT_FALSE(PopMenu1::isOpen()) << "a finished save hears no more of its medium";
}

TEST_F(FileManagerQVTest, CancelledSaveStaysCancelled)
{
    // Nothing is served at this address yet, so the save is still waiting when Escape is pressed.
    const auto medium = make<ImageFile>(web.url("/late"), "a.pdf", ImageFile::TYPE_PDF);
    save(medium);
    EXPECT_TRUE(Hints::isOpen());
    pressKey(Qt::Key_Escape);
    // The content becomes available only after the cancel. Had the save kept trying, the long wait
    // would leave bytes in the medium.
    web.serve("/late", "content");
    wait(30'000);
    EXPECT_FALSE(medium->targetBytes);
    // A download started by someone else still works and fills the same medium, but the cancelled
    // save must not take it as its own and ask where to save.
    medium->download();
    tick(30);
    EXPECT_TRUE(medium->targetBytes);
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(FileManagerQVTest, PicturePopUpScreensShowOrReportNoConnection)
{
    web.serve("/note", samplePicture({600, 300}, {Qt::darkCyan, Qt::gray}));
    ImageManager::show(web.url("/note"), "جهت اقدام");
    tick(60);
    savePicture("picture-pop-up");
    const QRectF box = find<ImageLoader>().stageBounds();
    // The sample's left part is dark cyan, so this point near the left edge shows that the picture
    // itself has arrived, and not just its box.
    EXPECT_EQ(colorAt({box.left() + 10, box.center().y()}), QColor(Qt::darkCyan));
    wheel(box.center(), 10);
    answer("back");
    EXPECT_FALSE(PopMenu1::isOpen());

    // With no address there is nothing to load: the pop-up does not stay open, and a message takes
    // its place.
    ImageManager::show("", "جهت اقدام");
    tick(30);
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_TRUE(shows(Lang::t("no_internet")));
}

TEST_F(FileManagerQVTest, ImageShowFitsAndClipsItsPicture)
{
    ImageShow& show = *stage().add<ImageShow>();
    show.setUp({50, 50, 400, 400});
    // The picture of 100 by 50 fits the 400 square as 400 by 200, which leaves 100 free above and
    // below. A point at y 110 is therefore red and one at y 90 is not.
    show.loadImage(samplePicture({100, 50}));
    tick();
    EXPECT_EQ(colorAt({390, 110}), QColor(Qt::red));
    EXPECT_NE(colorAt({200, 90}), QColor(Qt::red));
    // Zoomed in, the picture reaches y 90 as well, but the point at x 410 lies just beyond the
    // square and must stay clear.
    wheel({200, 200}, 10);
    EXPECT_EQ(colorAt({200, 90}), QColor(Qt::red));
    EXPECT_NE(colorAt({410, 200}), QColor(Qt::red));
    show.loadImage(samplePicture({100, 50}));
    tick();
    EXPECT_NE(colorAt({200, 90}), QColor(Qt::red)) << "a new picture starts unzoomed";
}

} // namespace

} // namespace orvanta::test
