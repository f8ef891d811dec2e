#include "controls/Registration.h"

#include "controls/PreLoaderQV.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerControlClasses()
{
    Classes::add<PreLoaderQV>("orvanta.PreLoaderQV");
}

} // namespace orvanta
