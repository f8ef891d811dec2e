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

} // namespace

/// What the scroller moves and measures.
class MailsList::RowContainer : public Clip {
public:
    double height() const override { return scrollLength; }
    void setY(double y) override
    {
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
    for (const auto& row : std::exchange(rows_, {}))
        row->removeFromParent();
    pictured_ = {};
    template_ = make<SingleMailInterFace>(width);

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
        std::exchange(askForMore_, {})();
    }
    // A fling that overshoots the first row is no pull.
    if (refresher_->visible() && container_->y() + refresher_->y() > 0 && Stage::instance().input().isPressed()) {
        dispatch(MailEvent(MailEvent::REFRESH_NEEDED));
        return;
    }
    // Until the screen changes again.
    off(Event::ENTER_FRAME, this, &MailsList::controllDetector);
}

void MailsList::showRowsInView()
{
    while (rows_.size() < myMails_.size() && isEndOnScreen())
        addOtherMailToList();

    const RowRange near = rowsWithin(pictureKeepingDistance);
    for (std::size_t index = pictured_.begin; index < pictured_.end; ++index) {
        if (index < near.begin || index >= near.end)
            rows_[index]->keepPicture(false);
    }
    pictured_ = near;

    const RowRange inView = rowsWithin(0);
    for (std::size_t index = inView.begin; index < inView.end; ++index)
        rows_[index]->keepPicture(true);
}

void MailsList::addOtherMailToList()
{
    const auto row = make<SingleMailItem>(int(rows_.size()), myMails_[rows_.size()], activeSlideOptions_, template_);
    row->setY(areaDetector_->y());
    rowLayer_->addChild(row);
    rows_.push_back(row);
    pictured_.end = rows_.size();
    areaDetector_->setY(row->y() + row->height());
    updateScrollLength();
}

bool MailsList::isEndOnScreen() const
{
    return areaDetector_->localToGlobal().y() < Stage::instance().visibleArea().bottom();
}

bool MailsList::expectsMore() const
{
    return askForMore_ && myMails_.size() < totalMails_;
}

MailsList::RowRange MailsList::rowsWithin(double distanceFromView) const
{
    const double top = -container_->y() - distanceFromView;
    const double bottom = -container_->y() + height() + distanceFromView;
    const auto countWhile = [this](const auto& holds) {
        return std::size_t(std::ranges::partition_point(rows_, holds) - rows_.begin());
    };
    return {countWhile([&](const auto& row) { return row->y() + row->height() <= top; }),
            countWhile([&](const auto& row) { return row->y() < bottom; })};
}

void MailsList::updateScrollLength()
{
    const bool goesOn = rows_.size() < myMails_.size() || expectsMore() || preLoader_->visible();
    const double length = areaDetector_->y() + (goesOn ? areaDetector_->height() : 0);
    // The scroller lets only content that is longer than the view be pulled.
    container_->scrollLength = std::max(length, height() + 1);
}

} // namespace orvanta
