#include "appManager/BackMenuManager.h"

#include "content/History.h"

namespace orvanta {

void BackMenuManager::init()
{
    gotoAndStop(History::backAvailable() ? totalFrames() : 1);
    on(Event::ENTER_FRAME, this, &BackMenuManager::followHistory);
}

void BackMenuManager::followHistory()
{
    if (History::length() > minHistoryRequired)
        nextFrame();
    else
        prevFrame();
}

} // namespace orvanta
