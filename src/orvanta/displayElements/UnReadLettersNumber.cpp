#include "orvanta/displayElements/UnReadLettersNumber.h"

#include "orvanta/displayElements/PopNumber.h"
#include "platform/values/Numbers.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void UnReadLettersNumber::init()
{
    badge_ = &part<PopNumber>("num1_mc");
    // A badge in the root's artwork is built before start-up has made the shared requests.
    const Callback<> listen{
        this, [this] { WebManager::data_dashboardLoader->on(Event::COMPLETE, this, &UnReadLettersNumber::showCount); }};
    // The next user must not see this one's count while the first dashboard is on its way.
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_OUT, this, [this] { show(0); });
    if (WebManager::data_dashboardLoader)
        listen();
    else
        after(0, listen);
}

void UnReadLettersNumber::showCount()
{
    show(shownCount(WebManager::data_dashboardLoader->UnreadCount));
}

void UnReadLettersNumber::show(quint32 count)
{
    // The dashboard comes every half minute; a count that stayed the same does not pop again.
    if (std::exchange(shown_, count) != count)
        badge_->setUp(count);
}

} // namespace orvanta
