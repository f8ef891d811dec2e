#include "appManager/TitleManager.h"

#include "base/DeepPart.h"
#include "controls/TitleText.h"

namespace orvanta {

void TitleManager::init()
{
    stop();
    title_ = &deepPart<TitleText>(*this);
    currentEvent = toEvent_ = std::make_shared<AppEvent>();
    on(Event::ENTER_FRAME, this, &TitleManager::step);
}

void TitleManager::setUp(const AppEvent& request, bool forceToRefresh)
{
    toEvent_ = request.keep();
    forced_ = forceToRefresh;
}

bool TitleManager::changeIsDue() const
{
    return forced_ || toEvent_->myType == AppEvent::home || toEvent_->myType == AppEvent::refresh ||
           toEvent_->myID != currentEvent->myID;
}

void TitleManager::step()
{
    if (!changeIsDue())
        return nextFrame();
    prevFrame();
    if (currentFrame() > 1)
        return;

    forced_ = false;
    if (toEvent_->myType == AppEvent::refresh)
        toEvent_ = currentEvent;
    else
        currentEvent = toEvent_;

    const AppEventContent* page = currentEvent->myType == AppEvent::home ? nullptr : currentEvent->asContent();
    const QString text = page ? page->pageData->title : QString();
    if (!text.isEmpty() || !title_->text().isEmpty())
        title_->setUp(text);
}

} // namespace orvanta
