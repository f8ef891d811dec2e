#include "controls/PreLoaderQV.h"

#include "base/Obj.h"

namespace orvanta {

void PreLoaderQV::setVisible(bool visible)
{
    if (visible)
        Obj::playAll(this);
    else
        Obj::stopAll(this);
    Clip::setVisible(visible);
}

} // namespace orvanta
