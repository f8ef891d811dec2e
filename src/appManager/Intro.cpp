/*
 * Watches the start-up animation tick by tick, reports its last frame, and stops watching once the
 * clip stands still.
 */
#include "appManager/Intro.h"

#include "base/Constants.h"

namespace orvanta {

void Intro::init()
{
    stop();
    on(Event::ENTER_FRAME, this, &Intro::watchFrames);
}

void Intro::play()
{
    Clip::play();
    // The clip was stopped in init, so the listener added there goes on its first tick; playing
    // has to add it again.
    on(Event::ENTER_FRAME, this, &Intro::watchFrames);
}

void Intro::watchFrames()
{
    // Played again by the shell, it listens again.
    if (!isPlaying())
        return off(Event::ENTER_FRAME, this, &Intro::watchFrames);
    if (currentFrame() == totalFrames()) {
        stop();
        dispatch(FINISHED);
    } else if (Constants::debug_skip_intro && currentFrame() == 2) {
        gotoAndPlay(totalFrames() - 2);
    }
}

} // namespace orvanta
