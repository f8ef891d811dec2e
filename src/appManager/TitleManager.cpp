/*
 * Changes the title while its clip is at the first frame. Each tick runs the clip back while a
 * change is due and forward otherwise, so a request that arrives midway turns it round from where
 * it stands.
 */
#include "appManager/TitleManager.h"

#include "base/DeepPart.h"
#include "controls/TitleText.h"

namespace orvanta {

void TitleManager::init()
{
    stop();
    myTitle = &deepPart<TitleText>(*this);
    // Both start as one shared empty request, so that changeIsDue has two events to compare before
    // the first setUp.
    currentEvent = toEvent = std::make_shared<AppEvent>();
    on(Event::ENTER_FRAME, this, &TitleManager::step);
}

void TitleManager::setUp(const AppEvent& request, bool forceToRefresh)
{
    toEvent = request.keep();
    forced_ = forceToRefresh;
    on(Event::ENTER_FRAME, this, &TitleManager::step);
}

bool TitleManager::changeIsDue() const
{
    return forced_ || toEvent->myType == AppEvent::home || toEvent->myType == AppEvent::refresh ||
           toEvent->myID != currentEvent->myID;
}

void TitleManager::step()
{
    if (!changeIsDue()) {
        nextFrame();
        // Shown in full, it waits for the next request.
        if (currentFrame() == totalFrames())
            off(Event::ENTER_FRAME, this, &TitleManager::step);
        return;
    }
    prevFrame();
    if (currentFrame() > 1)
        return;

    // The force flag is cleared, and a refresh replaced by the current event, only here at the
    // first frame. Left standing, either would keep the change due and the title would never run
    // forward.
    forced_ = false;
    if (toEvent->myType == AppEvent::refresh)
        toEvent = currentEvent;
    else
        currentEvent = toEvent;

    const AppEventContent* page = currentEvent->myType == AppEvent::home ? nullptr : currentEvent->asContent();
    const QString text = page ? page->pageData->title : QString();
    if (!text.isEmpty() || !myTitle->text().isEmpty())
        myTitle->setUp(text);
    // The home state has no title, and stays at the first frame.
    if (!page)
        off(Event::ENTER_FRAME, this, &TitleManager::step);
}

} // namespace orvanta
