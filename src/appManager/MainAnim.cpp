/*
 * Moves the clip one frame a tick towards a target frame, reports the arrival once, and then drops
 * its listener until the next target is set.
 */
#include "appManager/MainAnim.h"

#include "appManager/App.h"

namespace orvanta {

void MainAnim::init()
{
    // goHome and goInternalPage index the first two labels without a check, so a clip with fewer
    // is refused here.
    if (labels().size() < 2)
        throw DesignError("The shell animation needs two frame labels");
    ME = this;
    stop();
    on(Event::ENTER_FRAME, this, &MainAnim::step);
}

void MainAnim::headFor(int frame)
{
    targetFrame_ = frame;
    reported_ = false;
    on(Event::ENTER_FRAME, this, &MainAnim::step);
}

void MainAnim::step()
{
    // After this jump the frame already equals the target, so the report goes out in the same
    // tick.
    if (App::skipAnimations)
        gotoAndStop(targetFrame_);
    if (currentFrame() < targetFrame_)
        nextFrame();
    else if (currentFrame() > targetFrame_)
        prevFrame();
    else if (!std::exchange(reported_, true))
        dispatch(AppEvent({}, AppEvent::MAIN_ANIM_IS_READY));
    else
        off(Event::ENTER_FRAME, this, &MainAnim::step);
}

} // namespace orvanta
