/*
 * Turns a click into an ImageEvent with the URL held at that moment.
 */
#include "controls/images/Image.h"

namespace orvanta {

void Image::init()
{
    on(MouseEvent::CLICK, this, [this] { dispatch(ImageEvent(ImageEvent::IMAGE_SELECTED, URL)); });
}

void Image::setUp(const OptionalText&, std::optional<bool>, double, double, double, double, bool) {}

} // namespace orvanta
