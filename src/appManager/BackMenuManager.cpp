/*
 * Winds a clip towards its last or first frame as the history grows and shrinks; the frame
 * listener removes itself on arrival, and each history change puts it back.
 */
#include "appManager/BackMenuManager.h"

#include "content/History.h"

namespace orvanta {

void BackMenuManager::init()
{
    // Sets only the starting frame; the listener added next then moves the clip by its own test on
    // the history's length.
    gotoAndStop(History::backAvailable() ? totalFrames() : 1);
    listen();
    History::changes().on(Event::CHANGE, this, &BackMenuManager::listen);
}

void BackMenuManager::listen()
{
    on(Event::ENTER_FRAME, this, &BackMenuManager::followHistory);
}

void BackMenuManager::followHistory()
{
    const bool shows = History::length() > minHistoryRequired;
    if (shows)
        nextFrame();
    else
        prevFrame();
    // Until the history changes again.
    if (currentFrame() == (shows ? totalFrames() : 1))
        off(Event::ENTER_FRAME, this, &BackMenuManager::followHistory);
}

} // namespace orvanta
