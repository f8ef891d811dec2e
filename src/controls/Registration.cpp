#include "controls/Registration.h"

#include "controls/PreLoaderQV.h"
#include "controls/sliderMenu/SliderManager.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerControlClasses()
{
    Classes::add<PreLoaderQV>("orvanta.PreLoaderQV");
    Classes::add<SliderButtonSwitcher>("sliderMenu.SliderButtonSwitcher");
}

} // namespace orvanta
