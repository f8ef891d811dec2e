/*
 * Eases the button strip to the frame that matches how far its row is slid: setAnimate() aims
 * frame_, then ENTER_FRAME steps it until it arrives or the strip leaves the stage.
 */
#include "controls/displayPages/LinkItemButtons.h"

namespace orvanta {

void LinkItemButtons::init()
{
    stop();
    on(Event::REMOVED_FROM_STAGE, this, &LinkItemButtons::stopEasing);
}

void LinkItemButtons::setAnimate(double precent)
{
    frame_.aim(*this, precent);
    if (!frame_.hasArrived())
        on(Event::ENTER_FRAME, this, &LinkItemButtons::easeFrame);
}

void LinkItemButtons::easeFrame()
{
    frame_.step(*this);
    if (frame_.hasArrived())
        stopEasing();
}

void LinkItemButtons::stopEasing()
{
    off(Event::ENTER_FRAME, this, &LinkItemButtons::easeFrame);
}

} // namespace orvanta
