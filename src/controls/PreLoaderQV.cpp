/*
 * Stops the loading animation while it cannot be seen. A change on the stage calls wake(), which
 * arranges one look on the next tick; followScreen() then stops or restarts the animation and
 * notes this in stoppedUnseen_.
 */
#include "controls/PreLoaderQV.h"

#include "base/Obj.h"
#include "platform/display/Stage.h"

namespace orvanta {

void PreLoaderQV::init()
{
    Clip::init();
    Stage::instance().followChanges({this, &PreLoaderQV::wake}, {this, &PreLoaderQV::caughtUp});
}

void PreLoaderQV::setVisible(bool visible)
{
    // Forgets the earlier stop, as playAll() or stopAll() now decides; a later look stops it again
    // if it is still unseen.
    stoppedUnseen_ = false;
    if (visible)
        Obj::playAll(this);
    else
        Obj::stopAll(this);
    Clip::setVisible(visible);
}

void PreLoaderQV::wake()
{
    if (visible())
        on(Event::ENTER_FRAME, this, &PreLoaderQV::followScreen, {.follows = true});
}

bool PreLoaderQV::caughtUp() const
{
    return !hasListener(Event::ENTER_FRAME) || !visible() || isUnseen() == stoppedUnseen_;
}

bool PreLoaderQV::isUnseen() const
{
    return !stage() || !Obj::getVisible(this);
}

void PreLoaderQV::followScreen()
{
    off(Event::ENTER_FRAME, this, &PreLoaderQV::followScreen);
    if (!visible())
        return;
    // One kept for later, a list's animation for its next page among them, would tick for ever.
    const bool unseen = isUnseen();
    if (unseen && !stoppedUnseen_)
        Obj::stopAll(this);
    else if (!unseen && stoppedUnseen_)
        Obj::playAll(this);
    stoppedUnseen_ = unseen;
}

} // namespace orvanta
