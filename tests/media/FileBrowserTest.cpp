/*
 * Walks through the file browser on real folders: picking a file, saving bytes, searching, and
 * keeping to one folder on a phone. browsToLoad or browsToSave first sets what the browser is for;
 * showBrowser then jumps to a folder, or to the list of the user's places when given none. The
 * tests press buttons by their titles and compare the titles on show, then look at selectedFile or
 * at the disk. picks counts how often the load callback ran.
 */
#include "media/fileBrowser/FileBrowser.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "media/fileBrowser/FileSearch.h"
#include "platform/device/Device.h"
#include "support/Backdrop.h"
#include "support/Test.h"
#include "text/Unicode.h"

#include <QDir>

#include <sys/stat.h>

namespace orvanta::test {
namespace {

using testing::ElementsAre;

class FileBrowserTest : public StageTest {
protected:
    void SetUp() override
    {
        // As the application sets it at start-up, so that paths read in their own order.
        Unicode::estesna = "-[]»«\"";
        // The texts must be there before the menus are told which titles mean back and no.
        Lang::load();
        PopMenu::backEnable(Lang::t("back"));
        measureStage();
        PopMenu::staticCanselEnabled({Lang::t("back"), Lang::t("no")});
        stage().addChild(make<PopMenu1>());
    }

    void create(const QStringList& names) const
    {
        // A name ending in a slash makes a folder. Any other makes a file that holds its own name,
        // so a later read tells which file it is and whether it was overwritten.
        for (const QString& name : names)
            ASSERT_TRUE(name.endsWith('/') ? Files::makeFolder(in(name)) : Files::write(in(name), name.toUtf8()));
    }
    QString in(const QString& name) const { return folder + '/' + name; }
    static void open(const QString& path)
    {
        FileBrowser::showBrowser(path);
        tick(30);
    }
    void browseToLoad()
    {
        FileBrowser::browsToLoad({&stage(), [this] { ++picks; }});
        tick(30);
    }
    static QStringList titles()
    {
        QStringList titles;
        // In the order in which the buttons are found, with the browser's own buttons ahead of the
        // folder's entries; pick() relies on that.
        for (const PopButton* button : findAll<PopButton>())
            titles << button->title;
        return titles;
    }
    /// The last of that title.
    void pick(const QString& title) { tap(*findAll<PopButton>().at(titles().lastIndexOf(title))); }

    const QString folder = Files::inDocuments("letters");
    int picks = 0;
};

TEST_F(FileBrowserTest, ScreensOfPickingAFileAndComingBackToItsFolder)
{
    create({"report.pdf", u"قراردادها/پیوست ۱.txt"_qs, "empty/"});
    browseToLoad();
    EXPECT_THAT(titles(), ElementsAre(Lang::t("cansel"), Lang::t("home_folder"), Lang::t("documents_folder")))
        << "it starts in the user's places";
    pick(Lang::t("documents_folder"));
    pick("letters");
    savePicture("files-folder");
    // The way out of the browser looks as the way back out of a folder does, at the right of the column.
    const auto button = [](const QString& title) { return findAll<PopButton>().at(titles().indexOf(title)); };
    EXPECT_EQ(button(Lang::t("cansel"))->stageBounds().size(), button(Lang::t("back"))->stageBounds().size());
    EXPECT_EQ(button(Lang::t("cansel"))->x(), button(Lang::t("back"))->x());
    pick("empty");
    EXPECT_EQ(titles().back(), Lang::t("no_file_here"));
    // Works as the Back button does and leads from the empty folder to its parent, where the next
    // folder is picked.
    pressKey(Qt::Key_Escape);
    pick(u"قراردادها"_qs);
    pick(u"پیوست ۱.txt"_qs);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(FileBrowser::selectedFile, in(u"قراردادها/پیوست ۱.txt"_qs));
    EXPECT_EQ(*FileBrowser::selectedFileBytes, u"قراردادها/پیوست ۱.txt"_qs.toUtf8());

    // Opens in the folder of the last pick, so the file can be picked again without walking there.
    browseToLoad();
    // Deleted while it is still listed. The pick is reported all the same, with the path but null
    // instead of bytes.
    QFile::remove(in(u"قراردادها/پیوست ۱.txt"_qs));
    pick(u"پیوست ۱.txt"_qs);
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(FileBrowser::selectedFileBytes, nullptr);

    browseToLoad();
    // Leaves without calling back, so the count stays at 2.
    pick(Lang::t("cansel"));
    EXPECT_EQ(picks, 2);
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(FileBrowserTest, SavingNeverOverwritesNorLeavesTheFolder)
{
    create({"photo.jpg", "photo_1.jpg", "report"});
    // The link's target does not exist. Writing to link.txt would create a file outside the
    // folder, so the name has to count as taken.
    QFile::link(in("../elsewhere"), in("link.txt"));
    const std::pair<QString, QString> cases[] = {{"photo.jpg", "photo_2.jpg"},
                                                 {"report", "_1report"},
                                                 {"../../x", "x"},
                                                 {"..\\y.txt", "y.txt"},
                                                 {"a/..", Lang::t("no_name")},
                                                 {"", "_1" + Lang::t("no_name")},
                                                 {"link.txt", "link_1.txt"},
                                                 {"two\nlines.txt", "twolines.txt"},
                                                 {u"invoice\u202Efdp.exe"_qs, "invoicefdp.exe"}};
    for (const auto& [asked, written] : cases) {
        FileBrowser::browsToSave(makeBytes("new"), asked);
        open(folder);
        // The folder's files are not offered while saving.
        EXPECT_THAT(titles(), ElementsAre(Lang::t("cansel"), Lang::t("back"), Lang::t("save")));
        EXPECT_TRUE(shows(written)) << "it says the name it will use: " << written.toStdString();
        pick(Lang::t("save"));
        EXPECT_EQ(Files::read(in(written)), "new") << asked.toStdString();
    }
    EXPECT_EQ(Files::read(in("photo.jpg")), "photo.jpg");
}

TEST_F(FileBrowserTest, ScreensOfSavingFromTheUsersPlacesAndSaysWhereWithTheButtonsStayingPut)
{
    QStringList many;
    for (int folder = 0; folder < 9; ++folder)
        many << QString("full/%1/").arg(folder);
    create(many + QStringList{"empty/"});
    ASSERT_TRUE(Files::makeFolder(Files::inDownloads()));
    stage().addChild(make<PopMenu2>());
    FileBrowser::browsToSave(makeBytes("new"), "a.txt");
    // Without a folder the browser shows the user's places.
    FileBrowser::showBrowser(std::nullopt);
    tick(30);
    EXPECT_THAT(titles(), ElementsAre(Lang::t("cansel"), Lang::t("home_folder"), Lang::t("downloads_folder"),
                                      Lang::t("documents_folder")));

    pick(Lang::t("documents_folder"));
    pick(Lang::t("back"));
    EXPECT_FALSE(titles().contains(Lang::t("back"))) << "a place leads back to the places";
    pick(Lang::t("documents_folder"));
    pick("letters");
    savePicture("files-save");
    std::vector<QRectF> saveButtons;
    // One folder fills nine rows and the other none, yet Save must stand in the same spot, so that
    // it does not move under the finger.
    for (const char* shown : {"full", "empty"}) {
        pick(shown);
        saveButtons.push_back(findAll<PopButton>().at(titles().lastIndexOf(Lang::t("save")))->stageBounds());
        pick(Lang::t("back"));
    }
    EXPECT_EQ(saveButtons[0], saveButtons[1]) << "a folder of nine rows and an empty one";

    pick(Lang::t("save"));
    EXPECT_EQ(Files::read(in("a.txt")), "new");
    EXPECT_TRUE(Hints::isOpen());
    EXPECT_TRUE(shows(QDir::toNativeSeparators(in("a.txt")))) << "it says where";
    savePicture("files-saved");
}

TEST_F(FileBrowserTest, FailedSaveShowsTheFolderAgainAndKeepsTheBytes)
{
    create({"file"});
    FileBrowser::browsToSave(makeBytes("new"), "a.txt");
    // Leads below a plain file, where nothing can be written, so the save has to fail.
    open(in("file/below"));
    pick(Lang::t("save"));
    ASSERT_TRUE(PopMenu1::isOpen());
    // Two steps back, from file/below to file and from there to the real folder. The last save
    // there needs the bytes from the start.
    pick(Lang::t("back"));
    pick(Lang::t("back"));
    pick(Lang::t("save"));
    EXPECT_EQ(Files::read(in("a.txt")), "new");
}

TEST_F(FileBrowserTest, FolderNamedLikeAButtonIsAFolder)
{
    const QStringList names{Lang::t("save"), Lang::t("back"), Lang::t("cansel"), Lang::t("search")};
    create({names.join('/') + '/'});
    FileBrowser::browsToSave(makeBytes("new"), "a.txt");
    open(folder);
    // The folders lie inside one another. pick() takes the last button of a title, which is the
    // folder and not the browser's own button. The innermost folder is empty, so the final Save is
    // the real one.
    for (const QString& name : names)
        pick(name);
    pick(Lang::t("save"));
    EXPECT_EQ(Files::read(in(names.join('/') + "/a.txt")), "new");
}

TEST_F(FileBrowserTest, PhoneThatHidesItsFilesIsConfinedToOneFolder)
{
    Device::setProfile({.operatingSystem = "iPhone OS"});
    browseToLoad();
    // There are no places and no Back here: the browser starts in its single folder, which it
    // creates itself and does not name on screen.
    EXPECT_THAT(titles(), ElementsAre(Lang::t("cansel"), Lang::t("search"), Lang::t("no_file_here")));
    EXPECT_FALSE(shows(u"FileManager"));
    EXPECT_TRUE(QDir(Files::inStorage("FileManager")).exists());
}

TEST_F(FileBrowserTest, SearchGoesDepthFirstAndNotThroughLinks)
{
    // The expected matches are files whose names contain abc in lower case, deepest folder first.
    // ABC.txt differs in case, the folder abc is not a file, and outside-abc lies above the start.
    create({"a/b/xabcx.txt", "a/empty/", "a/z-abc", "ABC.txt", "abc/other", "last-abc", "../outside-abc"});
    // Leads back to the top, so following it would find the same files again and again.
    QFile::link(folder, in("a/loop"));
    // Neither listed nor searched: reading a pipe would wait for ever.
    ASSERT_EQ(mkfifo(in("a/pipe-abc").toLocal8Bit(), 0600), 0);
    FileSearch search(folder, "abc");
    // The search advances in steps; the limit of 20 makes an endless one fail the test instead of
    // hanging it.
    for (int step = 0; step < 20 && !search.isDone(); ++step)
        search.step();
    EXPECT_TRUE(search.isDone());
    QStringList names;
    for (const Files::Entry& entry : search.found())
        names << entry.name;
    EXPECT_THAT(names, ElementsAre("xabcx.txt", "z-abc", "last-abc"));
    open(in("a"));
    EXPECT_FALSE(titles().contains("pipe-abc"));
    EXPECT_TRUE(titles().contains("z-abc"));
}

TEST_F(FileBrowserTest, ScreensOfSearchingKeepTheTextAndPickAResult)
{
    create({"a/xabcx.txt", "other.txt"});
    browseToLoad();
    open(folder);
    pick(Lang::t("search"));
    // Pressed with nothing typed; the form must stay, as its field is filled next.
    pick(Lang::t("search"));
    fill(find<PopField>(), u"abc");
    savePicture("files-search");
    pick(Lang::t("search"));
    EXPECT_THAT(titles(), ElementsAre(Lang::t("back"), "xabcx.txt"));
    savePicture("files-results");

    // With no tick in between, the search is answered before its first step.
    pick(Lang::t("back"));
    // Keeps the usual number of ticks to be put back later. The form still has its text, so the
    // next press searches for abc again.
    const int usualTicks = std::exchange(ticksAfterAction, 0);
    pick(Lang::t("search"));
    savePicture("files-progress");
    const double lineBottom = areaOf(Lang::t("founded_items")).bottom();
    EXPECT_GT(findAll<PopButton>().front()->stageBounds().top() - lineBottom, 40) << "room between line and buttons";
    // A nought alone reads as a stop: the count stands on its label's line.
    EXPECT_TRUE(shows(Lang::t("founded_items") + " ۰"));
    ticksAfterAction = usualTicks;
    const QPointF seeResult = areaOf(Lang::t("see_the_result")).center();
    press(seeResult);
    release(seeResult);
    tick(30);
    // The search was ended before it had found anything, and 30 ticks later it still must not have
    // added a result.
    EXPECT_THAT(titles(), ElementsAre(Lang::t("back")));

    pick(Lang::t("back"));
    pick(Lang::t("search"));
    pick("xabcx.txt");
    EXPECT_EQ(FileBrowser::selectedFile, in("a/xabcx.txt"));
    EXPECT_EQ(picks, 1);
}

} // namespace
} // namespace orvanta::test
