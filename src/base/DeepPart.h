#pragma once

#include "base/Obj.h"

namespace orvanta {

/// The descendant of that name, which must be there and be a T; throws DesignError otherwise.
template <class T = Clip>
T& deepPart(Container& root, const QString& name)
{
    T* found = Obj::getDeep<T>(name, &root);
    if (!found)
        throw DesignError("The artwork of " + root.name() + " holds no fitting " + name);
    return *found;
}

/// The same for the first descendant of a class.
template <class T>
T& deepPart(const Container& root)
{
    T* found = Obj::findThisClass<T>(&root, true);
    if (!found)
        throw DesignError("The artwork of " + root.name() + " holds no " + typeid(T).name());
    return *found;
}

} // namespace orvanta
