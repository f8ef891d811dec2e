/*
 * Shows letters in a scrolling column while holding display objects just for rows near the view.
 * Pages from addMailList() collect in myMails_; a tick or a move of the container runs
 * showRowsInView(), which lays out further letters until the detector has passed the bottom of the
 * screen, then builds, drops and pictures rows by range. places_ and rows_ grow in step, one entry
 * per laid-out row, while myMails_ may run ahead of them. The tick also asks for the next page and
 * reports a pull; otherwise it ends itself after one run, and wake() has to start it again.
 */
#include "orvanta/pages/mails/MailsList.h"

#include "base/AnimData.h"
#include "base/Constants.h"
#include "content/Lang.h"
#include "controls/ScrollZK.h"
#include "orvanta/pages/mails/SingleMailInterFace.h"
#include "orvanta/pages/mails/SingleMailItem.h"
#include "platform/display/Stage.h"
#include "text/UnicodeStatic.h"

#include <algorithm>

namespace orvanta {

namespace {

/// A row farther from the view than this gives up its picture.
constexpr double pictureKeepingDistance = 200;
/// A row at rest farther from the view than this gives up its display object.
constexpr double rowKeepingDistance = 3000;

} // namespace

/// What the scroller moves and measures.
class MailsList::RowContainer : public Clip {
public:
    double height() const override { return scrollLength; }
    void setY(double y) override
    {
        // Compared before the base call overwrites the old value; an unchanged y then costs no
        // pass over the rows.
        const bool moves = y != this->y();
        Clip::setY(y);
        if (moves)
            onMoved();
    }

    /// Leaves out the refresher, which hangs above the first row.
    double scrollLength = 0;
    /// A drag also moves the rows between ticks, and no frame may show a gap.
    Callback<> onMoved;
};

void MailsList::init()
{
    // The overridden width() reports size_, which reset() has yet to set, so the base class is
    // asked for the symbol's own width.
    const double placedWidth = Clip::width();
    refresher_ = &part<Clip>("refresher_mc");
    refresher_->part<TextField>("text_txt").setText(UnicodeStatic::convert(Lang::t("refresh_mail_page")));
    areaDetector_ = &part<Clip>("detector_mc");
    preLoader_ = &areaDetector_->part<Clip>("preloader_mc");
    preLoader_->setVisible(false);

    container_ = share(add<RowContainer>());
    container_->onMoved = {this, &MailsList::showRowsInView};
    container_->addChild(share(refresher_));
    container_->addChild(share(areaDetector_));
    // The detector moves with every new row, which would have the bounds of all rows measured again.
    rowLayer_ = container_->add<Clip>();

    reset(placedWidth, Constants::pagesSize().height());
    whenOnStage({this, [this] {
                     following_ = true;
                     Stage::instance().followChanges({this, &MailsList::wake});
                     wake();
                 }});
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        following_ = false;
        off(Event::ENTER_FRAME, this);
    });
}

void MailsList::wake()
{
    // Off the stage this does nothing. A page added before the list is shown is caught up with by
    // the wake() on arrival.
    if (following_)
        on(Event::ENTER_FRAME, this, &MailsList::controllDetector);
}

void MailsList::setUp(bool activateRefresh, bool activeSlideOptions)
{
    refresher_->setVisible(activateRefresh);
    activeSlideOptions_ = activeSlideOptions;
}

void MailsList::reset(double width, double height)
{
    size_ = {width, height};
    myMails_.clear();
    for (const auto& row : std::exchange(rows_, {})) {
        if (row)
            row->removeFromParent();
    }
    places_.clear();
    // The ranges index rows_ and places_, so they must become empty together with them, before the
    // container is moved below.
    pictured_ = kept_ = {};
    held_.clear();
    template_ = make<SingleMailInterFace>(width);

    // With a back_mc 80 high the refresher stands at y = -80, so a pull counts once the container
    // is past y = 80 and still pressed.
    refresher_->setPosition({width / 2, -refresher_->part("back_mc").height()});
    areaDetector_->setY(0);
    preLoader_->setX(width / 2);
    // Takes the presses below a short list.
    container_->graphics().clear();
    container_->graphics().fillRect({QPointF(), size_}, Qt::transparent);
    container_->setPosition({0, 0});
    updateScrollLength();
    make<ScrollZK>(container_.get(), QRectF(QPointF(), size_),
                   ScrollOptions{.freeScrollOnTarget_TD = true, .activeEffect = false});
}

void MailsList::addMailList(const Models<InboxModel>& mails, quint32 total, const Callback<>& askMore)
{
    const bool isFirstPage = myMails_.empty();
    preLoader_->setVisible(false);
    myMails_.insert(myMails_.end(), mails.begin(), mails.end());
    // An empty page drops the callback, which makes expectsMore() false whatever total it came
    // with.
    askForMore_ = mails.empty() ? Callback<>() : askMore;
    totalMails_ = total;
    updateScrollLength();
    wake();

    setVisible(!myMails_.empty());
    if (myMails_.empty()) {
        dispatch(MailEvent(MailEvent::MAIL_SELECTED));
    } else if (isFirstPage) {
        setAlpha(0);
        AnimData::fadeIn(this);
    }
}

void MailsList::controllDetector()
{
    showRowsInView();
    if (isEndOnScreen() && expectsMore()) {
        preLoader_->setVisible(true);
        // The callback is taken out before it runs: later ticks cannot ask for the same page
        // twice, and a page added during the call can store the next callback without losing it.
        std::exchange(askForMore_, {})();
    }
    // A fling that overshoots the first row is no pull.
    if (refresher_->visible() && container_->y() + refresher_->y() > 0 && Stage::instance().input().isPressed()) {
        dispatch(MailEvent(MailEvent::REFRESH_NEEDED));
        // The tick stays on here, so the event is repeated for as long as the pull lasts.
        return;
    }
    // Until the screen changes again.
    off(Event::ENTER_FRAME, this, &MailsList::controllDetector);
}

void MailsList::showRowsInView()
{
    // Each added row pushes the detector down by its height, so the loop stops at the bottom of
    // the screen or at the last letter received.
    while (places_.size() < myMails_.size() && isEndOnScreen())
        addOtherMailToList();

    const RowRange near = rowsWithin(pictureKeepingDistance);
    keepRows(rowsWithin(rowKeepingDistance), near);
    // Two distances are at work: a row 150 away keeps a picture it already has but is not told to
    // get one, so small scrolls back and forth change nothing.
    for (std::size_t index = pictured_.begin; index < pictured_.end; ++index) {
        if (!near.holds(index) && rows_[index])
            rows_[index]->keepPicture(false);
    }
    pictured_ = near;

    // Measured afresh, because a row rebuilt in keepRows() may have changed its height and moved
    // those below it.
    const RowRange inView = rowsWithin(0);
    for (std::size_t index = inView.begin; index < inView.end; ++index)
        rows_[index]->keepPicture(true);
}

void MailsList::keepRows(RowRange kept, RowRange wanted)
{
    for (std::size_t index = kept_.begin; index < kept_.end; ++index) {
        if (!kept.holds(index) && rows_[index])
            held_.push_back(index);
    }
    kept_ = kept;
    // Leavers all pass through held_, and those at rest are dropped in this same call. A row that
    // has scrolled back into range is just taken off the list and keeps its object; one still
    // moving waits for a later pass.
    std::erase_if(held_, [&](std::size_t index) {
        if (kept.holds(index))
            return true;
        if (!rows_[index]->isAtRest())
            return false;
        dropRow(index);
        return true;
    });
    // Rows are built within 200 of the view but kept up to 3000, so a row built at the edge has
    // 2800 more to travel before it can be dropped.
    for (std::size_t index = wanted.begin; index < wanted.end; ++index) {
        if (!rows_[index])
            rows_[index] = buildRow(index);
    }
}

void MailsList::dropRow(std::size_t index)
{
    rows_[index]->removeFromParent();
    rows_[index] = nullptr;
}

std::shared_ptr<SingleMailItem> MailsList::buildRow(std::size_t index)
{
    const RowPlace& place = places_[index];
    const auto row = make<SingleMailItem>(int(index), myMails_[index], place.slides, template_);
    row->setY(place.y);
    rowLayer_->addChild(row);
    // A letter drawn again in another style may take another height; the rows below make room.
    if (const double growth = row->height() - place.height; growth != 0) {
        // A row that returns 120 high instead of 100 moves the places and live rows below it, and
        // the detector, by 20. For a newly added row the stored height is 0, so the growth is its
        // full height.
        places_[index].height = row->height();
        for (std::size_t below = index + 1; below < places_.size(); ++below) {
            places_[below].y += growth;
            if (rows_[below])
                rows_[below]->setY(places_[below].y);
        }
        areaDetector_->setY(areaDetector_->y() + growth);
        updateScrollLength();
    }
    return row;
}

void MailsList::addOtherMailToList()
{
    const std::size_t index = places_.size();
    places_.push_back({.y = areaDetector_->y(), .slides = activeSlideOptions_});
    rows_.push_back(nullptr);
    rows_[index] = buildRow(index);
    // Stretching both ranges over the new row lets the next range check treat it like the others
    // and release it if it lies outside.
    pictured_.end = kept_.end = places_.size();
    areaDetector_->setY(places_[index].y + places_[index].height);
    updateScrollLength();
}

bool MailsList::isEndOnScreen() const
{
    // Compared in stage coordinates: the bottom of the screen counts here, not the list's own
    // height().
    return areaDetector_->localToGlobal().y() < Stage::instance().visibleArea().bottom();
}

bool MailsList::expectsMore() const
{
    return askForMore_ && myMails_.size() < totalMails_;
}

MailsList::RowRange MailsList::rowsWithin(double distanceFromView) const
{
    // The binary searches rely on places_ running downwards in letter order. With the container at
    // y = -500, a height of 800 and a distance of 200, the range spans 300 to 1500: a row from 250
    // to 350 is in, one starting at 1500 is out.
    const double top = -container_->y() - distanceFromView;
    const double bottom = -container_->y() + height() + distanceFromView;
    const auto countWhile = [this](const auto& holds) {
        return std::size_t(std::ranges::partition_point(places_, holds) - places_.begin());
    };
    return {countWhile([&](const RowPlace& place) { return place.y + place.height <= top; }),
            countWhile([&](const RowPlace& place) { return place.y < bottom; })};
}

void MailsList::updateScrollLength()
{
    // While more is to come, the detector's height is added, which leaves room for the loader
    // inside it. Three rows of 100 with nothing to follow in a view of 800 give 801, not 300.
    const bool goesOn = places_.size() < myMails_.size() || expectsMore() || preLoader_->visible();
    const double length = areaDetector_->y() + (goesOn ? areaDetector_->height() : 0);
    // The scroller lets only content that is longer than the view be pulled.
    container_->scrollLength = std::max(length, height() + 1);
}

} // namespace orvanta
