/*
 * Makes the classes known to the artwork by name; main() needs this before createRoot().
 */
#include "main/Registration.h"

#include "main/OrvantaMain.h"
#include "orvanta/Registration.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerAllClasses()
{
    registerScreenClasses();

    Classes::add<OrvantaMain>("OrvantaMain");
}

} // namespace orvanta
