/*
 * Loads the announcements and shows one card at a time. The slider gets their number, and its
 * selection events drive showCard().
 */
#include "orvanta/pages/news/NewsBanner.h"

#include "base/DeepPart.h"
#include "controls/PreLoaderQV.h"
#include "orvanta/pages/news/NewsBannerContent.h"
#include "orvanta/pages/news/NewsSlider.h"
#include "service/webService/webCallers/DeskRequests.h"

namespace orvanta {

void NewsBanner::init()
{
    const QPointF centre = localBounds().center();
    loader_ = add<PreLoaderQV>();
    loader_->setPosition(centre);

    cards_ = &part<Clip>("container_mc");
    // Clears what the artwork holds there, so that the holder has only cards made by showCard().
    cards_->removeAllChildren();
    slider_ = &deepPart<NewsSlider>(*this);
    slider_->on(NewsSliderEvent::ITEM_SELECTED, this, &NewsBanner::showCard);

    request_ = make<GetAnnouncement>();
    request_->on(Event::COMPLETE, this, &NewsBanner::onLoaded);
    // Only a lost connection is asked again; after a refusal the banner shows what it has.
    request_->on(Event::UNLOAD, this, [this] {
        if (!request_->reLoad())
            onLoaded();
    });
    request_->load();
    on(Event::REMOVED_FROM_STAGE, this, [this] { request_->cansel(); });
}

void NewsBanner::onLoaded()
{
    removeChild(loader_);
    slider_->setUp(quint32(request_->data.size()));
    if (DisplayObject* notice = findPart("no_news_mc"))
        notice->setVisible(request_->data.empty());
}

void NewsBanner::showCard(const NewsSliderEvent& selection)
{
    // Selecting the shown card again would only fade it out and in. The range test also covers an
    // empty list, where no index is valid.
    if (shownIndex_ == selection.itemIndex || selection.itemIndex >= request_->data.size())
        return;
    shownIndex_ = selection.itemIndex;
    // The old card removes itself after its fade, so for a moment both lie in the holder.
    if (card_)
        card_->kill();
    card_ = cards_->add<NewsBannerContent>();
    card_->setUp(request_->data[selection.itemIndex]);
}

} // namespace orvanta
