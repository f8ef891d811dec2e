/*
 * Drives the drawer menu of the running application by taps, drags, keys and elapsed time, with a
 * test server giving the answers. A test prepares answers, signs in, and then checks either the
 * entries drawn on the stage or the links held by the home page. Refreshes in the background are
 * reached by waiting Constants::refresh_delay, and a rebuild of the menu is recognised by a call
 * of GetPersonalArchive. One plain test checks the matching of folders and counts without the
 * application.
 */
#include "base/Constants.h"
#include "content/Contents.h"
#include "controls/sliderMenu/SliderManager.h"
#include "journeys/Journey.h"
#include "orvanta/menu/DynamicMainMenu.h"
#include "orvanta/menu/DynamicMenuElement.h"
#include "orvanta/menu/MenuCounter.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta::test {
namespace {

using namespace server::sample;

const QString folderCounts = "GetInboxEmployeePositionFolderItemCount";
const QString referCounts = "GetInboxLetterReferItemCount";

class Drawer : public Journey {
protected:
    // Compares the exact link name and requires the element's bounds to meet its clip, so an entry
    // that is folded away or scrolled out counts as absent. Tests of absence therefore expect the
    // throw.
    static DynamicMenuElement& entry(const QString& name)
    {
        for (DynamicMenuElement* element : findAll<DynamicMenuElement>()) {
            if (element->myLinkData->name == name && element->stageClip()->intersects(element->stageBounds()))
                return *element;
        }
        throw std::runtime_error("The drawer shows no " + name.toStdString());
    }

    // Reads the links of the home page rather than the drawn menu, so the drawer may be closed.
    // The name must be among the page's top links, because the search result is dereferenced
    // directly.
    static QStringList foldersUnder(const QString& name)
    {
        QStringList names;
        const SharedPage home = Contents::homePage();
        for (const SharedLink& link : (*std::ranges::find(home->links1, name, &LinkData::name))->subLinks)
            names << link->name;
        return names;
    }

    static QVariantMap count(int id, int all, int unread)
    {
        return {{"Id", id}, {"Count", all}, {"UnreadCount", unread}};
    }

    static void choosePosition(int id) { WebManager::selectPositionByEmployeePositionId(QString::number(id)); }

    void open() { tap("drawer_mc"); }
    /// Tapping an entry closes the drawer.
    void unfold(const QString& name)
    {
        // The tap both unfolds the entry and closes the drawer, so a second opening is needed to
        // see what was unfolded.
        open();
        tap(entry(name));
        open();
    }
};

TEST_F(Drawer, ScreensOfTheEntriesWhichOpenTheirPagesAndFoldOneAnother)
{
    signIn();
    open();
    savePicture("drawer");
    // The position while everything above is folded. It is reached again below once unfolding the
    // drafts has folded the inbox.
    const double closedY = entry("پیش نویس").y();

    tap(entry("کارتابل"));
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_EQ(pageId(), "kartabl");
    EXPECT_EQ(Contents::getPage("kartabl")->content, "Inbox_1_0");

    open();
    savePicture("drawer-unfolded");
    EXPECT_EQ(entry("پیش نویس").stageBounds().top(), entry("در انتظار پاسخ").stageBounds().bottom());
    tap(entry("قراردادها"));
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_EQ(Contents::getPage(pageId())->content, "Inbox_1_12");
    EXPECT_EQ(Contents::getPage(pageId())->title, "کارتابل/قراردادها");

    unfold("پیش نویس");
    EXPECT_EQ(entry("پیش نویس").y(), closedY);
    EXPECT_NO_THROW(entry("نیازمند بازبینی"));
    tap(entry("پیش نویس"));
    open();
    EXPECT_ANY_THROW(entry("نیازمند بازبینی"));

    tap(entry("بایگانی(سازمانی)"));
    EXPECT_EQ(Contents::getPage(pageId())->content, "Allbaygani_0_21");
    open();
    tap(entry("بایگانی(شخصی)"));
    EXPECT_EQ(Contents::getPage(pageId())->content, "Personalbaygani_0_0");
}

TEST_F(Drawer, TheBackKeyClosesAnOpenDrawerAndLeavesThePageAsItIs)
{
    signIn();
    openFolder("kartabl");
    // Both keys run from the same page, so a key that also left the page would fail its own round.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        open();
        tick(30);
        ASSERT_TRUE(SliderManager::isOpen());
        pressKey(key);
        tick(30);
        EXPECT_FALSE(SliderManager::isOpen());
        EXPECT_EQ(pageId(), "kartabl") << "only the drawer takes the key";
    }
    // Closed, the key goes back a page as before.
    pressKey(Qt::Key_Escape);
    tick(30);
    EXPECT_EQ(pageId(), Constants::link_mizKar);
}

TEST_F(Drawer, ScrollsToItsLastEntryAndNoFurther)
{
    QVariantList archives;
    for (int id = 1; id <= 40; ++id)
        archives << QVariantMap{{"PersonalArchiveId", id}, {"Name", "پوشه " + QString::number(id)}};
    server.answerWith("GetPersonalArchive", archives);
    signIn();
    // Each drag moves 1000 units up, 6000 in all, and the ticks afterwards let the list come to
    // rest before it is measured.
    const auto scrollDown = [&] {
        const double x = stage().visibleArea().right() - 300;
        for (int times = 0; times < 6; ++times)
            drag({x, 1300}, {x, 300});
        tick(120);
    };

    open();
    const double top = entry("میز کار").stageBounds().top();
    scrollDown();
    // With its archives still folded the menu does not move under the drags.
    EXPECT_NEAR(entry("میز کار").stageBounds().top(), top, 1);

    tap(entry("بایگانی(شخصی)"));
    open();
    scrollDown();
    // The lower edge of the exit entry meets that of the visible area, so scrolling stops neither
    // short nor beyond.
    EXPECT_NEAR(entry("خروج").stageBounds().bottom(), stage().visibleArea().bottom(), 1);

    resize(500, 900);
    open();
    EXPECT_NEAR(entry("میز کار").stageBounds().top() - stage().visibleArea().top(), 200, 1);
}

TEST_F(Drawer, CountsFollowTheServerAndEmptyReferralTypesHide)
{
    // Varies the row with id 2 alone. The answer stands until cleared because later refreshes ask
    // again and must get the same rows.
    const auto answerTypes = [&](int secondCount) {
        server.answerWith(referCounts,
                          QVariantList{count(0, 99, 77), count(5, 1, 0), count(4, 1, 0), count(3, 4, 3),
                                       count(2, secondCount, secondCount), count(1, 9, 8)},
                          server::Times::UntilCleared);
    };
    answerTypes(0);
    signIn();
    unfold("کارتابل");
    // The label takes UnreadCount, not Count: the row count(1, 9, 8) shows 8.
    EXPECT_TRUE(shows(u"جهت اقدام (8)"));
    EXPECT_TRUE(shows(u"جهت بررسی (3)"));
    EXPECT_ANY_THROW(entry("جهت اطلاع"));
    // The hidden type leaves no gap, so this entry starts right where the first one ends.
    EXPECT_EQ(entry("جهت بررسی").y(), entry("جهت اقدام").height());
    const double draftsY = entry("پیش نویس").y();
    // The heading takes its number from the dashboard, not from the 77 in the row with id 0.
    const quint32 unread = WebManager::data_dashboardLoader->UnreadCount;
    EXPECT_TRUE(shows(QString("کارتابل (%1)").arg(unread)));

    server.clear();
    answerTypes(2);
    server.deliverLetter(demoPosition, "نامه تازه");
    wait(Constants::refresh_delay);
    tick(60);
    EXPECT_TRUE(shows(QString("کارتابل (%1)").arg(unread + 1)));
    EXPECT_TRUE(shows(u"جهت اطلاع (2)"));
    // The type that was hidden now has 2 letters and pushes the drafts down by exactly its own
    // height.
    EXPECT_EQ(entry("پیش نویس").y(), draftsY + entry("جهت اطلاع").height());

    Object observer;
    window().setPaintObserver({&observer, [] { ADD_FAILURE() << "Counts that have not changed were painted"; }});
    wait(Constants::refresh_delay);
}

TEST_F(Drawer, ACountBelowZeroShowsAsNone)
{
    server.answerWith(referCounts,
                      QVariantList{count(0, 99, 7), count(5, 1, 0), count(4, 1, 0), count(3, 4, -3), count(2, -1, -1),
                                   count(1, 9, 8)},
                      server::Times::UntilCleared);
    signIn();
    unfold("کارتابل");
    EXPECT_TRUE(shows(u"جهت اقدام (8)"));
    EXPECT_TRUE(shows(u"جهت بررسی"));
    // This is -3 read as an unsigned 32-bit number: 4294967296 - 3.
    EXPECT_FALSE(shows("4294967293"));
    // No letters at all, as for a count of 0.
    EXPECT_ANY_THROW(entry("جهت اطلاع"));
}

TEST(DrawerCounts, MatchOnlyWithOneCountPerFolderAndAtMostATotal)
{
    Models<Folder> folders;
    for (const quint32 id : {1, 2})
        folders.emplace_back(std::make_shared<Folder>())->Id = id;
    const auto match = [&](std::initializer_list<double> ids) {
        Models<FolderCount> counts;
        for (const double id : ids)
            counts.emplace_back(std::make_shared<FolderCount>())->Id = id;
        return matchFoldersAndCounts(folders, counts);
    };
    // The result follows the order of the folders, not of the counts: 2, 1 comes back with 1 in
    // front.
    EXPECT_EQ(match({2, 1}).value().perFolder.front()->Id, 1);
    EXPECT_FALSE(match({2, 1}).value().total);
    // A count with id 0 is taken as the total, wherever it stands in the list.
    EXPECT_TRUE(match({1, 0, 2}).value().total);
    // In turn: folder 2 lacks a count; a total stands in its place, though the sizes agree; 7
    // belongs to no folder; there are two totals; NaN equals no id.
    for (const auto& mismatch : {match({1}), match({1, 0}), match({1, 2, 7}), match({1, 2, 0, 0}), match({1, 2, NaN})})
        EXPECT_FALSE(mismatch);
}

TEST_F(Drawer, IsRebuiltWhenTheFoldersHaveChangedOrOnRequest)
{
    signIn();
    // Drops the calls of the sign-in, so that the size below counts later rebuilds alone.
    server.forgetCalls();
    // A single row for folder 70 cannot match the folders shown, which leads to a rebuild after a
    // pause.
    server.answerWith(folderCounts, QVariantList{count(70, 1, 1)});
    wait(Constants::refresh_delay + 5'000);
    EXPECT_EQ(server.calls("GetPersonalArchive").size(), 1);

    server.answerWith("GetAllArchiveList", QVariantList{QVariantMap{{"ArchiveId", 29}, {"Name", "تازه"}}});
    WebManager::updateMainMenu();
    tick();
    EXPECT_EQ(foldersUnder("بایگانی(سازمانی)"), QStringList{"تازه"});
    open();
    // The heading's own link leads to the archive just delivered, with its id 29 at the end.
    EXPECT_EQ(entry("بایگانی(سازمانی)").myLinkData->id, "Allbaygani_0_29");
}

TEST_F(Drawer, CountsThatKeepDisagreeingRebuildItAfterAPauseAndOnlyAFewTimes)
{
    signIn();
    server.forgetCalls();
    server.answerWith(folderCounts, QVariantList{count(70, 1, 1)}, server::Times::UntilCleared);
    wait(Constants::refresh_delay);
    const auto rebuilds = [&] { return server.calls("GetPersonalArchive").size(); };
    EXPECT_EQ(rebuilds(), 0) << "Not at once";
    wait(5'000);
    EXPECT_EQ(rebuilds(), 1);
    // Four more refreshes disagree as well, yet the total stops at 3.
    wait(4 * Constants::refresh_delay);
    EXPECT_EQ(rebuilds(), 3);
    EXPECT_LT(server.calls().size(), 150u);

    server.clear();
    WebManager::updateMainMenu();
    tick();
    EXPECT_EQ(rebuilds(), 4) << "A rebuild on request is not bound";
}

TEST_F(Drawer, HoldsOnlyTheFoldersOfTheLastPosition)
{
    signIn();
    const QStringList firstFolders = foldersUnder("کارتابل");

    // The second position's folders are held back until the first position has been chosen again,
    // so they arrive last and must not replace the newer list.
    server.hold("GetEmployeePositionFolder", server::Times::UntilCleared);
    choosePosition(demoSecondPosition);
    tick();
    server.clear();
    choosePosition(demoPosition);
    tick();
    server.release();
    tick();
    EXPECT_EQ(foldersUnder("کارتابل"), firstFolders);

    // After a change of position a failed list has to end up empty, since the old folders belong
    // to the other position.
    server.fault("GetPersonalArchive");
    choosePosition(demoSecondPosition);
    tick();
    EXPECT_EQ(foldersUnder("کارتابل").mid(5), QStringList{"مناقصه‌ها"});
    EXPECT_EQ(foldersUnder("بایگانی(شخصی)"), QStringList());
}

TEST_F(Drawer, KeepsItsFoldersAndCountsWithoutTheServer)
{
    signIn();
    const QStringList folders = foldersUnder("کارتابل");
    const quint32 unread = WebManager::data_dashboardLoader->UnreadCount;
    server.stop();
    // Here the position stays the same, so a failed rebuild must leave folders and counts as they
    // were.
    WebManager::updateMainMenu();
    wait(15'000);
    open();
    EXPECT_EQ(foldersUnder("کارتابل"), folders);
    EXPECT_TRUE(shows(QString("کارتابل (%1)").arg(unread)));
}

TEST_F(Drawer, ExitEndsAllCallsEvenDuringARebuild)
{
    signIn();
    server.hold("GetPersonalArchive");
    WebManager::updateMainMenu();
    open();
    tap(entry("خروج"));
    EXPECT_EQ(pageId(), "home");
    EXPECT_TRUE(SliderManager::isLocked());

    // Forgotten before the release, so that a call set off by the late answer would be seen.
    server.forgetCalls();
    server.release();
    WebManager::updateMainMenu();
    wait(2 * Constants::refresh_delay);
    EXPECT_THAT(server.calls(), testing::IsEmpty());
}

} // namespace
} // namespace orvanta::test
