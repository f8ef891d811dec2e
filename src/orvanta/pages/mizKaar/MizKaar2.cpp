#include "orvanta/pages/mizKaar/MizKaar2.h"

#include "base/Constants.h"
#include "base/DeepPart.h"
#include "base/Obj.h"
#include "content/History.h"
#include "controls/ScrollZK.h"
#include "orvanta/displayElements/DynamicLogo.h"
#include "orvanta/pages/loginPage/LoginItem.h"
#include "orvanta/pages/loginPage/RecordLinks.h"
#include "orvanta/pages/mizKaar/ItemsLists.h"
#include "orvanta/pages/mizKaar/SokhanRooz.h"
#include "orvanta/pages/mizKaar/UnreadElement2.h"
#include "orvanta/pages/news/NewsBanner.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

constexpr double spaceBelowContent = 50;
/// A server that refuses at once would otherwise be asked again as fast as it can answer.
constexpr qint64 dashboardRetryMs = 1000;

GetDashboardReq& dashboard()
{
    return *WebManager::data_dashboardLoader;
}

} // namespace

void MizKaar2::init()
{
    column_ = &deepPart(*this, "scroll_container_mc");
    countersTitle_ = &deepPart(*this, "list_title_mc");
    countersBackground_ = &deepPart(*this, "background_mc");
    loader_ = &deepPart(*this, "preLoader_mc");
    counters_ = &deepPart<ItemsLists>(*this);
    logo_ = &deepPart<DynamicLogo>(*this);
    position_ = &deepPart<LoginItem>(*this);
    tip_ = &deepPart<SokhanRooz>(*this);
    news_ = &deepPart<NewsBanner>(*this);
    on(Event::REMOVED_FROM_STAGE, this, &MizKaar2::unLoad);

    dashboard().on(Event::COMPLETE, this, &MizKaar2::showCounters);
    dashboard().on(Event::UNLOAD, this, &MizKaar2::askAgain);
    dashboard().load();
}

void MizKaar2::setUp(const SharedPage&)
{
    centreParts();
    showPosition();
    logo_->updateImage();
    make<ScrollZK>(column_, Constants::pagesSize(), ScrollOptions{.freeScrollOnTarget_TD = true});
    dashboard().load();
    drawScrollExtent();
}

void MizKaar2::centreParts()
{
    const double pageWidth = Constants::pagesSize().width();
    for (Clip* box : std::initializer_list<Clip*>{logo_, position_, counters_, tip_, news_, countersBackground_})
        box->setX((pageWidth - box->width()) / 2);
    countersTitle_->setX(countersBackground_->x());
    loader_->setX(pageWidth / 2);
    column_->setX(0);
}

void MizKaar2::showPosition()
{
    position_->setButtonMode(true);
    position_->setUp2(WebManager::getSelectedPosition2(), false);
    position_->on(MouseEvent::CLICK, this, [this] { dispatch(History::lastPage()); });
}

/// Each answer of the dashboard, the half-minute refresh's among them, so that the desk says what the drawer's badge
/// says.
void MizKaar2::showCounters()
{
    const SharedPage counts = pageOfRecords(dashboard().data);
    // The same counters with new values are written into their rows, which keep their place.
    const std::vector<UnreadElement2*> rows = Obj::findAllClass<UnreadElement2>(counters_);
    if (!rows.empty() && rows.size() == counts->links1.size()) {
        for (std::size_t index = 0; index < rows.size(); ++index)
            rows[index]->setUp(counts->links1[index]);
        return;
    }
    counters_->setUp(counts);

    const double height = counters_->y() - countersBackground_->y() + counters_->height();
    const double growth = height - countersBackground_->height();
    countersBackground_->setHeight(height);
    loader_->setVisible(false);
    for (Clip* box : {tip_, news_})
        box->setY(box->y() + growth);
    drawScrollExtent();
}

void MizKaar2::askAgain()
{
    // A refusal would only come again, and goes to the debug log: the counters stay empty.
    if (const auto& failure = dashboard().connectinError; failure && failure->failure != Failure::connection) {
        loader_->setVisible(false);
        return;
    }
    // Unlike a new load, a repetition is not sent once the failure has ended the session.
    retry_.start(dashboardRetryMs, {this, [] { dashboard().reLoad(0); }});
}

void MizKaar2::drawScrollExtent()
{
    column_->graphics().clear();
    const double height = column_->localBounds().bottom() + spaceBelowContent;
    column_->graphics().fillRect({0, 0, Constants::pagesSize().width(), height}, Qt::transparent);
}

void MizKaar2::unLoad()
{
    dashboard().offAll(this);
    retry_.stop();
}

} // namespace orvanta
