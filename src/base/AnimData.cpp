/*
 * Animates clips through listeners on their frame event: a fade changes the opacity by a step each
 * tick, a frame run moves the clip by one frame. Each start first removes the clip's listeners of
 * its own kind, so a new fade or run replaces the old one and leaves the other kind running.
 */
#include "base/AnimData.h"

namespace orvanta {

namespace {

/// The state of an animation lies in the listeners that these two own on its clip.
Object fades;
Object frameRuns;

/// Twenty steps of 0.05 do not add up to exactly 1.
constexpr double tolerance = 1e-9;

void fade(DisplayObject* clip, const Callback<>& afterFunc, double step, double target)
{
    // The target alone decides the direction, so a step of -0.1 fades in just as 0.1 does.
    step = std::abs(step != 0 ? step : AnimData::alphaV) * (target > 0 ? 1 : -1);
    AnimData::cansel(clip);
    clip->on(Event::REMOVED_FROM_STAGE, &fades, [clip] { AnimData::cansel(clip); });
    clip->on(Event::ENTER_FRAME, &fades, [=] {
        const double alpha = clip->alpha() + step;
        const bool ended = target > 0 ? alpha >= 1 - tolerance : alpha <= tolerance;
        clip->setAlpha(ended ? target : alpha);
        if (ended) {
            // Removed before the callback, so that a fade which the callback starts on this clip
            // survives.
            AnimData::cansel(clip);
            afterFunc();
        }
    });
}

void runFrames(Clip* clip, bool forward)
{
    clip->offAll(&frameRuns);
    clip->on(Event::ENTER_FRAME, &frameRuns, [clip, forward] {
        forward ? clip->nextFrame() : clip->prevFrame();
        if (clip->currentFrame() == (forward ? clip->totalFrames() : 1))
            clip->offAll(&frameRuns);
    });
}

} // namespace

void AnimData::fadeIn(DisplayObject* clip, const Callback<>& afterFunc, double step)
{
    fade(clip, afterFunc, step, 1);
}

void AnimData::fadeOut(DisplayObject* clip, const Callback<>& afterFunc, double step)
{
    fade(clip, afterFunc, step, 0);
}

void AnimData::cansel(DisplayObject* clip)
{
    clip->offAll(&fades);
}

void AnimData::rewind(Clip* clip)
{
    runFrames(clip, false);
}

void AnimData::forward(Clip* clip)
{
    runFrames(clip, true);
}

} // namespace orvanta
