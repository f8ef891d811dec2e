#pragma once

#include "platform/values/Value.h"

namespace orvanta {

class TimeTracer {
public:
    /// Writes the id and the milliseconds since the start to the debug log.
    static void tr(const Value& id);
};

} // namespace orvanta
