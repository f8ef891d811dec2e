#include "orvanta/displayElements/Switch.h"

namespace orvanta {

namespace {

constexpr double easingDivisor = 5;

} // namespace

void Switch::init()
{
    knob_ = &part("item_mc");
    offY_ = knob_->y();
    setButtonMode(true);
    on(MouseEvent::MOUSE_DOWN, this, [this] { status = !status; });
    on(Event::ENTER_FRAME, this, &Switch::moveKnob);
    on(Event::REMOVED_FROM_STAGE, this, [this] { off(Event::ENTER_FRAME, this); });
}

void Switch::moveKnob()
{
    const double target = status ? -offY_ : offY_;
    knob_->setY(knob_->y() + (target - knob_->y()) / easingDivisor);
}

} // namespace orvanta
