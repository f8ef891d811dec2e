/*
 * Fades a highlight in and out by where the pointer is during a press. The presses are heard on
 * the stage, so one that begins outside and moves in counts too. The position is checked on ticks,
 * which end with the release.
 */
#include "orvanta/displayElements/ShowOnMouseOver.h"

#include "base/AnimData.h"
#include "platform/display/Stage.h"

namespace orvanta {

void ShowOnMouseOver::init()
{
    setAlpha(0);
    whenOnStage({this, &ShowOnMouseOver::startListening});
    on(Event::REMOVED_FROM_STAGE, this, &ShowOnMouseOver::stopListening);
}

void ShowOnMouseOver::startListening()
{
    // It follows the pointer while a finger is down, and until it has faded out after.
    const auto press = [this](bool pressed) {
        pressed_ = pressed;
        on(Event::ENTER_FRAME, this, &ShowOnMouseOver::follow);
    };
    stage()->on(MouseEvent::MOUSE_DOWN, this, [press] { press(true); });
    stage()->on(MouseEvent::MOUSE_UP, this, [press] { press(false); });
    on(Event::ENTER_FRAME, this, &ShowOnMouseOver::follow);
}

void ShowOnMouseOver::stopListening()
{
    // These listeners sit on the stage, not on this clip, so they are taken off there.
    Stage::instance().offAll(this);
    off(Event::ENTER_FRAME, this);
}

void ShowOnMouseOver::follow()
{
    const bool wanted = pressed_ && takesMouse() && localBounds().contains(mousePosition());
    // The rest of this call still runs, so the release starts the fade-out.
    if (!pressed_)
        off(Event::ENTER_FRAME, this, &ShowOnMouseOver::follow);
    // A fade starts only when the wish changes, not anew on every tick.
    if (std::exchange(shown_, wanted) == wanted)
        return;
    if (wanted)
        AnimData::fadeIn(this);
    else
        AnimData::fadeOut(this);
}

bool ShowOnMouseOver::takesMouse() const
{
    // One disabled container further up is enough to keep the highlight away.
    for (const Container* object = this; object; object = object->parent()) {
        if (!object->mouseEnabled())
            return false;
    }
    return true;
}

} // namespace orvanta
