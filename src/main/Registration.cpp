#include "main/Registration.h"

#include "orvanta/Registration.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerAllClasses()
{
    registerScreenClasses();
}

} // namespace orvanta
