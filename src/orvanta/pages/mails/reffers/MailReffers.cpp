/*
 * Fills a scrolling table with rows drawn as pictures, fetching and drawing no more than the view
 * needs. Showing the table makes a request and starts a check on each frame. The check draws held
 * records until the detector, which sits under the last row, passes the lower edge of the list
 * area. When the records run out it asks for a page, and takePage() stores that page and runs the
 * check again. Hiding, leaving the stage or choosing a letter stops both.
 */
#include "orvanta/pages/mails/reffers/MailReffers.h"

#include "base/Obj.h"
#include "controls/Hints.h"
#include "controls/ScrollZK.h"
#include "orvanta/ImageManager.h"
#include "orvanta/pages/mails/reffers/RefferText.h"
#include "service/webService/webCallers/LetterRequests.h"

namespace orvanta {

void MailReffers::init()
{
    list_ = &part<Clip>("list_mc");
    detector_ = &list_->part<Clip>("detector_mc");
    preLoader_ = &detector_->part<Clip>("preloader_mc");
    preLoader_->setVisible(false);
    template_ = &part<RefferText>("template_mc");
    listArea_.moveTop(list_->y());
    on(Event::REMOVED_FROM_STAGE, this, &MailReffers::stopLoading);
}

void MailReffers::setUp(const QRectF& area)
{
    DisplayObject& titles = part("titls_mc");
    titles.setX(area.width() - titles.width());
    part("banner_mc").setWidth(area.width());
    listArea_.setSize({area.width(), area.height() - listArea_.top()});

    detector_->graphics().clear();
    // The transparent rectangle gives the detector its size. For a list area 400 high it is 200
    // high, with the preloader at 100, in its middle.
    detector_->graphics().fillRect({0, 0, listArea_.width(), listArea_.height() / 2}, Qt::transparent);
    preLoader_->setPosition({listArea_.width() / 2, listArea_.height() / 4});
}

void MailReffers::setUp2(const OptionalText& letterCode)
{
    letterCode_ = letterCode;
    buildList();
}

void MailReffers::setVisible(bool visible)
{
    Clip::setVisible(visible);
    if (!visible) {
        stopLoading();
        return;
    }
    buildList();
    request_ = make<GetLetterReferReq>();
    request_->on(Event::COMPLETE, this, &MailReffers::takePage);
    request_->on(Event::UNLOAD, this, &MailReffers::pageFailed);
    on(Event::ENTER_FRAME, this, &MailReffers::controllDetector);
}

void MailReffers::buildList()
{
    stopLoading();
    referrals_.clear();
    loadedRefer_ = 0;
    morePages_ = true;

    list_->removeAllChildren();
    list_->addChild(share(detector_));
    detector_->setY(0);
    preLoader_->setVisible(false);
    make<ScrollZK>(list_, listArea_,
                   ScrollOptions{.targetArea = QRectF(QPointF(), listArea_.size()), .freeScrollOnTarget_TD = true});
}

void MailReffers::stopLoading()
{
    off(Event::ENTER_FRAME, this);
    if (const auto request = std::exchange(request_, nullptr))
        request->cansel();
}

void MailReffers::controllDetector()
{
    // The list's y changes with scrolling, so the sum is where the next row would start. With the
    // list at 100, a lower edge at 500 and rows 60 high, seven rows are drawn, as 100 + 420 is
    // past 500. A visible preloader ends the loop, so one page is awaited at a time.
    while (!preLoader_->visible() && list_->y() + detector_->y() < listArea_.bottom()) {
        if (loadedRefer_ < referrals_.size()) {
            addRow(*referrals_[loadedRefer_++]);
        } else if (morePages_) {
            preLoader_->setVisible(true);
            // Pages are counted from zero: after two pages of ten, 20 / 10 asks for page 2.
            request_->load(letterCode_, quint32(loadedRefer_) / referPerLoad, referPerLoad);
        } else {
            off(Event::ENTER_FRAME, this);
            return;
        }
    }
}

void MailReffers::addRow(const LetterReferDetailModel& referral)
{
    Clip* row = list_->add<Clip>();
    row->addChild(template_->setUp(referral, listArea_.width()));
    row->setY(detector_->y());
    detector_->setY(row->y() + row->height());
    if (!RefferText::hasImage(referral))
        return;
    // The button outlives this call, so it keeps copies and not the reference to the referral.
    const auto showNote = [address = RefferText::getImage(referral), title = referral.LetterReferTypeName] {
        ImageManager::show(address, title.value_or(QString()));
    };
    Obj::setButton(row, {this, showNote});
}

/// The list shows what it has, and asks for nothing more until it is shown again.
void MailReffers::pageFailed()
{
    Hints::hide();
    morePages_ = false;
    preLoader_->setVisible(false);
    off(Event::ENTER_FRAME, this);
}

void MailReffers::takePage()
{
    const auto& page = request_->data;
    referrals_.insert(referrals_.end(), page.begin(), page.end());
    // A short page is the last one, whatever the total says.
    morePages_ = page.size() >= referPerLoad && referrals_.size() < request_->itemCount;
    // Hidden before the check, which does nothing while the preloader is visible.
    preLoader_->setVisible(false);
    controllDetector();
}

} // namespace orvanta
