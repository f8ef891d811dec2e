/*
 * Shows a page's links as rows in one container, which a scroller moves unless the list has
 * dynamic height. An unseen sensor marks the place of the next row: while it is in view, rows are
 * made there and push it on. Setting up clears the old contents, fills the view, then creates the
 * scroller and restores the saved offset. After that a frame tick animates the reloader, makes
 * rows and recycles distant ones; it stops once it changes nothing, and stage changes can wake it.
 * Most geometry is split into parts along and across the list, so that the same code serves both
 * directions.
 */
#include "controls/displayPages/DynamicLinks.h"

#include "base/Obj.h"
#include "controls/ScrollZK.h"
#include "platform/artwork/Artwork.h"
#include "platform/display/Stage.h"

#include <QHash>

#include <tuple>

namespace orvanta {

namespace {

/// A dropped row comes back this many of its own lengths before it is seen.
constexpr double returnDistanceInRows = 3;

/// By page id.
QHash<QString, double> savedPositions;

QPointF sizeOf(const DisplayObject& object)
{
    return {object.width(), object.height()};
}

} // namespace

void DynamicLinks::init()
{
    // The bounds and the samples are read from the artwork, so this has to come before
    // removeAllChildren().
    areaRect = localBounds();
    sampleLink = Obj::findThisClass<LinkItem>(this, true);
    if (!sampleLink)
        throw DesignError("Dynamic manu class shouldent be empty of linkItem!");
    sampleLinkButton = Obj::findThisClass<LinkItemButtons>(this, true);
    noLinksClip_ = findPart<Clip>("no_link_mc");
    if (!noLinksClip_)
        noLinksClip_ = Obj::findThisClass<DynamicLinksNoList>(this, true);
    // An area from -600 to 0 has its centre at -300, so its list grows backwards from the origin.
    reverted_ = along(areaRect.center()) < 0;

    Obj::stopAll(sampleLink);
    removeAllChildren();
    on(UPDATE_LINKS_POSITION, this, [this](Event& event) {
        event.stopImmediatePropagation();
        updateLinksPosition();
    });
    on(Event::REMOVED_FROM_STAGE, this, &DynamicLinks::unLoad);
    Stage::instance().followChanges({this, &DynamicLinks::wake}, {this, &DynamicLinks::caughtUp});
    if (sampleLinkButton) {
        linkItemButtonsWidth = sampleLinkButton->width();
        on(MouseEvent::MOUSE_DOWN, this, &DynamicLinks::controllMouseSlide);
    }
}

QPointF DynamicLinks::vectorOf(double alongList, double acrossList) const
{
    return horizontalMenu ? QPointF(alongList, acrossList) : QPointF(acrossList, alongList);
}

double DynamicLinks::estimatedPitch() const
{
    // A guess for rows not made yet: a sample 100 high with a gap of 20 gives 120. Real rows may
    // differ once they are set up.
    return along(sizeOf(*sampleLink) + QPointF(deltaX, deltaY));
}

double DynamicLinks::height() const
{
    return dynamicHeight ? std::max(areaRect.height(), contentHeight()) : areaRect.height();
}

double DynamicLinks::contentHeight() const
{
    if (!linksSensor)
        return 0;
    // The background counts as content. The sensor does not, since it stands beyond the last row
    // and would add blank space there.
    QRectF bounds = linksContainer->graphics().bounds();
    for (const auto& child : linksContainer->children()) {
        if (child != linksSensor)
            bounds |= child->boundsInParent();
    }
    return bounds.height();
}

void DynamicLinks::chageHeight(double height)
{
    // A list that grows upward keeps its bottom at the origin: for a height of 500 the top goes to
    // -500, and setHeight() then puts the bottom at 0.
    if (reverted_ && !horizontalMenu)
        areaRect.moveTop(-height);
    areaRect.setHeight(height);
}

void DynamicLinks::changeDeltaXY(double pageDeltaX, double pageDeltaY)
{
    // NaN keeps the present gap. Rows already placed do not move until they are stacked again.
    if (!std::isnan(pageDeltaX))
        myDeltaX = pageDeltaX;
    if (!std::isnan(pageDeltaY))
        myDeltaY = pageDeltaY;
}

void DynamicLinks::setUp(const SharedPage& pageData)
{
    // Has to run before myPageData changes, because the offset is filed under the id of the page
    // being left.
    saveLastPosition();
    myPageData = pageData;
    clear();
    // Each set-up gets its own container. createLinks() and creatOneLink() compare containers to
    // notice that a row's setUp() or a callback has set the list up again.
    linksContainer = make<Clip>();
    linksContainer->setPosition(
        vectorOf(along(reverted_ ? areaRect.bottomRight() : areaRect.topLeft()), horizontalMenu ? 0 : areaRect.x()));
    if (length() == 0 && noLinksClip_)
        addChild(share(noLinksClip_.get()));
    else
        createLinks();
}

void DynamicLinks::clear()
{
    sense(false);
    hidePreLoader();
    if (const auto scroller = std::exchange(linkScroller, nullptr))
        scroller->unLoad();
    removeAllChildren();
    rows_.clear();
    // A null sensor marks a list without contents; fillView(), addLink() and placeReloader() test
    // for it.
    linksSensor = nullptr;
}

void DynamicLinks::createLinks()
{
    const auto container = linksContainer;
    const double areaLength = along(areaSize());
    drawBackground(areaLength * MenuDirection());
    addChild(container);
    // Added before any row, so that the buttons lie beneath the rows that slide off them.
    buttonsContainer = share(container->add<Clip>());

    linksSensor = share(container->add<Clip>());
    linksSensor->setMouseEnabled(false);
    linksSensor->graphics().fillRect({QPointF(), vectorOf(areaLength / 2 * MenuDirection(), across(areaSize()))},
                                     Qt::transparent);
    // With a gap of 20 and menuFirstPosition 1, the first row starts at 20, or ends at -20 in a
    // reverted list.
    linksSensor->setPosition(vectorOf(gap() * MenuDirection() * menuFirstPosition, 0));
    placeReloader();

    fillView();
    // A row or the page may have set the list up anew meanwhile.
    if (linksContainer == container && !dynamicHeight) {
        createScroller();
        restoreLastPosition();
    }
    if (linksContainer == container) {
        // fillView() may already have marked the links as run out, perhaps before a callback was
        // registered. Clearing the mark lets the next tick ask, which is what serves a
        // canGetMore() called right after setUp().
        addingLinksOver_ = false;
        sense(true);
    }
}

void DynamicLinks::createScroller()
{
    linkScroller = make<ScrollZK>(linksContainer.get(), areaRect,
                                  ScrollOptions{.freeScrollOnTarget_TD = !horizontalMenu,
                                                .freeScrollOnTarget_LR = horizontalMenu,
                                                .activeEffect = acceptAnimation && !reverted_,
                                                .revertY = reverted_ && !horizontalMenu,
                                                .growsLeftward = reverted_ && horizontalMenu,
                                                .stepSize = showStepByStep ? estimatedPitch() : 0});
}

void DynamicLinks::saveLastPosition()
{
    // Pages without an id are not remembered. The table is shared by all lists, so two lists
    // showing the same id share one offset.
    if (linksContainer && myPageData && !myPageData->id.isEmpty())
        savedPositions[myPageData->id] = along(linksContainer->position());
}

void DynamicLinks::restoreLastPosition()
{
    if (!myPageData || !savedPositions.contains(myPageData->id))
        return;
    const QPointF position = vectorOf(savedPositions.value(myPageData->id), across(areaRect.topLeft()));
    linkScroller->setAbsolutePose(position.x(), position.y());
    linkScroller->lock(true);
    linkScroller->unLock();
    // The jump may bring the sensor into view. Rows are then made one after another up to the
    // restored place, and recycleRows() drops those left too far behind.
    fillView();
    recycleRows();
}

void DynamicLinks::unLoad()
{
    // This listener sits on the stage, not on the list, so leaving the stage would not end it by
    // itself.
    Stage::instance().off(MouseEvent::MOUSE_UP, this, &DynamicLinks::reloadRequired);
    sense(false);
    saveLastPosition();
}

void DynamicLinks::lockScroll(double x, double y)
{
    if (!linkScroller)
        return;
    linkScroller->setPose(x, y);
    linkScroller->lock();
}

void DynamicLinks::scrollReset()
{
    if (linkScroller)
        linkScroller->reset();
}

// Paged loading

void DynamicLinks::canGetMore(const Callback<>& youCanRequestForMore, std::shared_ptr<DisplayObject> preLoaderObject)
{
    requestMore_ = youCanRequestForMore;
    preLoader_ = std::move(preLoaderObject);
}

void DynamicLinks::addLink(const Links& listOfLinks)
{
    // The links are appended to the page object itself, so whoever shares that page sees them too.
    // A list that never had a page gets a new one.
    const SharedPage page = myPageData ? myPageData : std::make_shared<PageData>();
    page->addLink(listOfLinks);
    addingLinksOver_ = false;
    if (linksSensor)
        sense(true);
    else
        setUp(page);
}

void DynamicLinks::noMoreLinks()
{
    if (preLoader_)
        preLoader_->setVisible(false);
    hidePreLoader();
    canGetMore({}, nullptr);
}

void DynamicLinks::askForMore()
{
    // canGetMore() may have supplied another preloader since the last request; the one still on
    // show is then taken off first.
    if (shownPreLoader_ != preLoader_.get())
        hidePreLoader();
    if (preLoader_) {
        shownPreLoader_ = linksContainer->addChild(preLoader_);
        const double lead = horizontalMenu ? preLoader_->width() / 2 : 0;
        preLoader_->setPosition(vectorOf(along(linksSensor->position()) + lead, across(areaSize()) / 2));
        preLoader_->setVisible(true);
    }
    // Comes last, because the callback may call addLink() or noMoreLinks() at once, and these
    // expect to find the preloader already in place.
    requestMore_();
}

void DynamicLinks::hidePreLoader()
{
    if (DisplayObject* shown = std::exchange(shownPreLoader_, nullptr)) {
        shown->setVisible(false);
        shown->removeFromParent();
    }
}

// Making, dropping and stacking rows

void DynamicLinks::sense(bool sensing)
{
    sensing_ = sensing;
    if (sensing)
        wake();
    else
        off(Event::ENTER_FRAME, this, &DynamicLinks::controllSensor);
}

void DynamicLinks::wake()
{
    if (sensing_ && !hasNothingToFollow())
        on(Event::ENTER_FRAME, this, &DynamicLinks::controllSensor, {.follows = true});
}

bool DynamicLinks::hasNothingToFollow() const
{
    // Every row is made and more have been asked for, no pull shows the reloader, and the rows stay where they are in
    // the list's area, so that no tick could make, drop or bring back a row until the list is set up or given links.
    const bool allMade = addingLinksOver_ && int(rows_.size()) >= length();
    const bool still = dynamicHeight || (linkScroller && linkScroller->isLockedUntilUnlocked());
    return allMade && !reloaderMC && still;
}

bool DynamicLinks::caughtUp() const
{
    if (!sensing_ || !linksContainer)
        return true;
    // What controllSensor() would change, in its order: the reloader's frame, the rows made, the rows looked through.
    if (reloaderMC && !reverted_) {
        // The same formula as in animateReloader(). The two have to agree, or the list could go to
        // sleep with the reloader on a wrong frame.
        const double pull =
            std::min(2.0, along(linksContainer->position()) / std::max(1.0, along(sizeOf(*reloaderMC))));
        if (pull > 0 || reloaderMCFrame != 1 || reloaderMC->currentFrame() != 1)
            return false;
    }
    if (!addingLinksOver_ && linksSensor && (loadAllLinksInstantly || isSensorInView()))
        return false;
    // recycledAt_ is empty after rows have been placed, and an empty optional equals no position,
    // so that case asks for another tick.
    return dynamicHeight || recycledAt_ == linksContainer->position();
}

void DynamicLinks::controllSensor()
{
    // Has to hold whatever a tick can change. A change left out of it would look like an idle tick
    // and end the listening too early.
    const auto state = [this] {
        return std::tuple(reloaderMCFrame, rows_.size(), linksContainer ? linksContainer->position() : QPointF(),
                          recycledAt_, addingLinksOver_);
    };
    const auto before = state();
    animateReloader();
    if (!addingLinksOver_)
        fillView();
    recycleRows();
    // A tick that changed nothing is followed by others like it, until the screen changes.
    if (state() == before)
        off(Event::ENTER_FRAME, this, &DynamicLinks::controllSensor);
}

void DynamicLinks::fillView()
{
    // With an area from 0 to 600, rows 100 high and gaps of 20, the sensor goes 20, 140, 260, 380,
    // 500, 620, so five rows are made. The members are read afresh on each pass, since a row's
    // setUp() may have replaced the list.
    while (linksSensor && (loadAllLinksInstantly || isSensorInView())) {
        if (int(rows_.size()) >= length()) {
            // The mark is set before the request goes out, so a callback that adds links at once
            // can clear it again. Its old value keeps the list to one request each time the links
            // run out.
            if (!std::exchange(addingLinksOver_, true))
                askForMore();
            return;
        }
        hidePreLoader();
        if (!linksSensor->parent())
            linksContainer->addChild(linksSensor);
        creatOneLink();
    }
}

bool DynamicLinks::isSensorInView() const
{
    const double place = along(linksContainer->position() + linksSensor->position());
    return reverted_ ? place > along(areaRect.topLeft()) : place < along(areaRect.bottomRight());
}

void DynamicLinks::creatOneLink()
{
    // Makes one batch, at least one row, and stops early when the links run out, so the last line
    // may be short.
    for (int made = 0; made < std::max(1, howManyLinksGenerates()) && int(rows_.size()) < length(); ++made) {
        const int index = int(rows_.size());
        const SharedLink link = myPageData->links1[rows_.size()];
        const auto item = addRow(index);
        item->setUp(link);
        // The row's setUp() has set the list up again or removed the row, so it must not be
        // recorded among the present rows.
        if (item->parent() != linksContainer.get())
            return;
        createLinkOn(*item, *linksSensor, index, std::max(1, iconsPerLine));
        rows_.push_back({item, link});
        recycledAt_.reset();
        updateDynamicLinsBackGround();
    }
}

std::shared_ptr<LinkItem> DynamicLinks::addRow(int index)
{
    auto item = makeLike(*sampleLink);
    linksContainer->addChild(item);
    item->setSize(areaRect.width(), areaRect.height());
    // Callers run the row's setUp() after this, when it already has its parent, size and index.
    item->setIndex(index);
    return item;
}

void DynamicLinks::createLinkOn(LinkItem& newLink, Clip& currentLinksSensor, int linkIndex, int linkPerLine)
{
    const QPointF size = sizeOf(newLink);
    const int column = linkIndex % linkPerLine;
    // The width left over is shared equally between and beside the columns. Three rows 100 wide in
    // an area of 320 leave (320 - 300) / 4 = 5, so they stand at 5, 110 and 215.
    const double space = (across(areaSize()) - across(size) * linkPerLine) / (linkPerLine + 1);
    const double start = along(currentLinksSensor.position()) - (reverted_ ? along(size) : 0);
    newLink.setPosition(vectorOf(start, space * (1 + column) + across(size) * column));
    // Until the line is full the sensor stays at its start, so that its rows line up. The last
    // row's length then decides how far the next line is.
    if (column == linkPerLine - 1)
        currentLinksSensor.setPosition(currentLinksSensor.position() +
                                       vectorOf((along(size) + gap()) * MenuDirection(), 0));
}

void DynamicLinks::recycleRows()
{
    // A list of dynamic height is moved by others, so its area does not tell what is in view.
    if (dynamicHeight || std::exchange(recycledAt_, linksContainer->position()) == linksContainer->position())
        return;
    // The visible area in the container's own coordinates: with an area from 0 to 600 and the
    // container at -1000, it runs from 1000 to 1600.
    const double viewStart = along(areaRect.topLeft() - linksContainer->position());
    const double viewEnd = along(areaRect.bottomRight() - linksContainer->position());
    // By index, since a row that is being set up may change the list.
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Row& row = rows_[index];
        const double extent = horizontalMenu ? row.item->width() : row.item->height();
        const double start = along(row.item->position());
        // Negative while the row overlaps the view. For a view starting at 1000, a row from 400 to
        // 500 is 500 away.
        const double distance = std::max(viewStart - (start + extent), start - viewEnd);
        // A row 100 long returns within 300 but is dropped only beyond 4000. In between it stays
        // as it is, so small movements do not make and drop it over and over. For rows longer than
        // a third of maxVisibleDistance this first test decides, and keeps them up to three
        // lengths away.
        if (distance <= returnDistanceInRows * extent) {
            if (row.dropped)
                showThempRemovedLink(row.item.get());
        } else if (distance > maxVisibleDistance && !row.dropped && row.item->visible()) {
            drop(row);
        }
    }
}

void DynamicLinks::drop(Row& row)
{
    // The item stays in rows_ with its position and size, from which recycleRows() tells when to
    // bring the row back.
    row.dropped = true;
    if (const auto buttons = std::exchange(row.item->myButtons, nullptr))
        buttons->removeFromParent();
    Obj::remove(row.item.get());
}

bool DynamicLinks::showThempRemovedLink(const LinkItem* removedLinkItem)
{
    const auto row = std::ranges::find(rows_, removedLinkItem, [](const Row& own) { return own.item.get(); });
    if (row == rows_.end() || !row->dropped || !removedLinkItem->visible())
        return false;
    const auto item = addRow(int(row - rows_.begin()));
    item->setPosition({removedLinkItem->X0, removedLinkItem->y()});
    // Copied, since the record is overwritten next, which may free the old item, and setUp() may
    // then change rows_. Neither `row` nor removedLinkItem may be used after that.
    const SharedLink link = row->link;
    *row = {item, link};
    item->setUp(link);
    return true;
}

void DynamicLinks::updateLinksPosition()
{
    if (rows_.empty())
        return;
    // Where the next row begins; growing upward, where it ends.
    double edge = reverted_ ? 0 : rows_.front().item->y();
    // The first row stays put in a list that grows downward. From 20, heights of 100 and 150 with
    // gaps of 20 put the rows at 20 and 140 and the sensor at 310. A reverted list stacks upward
    // from 0. Dropped rows are moved too, so that they return at the right place.
    for (const Row& row : rows_) {
        const double rowHeight = row.item->height();
        row.item->setY(reverted_ ? edge - rowHeight : edge);
        // The buttons live in a container of their own and do not follow the row by themselves.
        if (row.item->myButtons)
            row.item->myButtons->setY(row.item->y() - row.item->myButtons->localBounds().top());
        edge += (rowHeight + myDeltaY) * MenuDirection();
    }
    linksSensor->setY(edge);
    if (shownPreLoader_ && !horizontalMenu)
        shownPreLoader_->setY(edge);
    recycledAt_.reset();
    updateDynamicLinsBackGround();
}

/// The scroller measures the background, and so knows the whole range before the rows exist.
void DynamicLinks::updateDynamicLinsBackGround()
{
    const int remaining = length() - int(rows_.size());
    // Fifty links with five rows made, the sensor at 620 and a pitch of 120 give 620 + 45 * 120 =
    // 6020. The estimate gives way to real lengths as rows are made.
    drawBackground(along(linksSensor->position()) + remaining * estimatedPitch() * MenuDirection());
}

void DynamicLinks::drawBackground(double extent)
{
    linksContainer->graphics().clear();
    linksContainer->graphics().fillRect({QPointF(), vectorOf(extent, across(areaSize()))}, Qt::transparent);
}

// Sliding a row off its buttons

void DynamicLinks::controllMouseSlide()
{
    if (!linkScroller || horizontalMenu)
        return;
    const QPointF pointer = linksContainer->mousePosition();
    for (const Row& row : rows_) {
        LinkItem& item = *row.item;
        // A press above or below a row closes it, so that no other row stays open beside the
        // pressed one.
        if (pointer.y() <= item.y() || pointer.y() >= item.y() + item.height()) {
            item.slideHorizontal(0, 0, true);
            continue;
        }
        mouseFirstPose = pointer.x();
        draggableLinkItem = &item;
        if (pointer.x() > item.x() && pointer.x() < item.x() + item.width()) {
            giveButtons(row);
            Stage::instance().on(MouseEvent::MOUSE_MOVE, this, &DynamicLinks::controllsliding);
            Stage::instance().on(MouseEvent::MOUSE_UP, this, &DynamicLinks::canselSliding);
        }
    }
}

void DynamicLinks::giveButtons(const Row& row)
{
    LinkItem& item = *row.item;
    if (item.myButtons)
        return;
    // Made at the first press on the row and kept until the row is dropped.
    item.myButtons = makeLike(*sampleLinkButton);
    buttonsContainer->addChild(item.myButtons)->setUp(row.link);
    // Lines up the right edges of the buttons and of the unslid row, wherever the buttons' artwork
    // has its origin.
    item.myButtons->setPosition(QPointF(item.X0 + item.width(), item.y()) - item.myButtons->localBounds().topRight());
}

void DynamicLinks::controllsliding()
{
    if (!draggableLinkItem || !linkScroller)
        return;
    // Only movement to the left beyond the threshold counts. A press at 300 now at 200 gives 100 -
    // 50 = 50, which with buttons 200 wide slides the row by -0.25.
    const double beyondThreshold = mouseFirstPose - linksContainer->mouseX() - mouseDeltaToSlide;
    if (beyondThreshold <= 0) {
        draggableLinkItem->slideHorizontal(0, 0, true);
    } else if (linkScroller->isInRange()) {
        draggableLinkItem->slideHorizontal(-beyondThreshold / linkItemButtonsWidth, linkItemButtonsWidth);
        // Keeps the list from scrolling while a row is being slid.
        linkScroller->lock(true);
    }
}

void DynamicLinks::canselSliding()
{
    Stage::instance().off(MouseEvent::MOUSE_MOVE, this, &DynamicLinks::controllsliding);
    Stage::instance().off(MouseEvent::MOUSE_UP, this, &DynamicLinks::canselSliding);
    // The row stays open only after more than twice the threshold, 100 by default. Without a
    // recorded press the start is NaN, the comparison is false, and the row closes.
    const bool opens = std::exchange(mouseFirstPose, NaN) - linksContainer->mouseX() > 2 * mouseDeltaToSlide;
    if (LinkItem* item = std::exchange(draggableLinkItem, nullptr))
        item->slideHorizontal(opens ? -1 : 0, linkItemButtonsWidth, true);
}

// Pulling to reload

void DynamicLinks::addReloadFeature(std::shared_ptr<Clip> reloadMC)
{
    if (reloaderMC)
        reloaderMC->removeFromParent();
    reloaderMC = std::move(reloadMC);
    placeReloader();
}

void DynamicLinks::placeReloader()
{
    // Called both when the contents are built and when a reloader is given, so addReloadFeature()
    // may come before or after setUp().
    if (!reloaderMC || !linksSensor)
        return;
    linksContainer->addChild(reloaderMC)->stop();
    // A clip 80 long is put at -40, or at 40 in a reverted list, just outside the start of the
    // rows if its origin is at its centre.
    reloaderMC->setPosition(vectorOf(-along(sizeOf(*reloaderMC)) / 2 * MenuDirection(), across(areaSize()) / 2));
}

void DynamicLinks::animateReloader()
{
    if (!reloaderMC || reverted_)
        return;
    const double pull = std::min(2.0, along(linksContainer->position()) / std::max(1.0, along(sizeOf(*reloaderMC))));
    // The frame covers a quarter of the remaining way on each tick. With 20 frames and a pull of
    // 0.5 the target is 11, so from 1 it goes to 3.5, shown as frame 3.
    if (pull > 0)
        reloaderMCFrame += (1 + std::floor(pull * reloaderMC->totalFrames()) - reloaderMCFrame) / 4;
    else
        reloaderMCFrame = 1;
    reloaderMC->gotoAndStop(toInt32(reloaderMCFrame));

    // A pull of the clip's full length arms the release; sliding back below that disarms it.
    if (pull >= 1)
        Stage::instance().on(MouseEvent::MOUSE_UP, this, &DynamicLinks::reloadRequired);
    else
        Stage::instance().off(MouseEvent::MOUSE_UP, this, &DynamicLinks::reloadRequired);
}

void DynamicLinks::reloadRequired()
{
    // Taken off before the event goes out, so that one release asks for one reload.
    Stage::instance().off(MouseEvent::MOUSE_UP, this, &DynamicLinks::reloadRequired);
    dispatch(DynamicLinksEvent(RELOAD_REQUIRED));
}

} // namespace orvanta
