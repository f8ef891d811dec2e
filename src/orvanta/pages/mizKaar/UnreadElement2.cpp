/*
 * Fills a counter row from its link and, through one pointer shared by all rows, uncovers the
 * previous row's line whenever another row is built.
 */
#include "orvanta/pages/mizKaar/UnreadElement2.h"

#include "controls/TitleText.h"
#include "platform/values/Numbers.h"
#include "service/webService/types/DeskModels.h"

namespace orvanta {

void UnreadElement2::init()
{
    LinkItem::init();
    if (lastLine_)
        lastLine_->setVisible(true);
    lastLine_ = &part("my_line_mc");
    lastLine_->setVisible(false);
}

void UnreadElement2::setUp(const SharedLink& linkData)
{
    const auto counter = linkData->dynamicData.as<DashboardItemModel>();
    // An index past the last icon shows the last: 9 among 6 frames gives 6.
    gotoAndStop(int(std::min(counter->ImageIndex, quint32(totalFrames()))));
    part<TitleText>("name_mc").setUp(counter->Name);
    part<TitleText>("total_mc").setUp(QString::number(shownCount(counter->Value)));
}

} // namespace orvanta
