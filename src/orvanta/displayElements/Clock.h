#pragma once

#include "platform/display/Clip.h"

/// Apart from the rest, where `Clock` is the source of time.
namespace orvanta::displayElements {

/// A clock face that shows the local time.
class Clock : public Clip {
protected:
    void init() override;

private:
    void showTime();

    /// Its frame n stands for second n - 1.
    Clip* seconds_ = nullptr;
    Clip* minuteHand_ = nullptr;
    Clip* hourHand_ = nullptr;
    Clip* afternoonMark_ = nullptr;
};

} // namespace orvanta::displayElements
