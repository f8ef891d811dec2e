/*
 * Stores the announcement and, if update_news_title is on and it is not null, retitles its page,
 * using an empty title where it has none.
 */
#include "orvanta/pages/news/NewsConstant.h"

#include "base/Constants.h"
#include "content/Contents.h"

namespace orvanta {

void NewsConstant::setCurrentNew(std::shared_ptr<AnnouncementModel> announcement)
{
    currentNew_ = std::move(announcement);
    if (Constants::update_news_title && currentNew_) {
        const SharedPage page = Contents::getPage(news_page_id);
        page->title = currentNew_->Title.value_or("");
        Contents::addSinglePageData(page);
    }
}

} // namespace orvanta
