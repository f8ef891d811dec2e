#pragma once

#include "content/DisplayPageInterface.h"
#include "controls/displayPages/LinkItem.h"

namespace orvanta {

class ScrollZK;

class DynamicLinksEvent : public Event {
public:
    /// Bubbles from a row whose height has changed, as far as the nearest list.
    static constexpr EventType UPDATE_LINKS_POSITION = "UPDATE_LINKS_POSITION";
    /// Sent on the list when a full pull-to-reload is released.
    static constexpr EventType RELOAD_REQUIRED = "RELOAD_REQUIRED";

    using Event::Event;
};

/// Marks the clip that a list shows in place of rows when it has no links.
class DynamicLinksNoList : public Clip {};

/// The scrolling list of a page's links. Rows are made as they come into view, and taken off far beyond it.
///
/// The list's artwork gives the visible area by its bounds, and holds a sample LinkItem; optionally also sample
/// LinkItemButtons, which a swipe to the left uncovers, and a "no_link_mc" or DynamicLinksNoList. Artwork drawn mostly
/// before its origin makes a list that grows upward, or leftward. A subclass calls DynamicLinks::init() first.
class DynamicLinks : public Clip, public DisplayPageInterface {
public:
    static constexpr EventType UPDATE_LINKS_POSITION = DynamicLinksEvent::UPDATE_LINKS_POSITION;
    static constexpr EventType RELOAD_REQUIRED = DynamicLinksEvent::RELOAD_REQUIRED;
    static constexpr double maxVisibleDistance = 4000;

    /// The gaps that each list starts with.
    static inline double deltaY = 20;
    static inline double deltaX = 20;
    /// The space before the first row, in gaps.
    static inline int menuFirstPosition = 1;

    /// Shows links1, at the offset that a page of this id was last left at.
    void setUp(const SharedPage& pageData) override;
    int length() const { return myPageData ? int(myPageData->links1.size()) : 0; }

    /// When the links run out in view, the list shows the preloader and calls back, then waits for addLink() or
    /// noMoreLinks(). Called right after setUp(), it brings the first request on the next tick.
    void canGetMore(const Callback<>& youCanRequestForMore, std::shared_ptr<DisplayObject> preLoaderObject);
    /// A list that shows its empty-list clip is set up anew.
    void addLink(const Links& listOfLinks);
    void noMoreLinks();

    /// The list makes all its rows at once, and is as tall as they are instead of scrolling. Call before setUp().
    void set_dynamicHeigh(bool status = true) { dynamicHeight = loadAllLinksInstantly = status; }
    void changeDeltaXY(double pageDeltaX = NaN, double pageDeltaY = NaN);
    /// The visible area; set it before setUp().
    double width() const override { return areaRect.width(); }
    double height() const override;
    void setWidth(double width) override { areaRect.setWidth(width); }
    void setHeight(double height) override { chageHeight(height); }
    void chageHeight(double height);

    /// Stacks the rows again, in one column, by their present heights.
    void updateLinksPosition();
    /// Makes a new row in place of one that was dropped; false for any other.
    bool showThempRemovedLink(const LinkItem* removedLinkItem);
    void lockScroll(double x = 0, double y = 0);
    void scrollReset();
    /// The clip lies before the first row, and its frames follow the pull.
    void addReloadFeature(std::shared_ptr<Clip> reloadMC);

    /// Snaps to whole rows.
    bool showStepByStep = false;
    /// To be chosen before init().
    bool horizontalMenu = false;
    double myDeltaY = deltaY;
    double myDeltaX = deltaX;
    /// Lets the scroller take the scroll-in kick.
    bool acceptAnimation = true;
    int iconsPerLine = 1;

protected:
    void init() override;

    virtual int MenuDirection() const { return reverted_ ? -1 : 1; }
    virtual int howManyLinksGenerates() const { return iconsPerLine; }
    /// Places a new row at the sensor, and moves the sensor on when the line is full.
    virtual void createLinkOn(LinkItem& newLink, Clip& currentLinksSensor, int linkIndex, int linkPerLine);
    /// The press, move and release of a swipe.
    virtual void controllMouseSlide();
    virtual void controllsliding();
    virtual void canselSliding();
    virtual void reloadRequired();
    /// The height of linksContainer without the sensor.
    double contentHeight() const;

    SharedPage myPageData;
    LinkItem* sampleLink = nullptr;
    /// Null in a list whose rows do not slide.
    LinkItemButtons* sampleLinkButton = nullptr;
    std::shared_ptr<Clip> reloaderMC;
    double reloaderMCFrame = 1;
    Weak<LinkItem> draggableLinkItem;
    double mouseFirstPose = NaN;
    double mouseDeltaToSlide = 50;
    double linkItemButtonsWidth = 0;
    /// Null in a list of dynamic height.
    std::shared_ptr<ScrollZK> linkScroller;
    QRectF areaRect;
    std::shared_ptr<Clip> linksContainer;
    std::shared_ptr<Clip> buttonsContainer;
    /// Stands, unseen, where the next row will go. Null while the list has no contents.
    std::shared_ptr<Clip> linksSensor;
    bool loadAllLinksInstantly = false;
    bool dynamicHeight = false;

private:
    struct Row {
        /// Stays, off the display tree, as the placeholder of a dropped row.
        std::shared_ptr<LinkItem> item;
        /// Not every kind of row keeps its own.
        SharedLink link;
        bool dropped = false;
    };

    /// The part of a vector, and the vector of two parts, along the list and across it.
    double along(QPointF vector) const { return horizontalMenu ? vector.x() : vector.y(); }
    double across(QPointF vector) const { return horizontalMenu ? vector.y() : vector.x(); }
    QPointF vectorOf(double alongList, double acrossList) const;
    QPointF areaSize() const { return {areaRect.width(), areaRect.height()}; }
    double gap() const { return along({myDeltaX, myDeltaY}); }
    double estimatedPitch() const;

    void clear();
    void createLinks();
    void createScroller();
    void saveLastPosition();
    void restoreLastPosition();
    void unLoad();

    /// Follows the list's place on the ticks while it senses, until it has caught up.
    void sense(bool sensing);
    void wake();
    /// Whatever moves on the screen, a tick would change nothing in the list.
    bool hasNothingToFollow() const;
    /// Whether the next tick would leave the list as it is, as the screen is now.
    bool caughtUp() const;
    void controllSensor();
    void fillView();
    bool isSensorInView() const;
    void creatOneLink();
    std::shared_ptr<LinkItem> addRow(int index);
    void recycleRows();
    void drop(Row& row);
    void drawBackground(double extent);
    void updateDynamicLinsBackGround();
    void askForMore();
    void hidePreLoader();

    void giveButtons(const Row& row);
    void placeReloader();
    void animateReloader();

    std::vector<Row> rows_;
    Weak<Clip> noLinksClip_;
    Callback<> requestMore_;
    std::shared_ptr<DisplayObject> preLoader_;
    Weak<DisplayObject> shownPreLoader_;
    bool reverted_ = false;
    /// The links have run out, and more have been asked for.
    bool addingLinksOver_ = false;
    bool sensing_ = false;
    /// Where the container stood when the rows were last looked through; nothing once rows have been placed since.
    std::optional<QPointF> recycledAt_;
};

} // namespace orvanta
