#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// The application's persistent store of texts and bytes by id.
///
/// A value can be loaded the moment it is saved; it is written in the background, and at the latest on exit. Loads
/// read a copy of the database made at start-up, so they never wait for a write.
class SavedDatas2 {
public:
    /// Opens the store, as the first save or load also does. `checkTable` creates a missing table again.
    static void setUp(bool checkTable = false);

    static void save(const QString& id, const Value& data);
    /// Null when there is no value, or none saved after `lastAcceptableDate`.
    static Value load(const QString& id, const std::optional<QDateTime>& lastAcceptableDate = {});
    static Value loadIfNewer(const QString& id, const std::optional<QDateTime>& lastDate = {})
    {
        return load(id, lastDate);
    }
};

} // namespace orvanta
