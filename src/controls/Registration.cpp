#include "controls/Registration.h"

#include "platform/artwork/Classes.h"

namespace orvanta {

void registerControlClasses() {}

} // namespace orvanta
