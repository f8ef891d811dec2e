#pragma once

#include "platform/display/Clip.h"
#include "service/webService/types/DeskModels.h"

namespace orvanta {

/// The card of one announcement. A tap opens the announcement page.
class NewsBannerContent : public Clip {
public:
    /// Fills the card and fades it in.
    void setUp(std::shared_ptr<AnnouncementModel> announcement);
    /// Fades the card out and removes it.
    void kill();

protected:
    void init() override;

private:
    void open();

    std::shared_ptr<AnnouncementModel> announcement_;
};

} // namespace orvanta
