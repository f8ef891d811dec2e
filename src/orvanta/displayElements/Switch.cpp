#include "orvanta/displayElements/Switch.h"

namespace orvanta {

namespace {

constexpr double easingDivisor = 5;
/// Nearer than this to its place, the knob's next steps would not show: it takes the place and rests.
constexpr double arrivedWithin = 1.0 / 64;

} // namespace

void Switch::init()
{
    knob_ = &part("item_mc");
    offY_ = knob_->y();
    setButtonMode(true);
    on(MouseEvent::MOUSE_DOWN, this, [this] { setStatus(!status_); });
    on(Event::ENTER_FRAME, this, &Switch::moveKnob);
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        left_ = true;
        off(Event::ENTER_FRAME, this);
    });
}

void Switch::setStatus(bool value)
{
    status_ = value;
    if (!left_)
        on(Event::ENTER_FRAME, this, &Switch::moveKnob);
}

void Switch::moveKnob()
{
    const double target = status_ ? -offY_ : offY_;
    const double y = knob_->y() + (target - knob_->y()) / easingDivisor;
    if (std::abs(target - y) >= arrivedWithin)
        return knob_->setY(y);
    knob_->setY(target);
    off(Event::ENTER_FRAME, this, &Switch::moveKnob);
}

} // namespace orvanta
