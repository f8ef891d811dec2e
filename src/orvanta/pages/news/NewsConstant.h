#pragma once

#include "service/webService/types/DeskModels.h"

namespace orvanta {

/// Hands the tapped announcement to the announcement page.
class NewsConstant {
public:
    static inline const QString news_page_id = "news_page_id";

    /// Null until one has been opened in this run.
    static const std::shared_ptr<AnnouncementModel>& currentNew() { return currentNew_; }
    static void setCurrentNew(std::shared_ptr<AnnouncementModel> announcement);

private:
    static inline std::shared_ptr<AnnouncementModel> currentNew_;
};

} // namespace orvanta
