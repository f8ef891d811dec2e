#include "orvanta/Registration.h"

#include "appManager/Registration.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerScreenClasses()
{
    registerAppManagerClasses();
}

} // namespace orvanta
