#include "media/Registration.h"

#include "controls/Registration.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerMediaClasses()
{
    registerControlClasses();
}

} // namespace orvanta
