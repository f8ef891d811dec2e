#include "appManager/Registration.h"

#include "media/Registration.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerAppManagerClasses()
{
    registerMediaClasses();
}

} // namespace orvanta
