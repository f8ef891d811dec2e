#include "orvanta/pages/mails/reffers2/MailReffers2.h"

#include "content/AppEvent.h"
#include "controls/displayPages/DynamicLinks.h"
#include "orvanta/ImageManager.h"
#include "platform/artwork/Artwork.h"
#include "service/webService/webCallers/LetterRequests.h"

namespace orvanta {

void MailReffers2::init()
{
    list_ = &part<DynamicLinks>("list_mc");
    list_->myDeltaY = 0;
    list_->on(AppEvent::PAGE_CHANGES, this, &MailReffers2::showPenNote);
    preLoader_ = makeSymbol("PleaseWaitAnimation");

    refferLoader_ = make<GetLetterReferReq>();
    refferLoader_->on(Event::COMPLETE, this, &MailReffers2::takePage);
    // Only a lost connection is asked again; after a refusal the list shows what it has.
    refferLoader_->on(Event::UNLOAD, this, [this] {
        if (!refferLoader_->reLoad())
            list_->noMoreLinks();
    });
    on(Event::REMOVED_FROM_STAGE, this, [this] { refferLoader_->cansel(); });
}

void MailReffers2::setUp(const QRectF& area)
{
    list_->setWidth(area.width());
    list_->setHeight(area.height() - y());
}

void MailReffers2::setVisible(bool visible)
{
    Clip::setVisible(visible);
    refferLoader_->cansel();
    loadedRefer_ = 0;
    list_->noMoreLinks();
    list_->setUp(std::make_shared<PageData>());
    if (visible)
        list_->canGetMore({this, &MailReffers2::loadNextPage}, preLoader_);
}

void MailReffers2::loadNextPage()
{
    refferLoader_->load(letterCode_, loadedRefer_ / referPerLoad, referPerLoad);
}

void MailReffers2::takePage()
{
    loadedRefer_ += referPerLoad;
    if (refferLoader_->data.size() < referPerLoad)
        list_->noMoreLinks();
    list_->addLink(refferLoader_->pageData()->links1);
}

/// A row asks for the page of its link, as any row does; here there is none to go to.
void MailReffers2::showPenNote(AppEventContent& tap)
{
    tap.stopImmediatePropagation();
    const auto referral = tap.linkData->dynamicData.as<LetterReferDetailModel>();
    if (const OptionalText picture = referral->penImage())
        ImageManager::show(*picture, referral->LetterReferTypeName.value_or(QString()));
}

} // namespace orvanta
