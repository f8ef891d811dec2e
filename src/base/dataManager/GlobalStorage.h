#pragma once

#include "base/zentrik/JSONParser.h"

namespace orvanta {

/// The small settings store that every part of the application shares.
class GlobalStorage {
public:
    /// Null when the key was never set.
    static Value load(const QString& id);
    static void save(const QString& id, const Value& value, bool flush = true);

    /// Fills the object from the JSON text under the key and gives it back; null when there is no such text.
    template <class Target>
    static Target* loadObject(const QString& id, Target& catcherObject)
    {
        return JSONParser::parse(load(id).toText(), catcherObject);
    }
    /// The values of the JSON array or object under the key; nothing when there is no such text.
    static std::optional<std::vector<quint32>> loadObject2(const QString& id);
    template <class Source>
    static void saveObject(const QString& id, const Source& saverObject, bool flush = true)
    {
        save(id, JSONParser::stringify(saverObject), flush);
    }
};

} // namespace orvanta
