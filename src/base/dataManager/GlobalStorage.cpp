/*
 * Passes reads and writes to one named local store, and can turn stored JSON text into a flat list
 * of numbers.
 */
#include "base/dataManager/GlobalStorage.h"

#include "platform/storage/LocalStore.h"

namespace orvanta {

namespace {

LocalStore& store()
{
    return LocalStore::open("MyGlobalStorage");
}

} // namespace

Value GlobalStorage::load(const QString& id)
{
    return store().get(id);
}

void GlobalStorage::save(const QString& id, const Value& value, bool flush)
{
    store().set(id, value);
    // With `flush` false the value is only set, so a caller can save several keys and flush with
    // the last.
    if (flush)
        store().flush();
}

std::optional<std::vector<quint32>> GlobalStorage::loadObject2(const QString& id)
{
    const std::optional<Value> json = JSONParser::read(load(id).toText());
    if (!json)
        return std::nullopt;

    std::vector<quint32> numbers;
    for (const Value& item : json->items())
        numbers.push_back(toUint32(item.toNumber()));
    // Only the values of a record are kept, in its own order; their names are lost.
    if (const auto* record = json->as<Record>()) {
        for (const auto& member : *record)
            numbers.push_back(toUint32(member.second.toNumber()));
    }
    return numbers;
}

} // namespace orvanta
