/*
 * Finds a text field in its artwork and writes the application's version there; without a field it
 * throws DesignError.
 */
#include "orvanta/displayElements/VersionMC.h"

#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "platform/text/TextField.h"

namespace orvanta {

void VersionMC::init()
{
    auto* field = Obj::findThisClass<TextField>(this);
    if (!field)
        throw DesignError("The version label holds no text field");
    field->setText(DevicePrefrence::appVersion());
}

} // namespace orvanta
