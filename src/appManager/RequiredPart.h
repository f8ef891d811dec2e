#pragma once

#include "base/Obj.h"

namespace orvanta {

/// The first T anywhere in the clip; throws DesignError when its artwork has none.
template <class T>
T& requiredPart(const Clip& clip, const QString& description)
{
    T* found = Obj::findThisClass<T>(&clip, true);
    if (!found)
        throw DesignError("The artwork of " + clip.name() + " holds no " + description);
    return *found;
}

} // namespace orvanta
