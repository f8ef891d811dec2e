#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// The small settings store that every part of the application shares.
class GlobalStorage {
public:
    /// Null when the key was never set.
    static Value load(const QString& id);
    static void save(const QString& id, const Value& value, bool flush = true);
};

} // namespace orvanta
