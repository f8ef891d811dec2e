#include "orvanta/Registration.h"

#include "appManager/Registration.h"
#include "orvanta/displayElements/InsertText.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerScreenClasses()
{
    registerAppManagerClasses();
    Classes::add<InsertText>("orvanta.displayElements.InsertText");
}

} // namespace orvanta
