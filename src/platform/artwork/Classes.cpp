/*
 * Keeps the registered classes in two maps, one by name that owns the entries and one by type that
 * points into them. The pointers hold because a std::map does not move its entries.
 */
#include "platform/artwork/Classes.h"

#include <map>

namespace orvanta {

namespace {

struct Registry {
    std::map<QString, ClassInfo> byName;
    std::map<std::type_index, const ClassInfo*> byType;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

std::shared_ptr<Object> ClassInfo::create() const
{
    if (!allocate)
        return nullptr;
    auto object = allocate();
    Factory::finish(*object);
    return object;
}

void Classes::add(ClassInfo info)
{
    // The first registration of a name stays, and a type registered under two names is found under
    // its first.
    const ClassInfo& stored = registry().byName.try_emplace(info.name, info).first->second;
    registry().byType.try_emplace(stored.type, &stored);
}

const ClassInfo* Classes::find(const QString& name)
{
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : &found->second;
}

const ClassInfo* Classes::find(std::type_index type)
{
    const auto found = registry().byType.find(type);
    return found == registry().byType.end() ? nullptr : found->second;
}

} // namespace orvanta
