/*
 * Lays out and fills the announcement page from the one set in NewsConstant; with none set, the
 * artwork stays untouched.
 */
#include "orvanta/pages/news/NewPage.h"

#include "base/DeepPart.h"
#include "controls/TextParag.h"
#include "controls/TitleText.h"
#include "controls/images/LightImage.h"
#include "orvanta/pages/news/NewsConstant.h"
#include "platform/artwork/Theme.h"
#include "service/webService/types/PictureAddress.h"

namespace orvanta {

void NewPage::setUp(const SharedPage&)
{
    const std::shared_ptr<AnnouncementModel> news = NewsConstant::currentNew();
    if (!news)
        return;
    auto& title = deepPart<TitleText>(*this, "title_mc");
    auto& date = deepPart<TitleText>(*this, "date_mc");
    auto& body = deepPart<TextParag>(*this);
    auto& picture = deepPart<LightImage>(*this);

    // The parts lie in a holder whose offset is the page's margin.
    const QPointF margin = title.parent()->position();
    const double width = Constants::pagesSize().width() - 2 * margin.x();
    // Positions count from the holder's corner, so both margins come off. With a page 600 high, a
    // margin of 10, a date 30 high and a gap of 8, the date starts at 550 and the text ends at
    // 542.
    const double dateTop = Constants::pagesSize().height() - 2 * margin.y() - date.height();
    const double textBottom = dateTop - Theme::measure("gap");
    title.setWidth(width);
    date.setWidth(width);
    date.setY(dateTop);

    double bodyLeft = 0;
    // The body gives up half the width and a gap only when there is a picture.
    if (const OptionalText address = pictureAddress(news->ImageUrl)) {
        picture.setUp(address, false, width / 2, textBottom - picture.y());
        bodyLeft = width / 2 + Theme::measure("gap");
    }
    body.setX(bodyLeft);
    body.setWidth(width - bodyLeft);
    body.setHeight(textBottom - body.y());

    title.setUp(news->Title);
    date.setUp(news->StartDateStandard);
    body.setUp(news->Body, {.align = false, .activateLinks = true});
}

} // namespace orvanta
