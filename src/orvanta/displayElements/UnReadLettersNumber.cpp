#include "orvanta/displayElements/UnReadLettersNumber.h"

#include "orvanta/displayElements/PopNumber.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void UnReadLettersNumber::init()
{
    badge_ = &part<PopNumber>("num1_mc");
    // A badge in the root's artwork is built before start-up has made the shared requests.
    const Callback<> listen{
        this, [this] { WebManager::data_dashboardLoader->on(Event::COMPLETE, this, &UnReadLettersNumber::showCount); }};
    if (WebManager::data_dashboardLoader)
        listen();
    else
        after(0, listen);
}

void UnReadLettersNumber::showCount()
{
    badge_->setUp(WebManager::data_dashboardLoader->UnreadCount);
}

} // namespace orvanta
