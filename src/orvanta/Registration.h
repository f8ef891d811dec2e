#pragma once

namespace orvanta {

/// Makes the classes of this layer, and of those below it, known by their names.
void registerScreenClasses();

} // namespace orvanta
