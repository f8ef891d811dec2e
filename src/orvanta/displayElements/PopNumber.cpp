/*
 * Runs a count badge through its frames on the ticks. After a wait it steps back to the first
 * frame, writes the number there and plays forward to the last, where it stops listening. A number
 * set midway starts the cycle again from the current frame.
 */
#include "orvanta/displayElements/PopNumber.h"

#include "controls/Tones.h"
#include "platform/device/Device.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

constexpr int delayRangeTicks = 50;

} // namespace

void PopNumber::init()
{
    stop();
    field_ = TextPutter(&part<Clip>("title_txt")).txt;
    listen();
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        removed_ = true;
        off(Event::ENTER_FRAME, this);
    });
}

void PopNumber::listen()
{
    if (!removed_)
        on(Event::ENTER_FRAME, this, &PopNumber::step);
}

void PopNumber::setUp(quint32 newNum, bool silent, bool showZero)
{
    number_ = newNum;
    silent_ = silent;
    showZero_ = showZero;
    rewinding_ = true;
    // A random value of 0.5 gives a wait of 25 ticks.
    delayTicks_ = toInt32(delayRangeTicks * Device::random());
    listen();
}

void PopNumber::step()
{
    if (delayTicks_ > 0)
        --delayTicks_;
    else if (rewinding_)
        rewind();
    else
        advance();
}

void PopNumber::rewind()
{
    prevFrame();
    if (currentFrame() > 1)
        return;
    // A badge with nothing to show waits at its first frame for the next number.
    if (number_ == 0 && !showZero_) {
        // rewinding_ stays true, and setUp() starts the ticks again.
        off(Event::ENTER_FRAME, this, &PopNumber::step);
        return;
    }
    TextPutter::OnButton(field_, QString::number(number_), {.replaceWithBitmap = true});
    rewinding_ = false;
}

void PopNumber::advance()
{
    nextFrame();
    // The tone comes one frame before the end: at frame 9 of 10.
    if (!silent_ && currentFrame() == totalFrames() - 1)
        Tones::popNumber();
    if (currentFrame() == totalFrames())
        off(Event::ENTER_FRAME, this, &PopNumber::step);
}

} // namespace orvanta
