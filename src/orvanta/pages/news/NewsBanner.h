#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class GetAnnouncement;
class NewsBannerContent;
class NewsSlider;
class NewsSliderEvent;

/// The announcements box: the card of the announcement whose dot is selected.
class NewsBanner : public Clip {
protected:
    void init() override;

private:
    void onLoaded();
    void showCard(const NewsSliderEvent& selection);

    std::shared_ptr<GetAnnouncement> request_;
    NewsSlider* slider_ = nullptr;
    Clip* cards_ = nullptr;
    Weak<Clip> loader_;
    Weak<NewsBannerContent> card_;
    std::optional<quint32> shownIndex_;
};

} // namespace orvanta
