/*
 * Fills one announcement's card from artwork that may use either of two sets of part names. The
 * card starts transparent, fades in once filled, and on a tap stores its announcement before
 * asking for the page.
 */
#include "orvanta/pages/news/NewsBannerContent.h"

#include "base/AnimData.h"
#include "base/DeepPart.h"
#include "content/AppEvent.h"
#include "controls/TextParag.h"
#include "controls/TitleText.h"
#include "controls/images/LightImage.h"
#include "orvanta/pages/news/NewsConstant.h"
#include "service/webService/types/PictureAddress.h"

namespace orvanta {

namespace {

// The second name is looked up only when the first is missing.
template <class T>
T& eitherPart(const Container& card, const QString& name, const QString& otherName)
{
    T* found = card.findPart<T>(name);
    return found ? *found : card.part<T>(otherName);
}

} // namespace

void NewsBannerContent::init()
{
    setAlpha(0);
    setButtonMode(true);
    on(MouseEvent::CLICK, this, &NewsBannerContent::open);
}

void NewsBannerContent::setUp(std::shared_ptr<AnnouncementModel> announcement)
{
    announcement_ = std::move(announcement);
    const AnnouncementModel& news = *announcement_;
    // A missing and an empty brief both count as none, and the body stands in.
    const bool hasBrief = !news.Brief.value_or("").isEmpty();
    eitherPart<TitleText>(*this, "title_mc", "title2_mc").setUp(news.Title);
    auto& text = eitherPart<TextParag>(*this, "content_mc", "content2_mc");
    text.setUp(hasBrief ? news.Brief : news.Body, {.align = false});
    // Asked after the text is set, since whether it scrolls depends on its length.
    if (auto* more = findPart<DisplayObject>("more_mc"))
        more->setVisible(text.scrolls());
    eitherPart<TitleText>(*this, "date_mc", "date2_mc").setUp(news.StartDateStandard);

    auto& picture = deepPart<LightImage>(*this);
    picture.setUp2(false);
    if (const OptionalText address = pictureAddress(news.ImageUrl))
        picture.setUp(address, true, 0, 0, 0, 0, Constants::news_keep_image_ratio);
    AnimData::fadeIn(this);
}

void NewsBannerContent::open()
{
    // Set before the dispatch, because the page reads it in its setUp().
    NewsConstant::setCurrentNew(announcement_);
    dispatch(AppEventContent(LinkData(NewsConstant::news_page_id)));
}

void NewsBannerContent::kill()
{
    // A card that is fading out must no longer open its page.
    setMouseEnabled(false);
    setMouseChildren(false);
    AnimData::fadeOut(this, {this, &NewsBannerContent::removeFromParent});
}

} // namespace orvanta
