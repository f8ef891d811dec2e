/*
 * Sets a drawn clock face to the local time at once and again on every frame tick, until it leaves
 * the stage.
 */
#include "orvanta/displayElements/Clock.h"

#include "platform/events/Clock.h"

namespace orvanta::displayElements {

void Clock::init()
{
    seconds_ = &part<Clip>("sec_mc");
    minuteHand_ = &part<Clip>("min_mc");
    hourHand_ = &part<Clip>("houre_mc");
    afternoonMark_ = &part<Clip>("pm_mc");
    showTime();
    on(Event::ENTER_FRAME, this, &Clock::showTime);
    on(Event::REMOVED_FROM_STAGE, this, [this] { off(Event::ENTER_FRAME, this); });
}

void Clock::showTime()
{
    const QTime time = orvanta::Clock::now().time();
    seconds_->gotoAndStop(time.second() + 1);
    // At 10:30:30 the minute hand stands at 183 degrees and the hour hand at 315.
    minuteHand_->setRotation(time.minute() * 6 + time.second() / 10.0);
    hourHand_->setRotation(time.hour() % 12 * 30 + time.minute() / 2.0);
    afternoonMark_->setVisible(time.hour() >= 12);
}

} // namespace orvanta::displayElements
