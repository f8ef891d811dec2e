/*
 * Drives a scrolling list of links through drags, swipes, taps and jumps, and checks which rows
 * exist, where they stand and which pages they open. Link ids are consecutive numbers, so a row
 * can be found by its index, and page changes are gathered in opened. Rows exist just near the
 * visible part, so a test must scroll before it asks for a distant one. Positions follow from a
 * gap of 20 and a row height of 100.
 */
#include "base/Obj.h"
#include "content/AppEvent.h"
#include "controls/PreLoaderQV.h"
#include "controls/ScrollZK.h"
#include "controls/displayPages/DynamicLinks.h"
#include "platform/display/Bitmap.h"
#include "support/Test.h"

using namespace orvanta;
using namespace orvanta::test;
using namespace testing;

namespace {

const QString plainRow = "<clip class='LinkItem'><rect w='600' h='100' fill='tint'/></clip>";
const QString slidingRow = R"(
    <clip class='LinkItem' frames='11'><rect w='600' h='100' fill='tint'/></clip>
    <clip class='LinkItemButtons' frames='5'><rect w='300' h='100' fill='accent'/></clip>)";

class HorizontalLinks : public DynamicLinks {
public:
    HorizontalLinks() { horizontalMenu = true; }
};

Links makeLinks(int count, int first = 0)
{
    Links links;
    for (int index = first; index < first + count; ++index)
        links.push_back(std::make_shared<LinkData>(QString::number(index)));
    return links;
}

SharedPage makePage(int links, const QString& id = {})
{
    auto page = std::make_shared<PageData>();
    page->id = id;
    page->links1 = makeLinks(links);
    return page;
}

/// The usual list shows 800 by 1000, with rows of 100 at a pitch of 120.
class LinkList : public StageTest {
protected:
    LinkList()
    {
        Classes::add<HorizontalLinks>("HorizontalLinks");
        stage().on(AppEvent::PAGE_CHANGES, &owner, [this](const AppEvent& event) { opened << event.myID; });
    }

    DynamicLinks& showList(const QString& samples = plainRow, const QString& area = "<hit w='800' h='1000'/>",
                           const QString& className = "DynamicLinks")
    {
        return dynamic_cast<DynamicLinks&>(showArt(area + samples, "class='" + className + "'"));
    }
    static std::vector<LinkItem*> rows() { return findAll<LinkItem>(); }
    static LinkItem* row(int index)
    {
        for (LinkItem* item : rows()) {
            if (item->myLinkData->id.toInt() == index)
                return item;
        }
        return nullptr;
    }
    // A row that is not built gives NaN, which fails any comparison with an expected place instead
    // of reading through a null pointer.
    static QPointF placeOf(int index) { return row(index) ? row(index)->localToGlobal() : QPointF(NaN, NaN); }
    static void jump(DynamicLinks& list, double offset)
    {
        list.lockScroll(0, -offset);
        tick();
    }
    Callback<> countRequest()
    {
        return {&owner, [this] { ++requests; }};
    }

    Object owner;
    QStringList opened;
    int requests = 0;
};

} // namespace

TEST_F(LinkList, OfAThousandLinksOnlyThoseNearTheViewAreRows)
{
    DynamicLinks& list = showList();
    list.setUp(makePage(1000));
    // Row n starts at 20 + 120 * n. Row 8 starts at 980, still inside the height of 1000, and row
    // 9 at 1100 is outside, which makes nine rows.
    EXPECT_EQ(rows().size(), 9U);
    EXPECT_EQ(placeOf(1), QPointF(100, 140));
    EXPECT_EQ(row(0)->parent()->height(), 20 + 1000 * 120);

    // The weak pointer shows that the row is really destroyed: after the jump back there is a new
    // row 0, while this one must be gone.
    const Weak<LinkItem> first = row(0);
    jump(list, 500 * 120);
    EXPECT_EQ(placeOf(501), QPointF(100, 140));
    EXPECT_FALSE(row(0));
    EXPECT_FALSE(row(510));
    EXPECT_LT(rows().size(), 45U);

    jump(list, 0);
    EXPECT_FALSE(first);
    EXPECT_EQ(placeOf(0), QPointF(100, 20));
    EXPECT_FALSE(row(500));
    tap(*row(3));
    EXPECT_THAT(opened, ElementsAre("3"));
}

TEST_F(LinkList, ADragOpensNothingAndAListAtRestIsNotPainted)
{
    showList(slidingRow).setUp(makePage(100));
    drag({400, 900}, {400, 300});
    // The finger moves 600, so a shift beyond 900 proves that the list runs on after release. The
    // 120 ticks that follow let it come to rest before frames are counted.
    EXPECT_LT(placeOf(0).y(), -900);
    EXPECT_THAT(opened, IsEmpty());

    tick(120);
    int frames = 0;
    window().setPaintObserver({&owner, [&] { ++frames; }});
    for (int count = 0; count < 60; ++count)
        tick();
    EXPECT_EQ(frames, 0);
    EXPECT_THAT(rows(), Each(Truly([](const LinkItem* item) { return !item->hasListener(Event::ENTER_FRAME); })));
}

TEST_F(LinkList, APageComesBackAtItsOldOffset)
{
    for (const QString id : {"inbox", ""}) {
        DynamicLinks& before = showList();
        before.setUp(makePage(1000, id));
        jump(before, 100 * 120);
        before.removeFromParent();

        DynamicLinks& list = showList();
        list.setUp(makePage(1000, id));
        tick(30);
        // The offset is remembered under the page id. A page with an empty id has nothing to be
        // remembered by and starts at the top.
        EXPECT_EQ(placeOf(id.isEmpty() ? 0 : 100).y(), 20);
        list.setUp(makePage(1000, "other"));
        EXPECT_EQ(placeOf(0).y(), 20);
        list.removeFromParent();
    }
}

TEST_F(LinkList, AsksForMoreOnceEachTimeItsEndComesIntoView)
{
    DynamicLinks& list = showList();
    list.setUp(makePage(0));
    list.canGetMore(countRequest(), make<PreLoaderQV>());
    tick(10);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(find<PreLoaderQV>().localToGlobal(), QPointF(400, 20));

    // Twenty links end at 20 + 20 * 120 = 2420, far below the view of 1000, so arming the list
    // again asks for nothing yet. The jump to 1600 shows 1600 to 2600 and brings the end into
    // view.
    list.addLink(makeLinks(20));
    list.canGetMore(countRequest(), make<PreLoaderQV>());
    tick(10);
    EXPECT_EQ(requests, 1);
    EXPECT_THAT(findAll<PreLoaderQV>(), IsEmpty());
    jump(list, 1600);
    tick(10);
    EXPECT_EQ(requests, 2);

    list.noMoreLinks();
    list.addLink(makeLinks(1, 20));
    tick(10);
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(row(20));
    EXPECT_THAT(findAll<PreLoaderQV>(), IsEmpty());
}

TEST_F(LinkList, ThePageMayAnswerOrStartOverInsideTheRequest)
{
    DynamicLinks& list = showList();
    // The answer arrives inside the request itself, two links at a time. With 8 links the end lies
    // at 980, still in view, so the list asks again; with 10 it lies at 1220 and the asking stops.
    list.canGetMore({&owner, [&] { list.addLink(makeLinks(2, list.length())); }}, nullptr);
    list.setUp(makePage(0));
    tick(10);
    EXPECT_EQ(list.length(), 10);

    // Here the list is rebuilt while its own request is still running, and it must end with the
    // nine rows of the new page.
    list.canGetMore({&owner, [&] { list.setUp(makePage(50)); }}, nullptr);
    list.setUp(makePage(1));
    tick(10);
    EXPECT_EQ(rows().size(), 9U);
}

TEST_F(LinkList, TheEmptyListClipStandsInUntilThereAreLinks)
{
    DynamicLinks& list = showList(plainRow + "<rect name='no_link_mc' w='10' h='10' fill='text'/>");
    EXPECT_FALSE(has("no_link_mc"));
    list.canGetMore(countRequest(), nullptr);
    list.setUp(makePage(0));
    tick(5);
    EXPECT_TRUE(has("no_link_mc"));
    // While the clip for an empty list is shown, no request for more is made.
    EXPECT_EQ(requests, 0);

    list.addLink(makeLinks(2));
    EXPECT_FALSE(has("no_link_mc"));
    EXPECT_EQ(rows().size(), 2U);
    EXPECT_THROW(showList(""), DesignError);
}

TEST_F(LinkList, RowsMakeRoomForOneThatGrowsAndLeaveAHiddenOneAlone)
{
    DynamicLinks& list = showList();
    list.setUp(makePage(100));
    bool escaped = false;
    stage().on(DynamicLinks::UPDATE_LINKS_POSITION, &owner, [&] { escaped = true; });
    row(0)->setHeight(300);
    row(0)->dispatch(DynamicLinks::UPDATE_LINKS_POSITION, true);
    EXPECT_FALSE(escaped);
    // Row 1 moves to 20 + 300 + 20 = 340. The list consumes the event, so an outer list would not
    // hear it.
    EXPECT_EQ(placeOf(1).y(), 340);

    row(2)->setVisible(false);
    jump(list, 6000);
    // Row 50 would stand at 20, and the 200 that row 0 grew by is added although that row is out
    // of view. The hidden row 2 keeps its space.
    EXPECT_EQ(placeOf(50).y(), 220);
    jump(list, 0);
    EXPECT_FALSE(row(2));
    EXPECT_TRUE(row(3));
}

TEST_F(LinkList, DynamicHeightShowsEveryRowRightAfterEachSetUp)
{
    DynamicLinks& list = showList(plainRow, "<hit w='800' h='200'/>");
    list.set_dynamicHeigh();
    for (const int count : {60, 3, 1}) {
        list.setUp(makePage(count));
        // The height is read before a tick, so it must be right as soon as setUp returns. One link
        // needs just 140, so the designed 200 remains the minimum.
        EXPECT_EQ(list.height(), std::max(200, 20 + count * 120));
        tick(2);
        EXPECT_EQ(int(rows().size()), count);
    }
}

TEST_F(LinkList, LaysOutGridsAndGrowsInEachDirection)
{
    struct Case {
        const char* className;
        const char* area;
        int perLine;
        QPointF fourth;
    };
    // The position of the area sets the direction: a negative y grows upwards, a negative x to the
    // left. Three tiles in 700 leave 400, shared as four gaps of 100, and the fourth tile opens
    // the second line at 140. Going upwards, the fourth tile ends up at -4 * 120 = -480.
    for (const Case& own : {Case{"DynamicLinks", "<hit w='700' h='1000'/>", 3, {100, 140}},
                            {"DynamicLinks", "<hit y='-1000' w='700' h='1000'/>", 1, {300, -480}},
                            {"HorizontalLinks", "<hit w='700' h='300'/>", 1, {380, 100}},
                            {"HorizontalLinks", "<hit x='-700' w='700' h='300'/>", 1, {-480, 100}}}) {
        const QString tile = "<clip class='LinkItem' scale='0'><hit w='100' h='100'/></clip>";
        DynamicLinks& list = showList(tile, own.area, own.className);
        list.iconsPerLine = own.perLine;
        list.setUp(makePage(100));
        tick(30);
        EXPECT_EQ(placeOf(3), own.fourth) << own.className << own.area;
        EXPECT_FALSE(row(50));
        list.removeFromParent();
    }
}

TEST_F(LinkList, ASwipeUncoversTheButtonsAndAnOpenRowOpensNoPage)
{
    showList(slidingRow).setUp(makePage(100));
    for (const double distance : {-40.0, -80.0}) {
        swipe(*row(1), distance);
        EXPECT_NEAR(placeOf(1).x(), 100, 0.1);
    }
    opened.clear();

    swipe(*row(1), -150);
    // A swipe of 40 or 80 springs back, while 150 opens the row by the full button width: 100 -
    // 300 = -200.
    EXPECT_NEAR(placeOf(1).x(), -200, 0.1);
    EXPECT_EQ(row(1)->currentFrame(), 11);
    EXPECT_EQ(find<LinkItemButtons>().stageBounds(), QRectF(400, 140, 300, 100));
    EXPECT_EQ(find<LinkItemButtons>().currentFrame(), 5);
    tap(find<LinkItemButtons>());
    EXPECT_NEAR(placeOf(1).x(), -200, 0.1);

    // The first tap on an open row just closes it; the second, at the same point, opens the page.
    tap(200, 190);
    EXPECT_THAT(opened, IsEmpty());
    tap(200, 190);
    EXPECT_THAT(opened, ElementsAre("1"));

    swipe(*row(1), -150);
    // This drag starts on another row: scrolling the list also closes the open one.
    drag({400, 900}, {400, 800}, 10, 8);
    EXPECT_NEAR(placeOf(1).x(), 100, 0.1);
    EXPECT_LT(placeOf(1).y(), 100);
}

TEST_F(LinkList, ADragOnAListTooShortToMoveOpensNothing)
{
    showList().setUp(makePage(3));
    drag({400, 190}, {700, 190}, 10, 8);
    drag({400, 190}, {400, 400}, 10, 8);
    EXPECT_EQ(placeOf(0).y(), 20);
    EXPECT_THAT(opened, IsEmpty());

    // A hand that trembles still taps.
    drag({400, 190}, {405, 194}, 4);
    EXPECT_THAT(opened, ElementsAre("1"));
}

TEST_F(LinkList, ARowDroppedWhileOpenComesBackClosed)
{
    DynamicLinks& list = showList(slidingRow);
    list.setUp(makePage(100));
    swipe(*row(1), -150);
    jump(list, 6000);
    EXPECT_THAT(findAll<LinkItemButtons>(), IsEmpty());
    jump(list, 0);
    EXPECT_EQ(placeOf(1), QPointF(100, 140));
}

TEST_F(LinkList, AScrollerInsideARowMovesAloneAndItsDragIsNoClick)
{
    showList().setUp(makePage(100));
    Clip* inner = row(4)->add<Clip>();
    inner->graphics().fillRect({0, 0, 600, 500}, Qt::red);
    make<ScrollZK>(inner, QRectF(0, 0, 600, 100), ScrollOptions{.targetArea = inner->localBounds()});

    // Row 4 covers 500 to 600, so the drag stays within it. The inner scroller takes the movement,
    // the list stays put and the release does not count as a tap.
    drag({400, 590}, {400, 510}, 10, 8);
    EXPECT_LT(inner->y(), -40);
    EXPECT_EQ(placeOf(0).y(), 20);
    EXPECT_THAT(opened, IsEmpty());
    tap(400, 550);
    EXPECT_THAT(opened, ElementsAre("4"));
}

TEST_F(LinkList, OnlyAFullPullAsksForAReload)
{
    DynamicLinks& list = showList();
    list.setUp(makePage(100));
    list.addReloadFeature(share(&showArt("<hit cx='0' cy='0' w='200' h='200'/>", "frames='10'")));
    list.on(DynamicLinks::RELOAD_REQUIRED, &owner, [&] { ++requests; });
    drag({400, 100}, {400, 250}, 10, 8);
    EXPECT_EQ(requests, 0);
    drag({400, 100}, {400, 450}, 10, 8);
    EXPECT_EQ(requests, 1);
}

TEST_F(LinkList, RowsShowTheirIconAndTitleScreens)
{
    const QString art = R"(
        <clip class='LinkItem'>
          <rect w='736' h='listRow' radius='cardRadius' fill='tint'/>
          <clip class='LightImage' x='650' y='20'><hit w='64' h='64'/></clip>
          <clip x='20' y='20'><clip class='LightImage'><hit w='64' h='64'/></clip></clip>
          <clip class='TitleText' x='100' y='24'><text w='530'/></clip>
          <clip class='TextParag'><text w='100'/></clip>
        </clip>)";
    const SharedPage page = makePage(2);
    for (const SharedLink& link : page->links1) {
        link->name = u"کارتابل نامه‌ها"_qs;
        link->iconURL = "Data/icons/orvanta.png";
    }
    showList(art).setUp(page);
    tick(30);
    // Two rows with one title each give two texts, so the TextParag clips stay empty. The icon
    // goes to the LightImage directly inside the row, and the one nested in a further clip is left
    // alone.
    EXPECT_EQ(texts().size(), 2);
    EXPECT_TRUE(shows(u"کارتابل"));
    EXPECT_TRUE(Obj::findThisClass<Bitmap>(dynamic_cast<Clip*>(row(0)->childAt(1)), true));
    EXPECT_FALSE(Obj::findThisClass<Bitmap>(dynamic_cast<Clip*>(row(0)->childAt(2)), true));
    savePicture("link-list");
}
