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
    if (flush)
        store().flush();
}

} // namespace orvanta
