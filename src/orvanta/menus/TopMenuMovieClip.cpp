/*
 * Sets a bar to the layout of the device and gives the derived bars their means of finding
 * buttons, reaching the drop-down and taking parts off.
 */
#include "orvanta/menus/TopMenuMovieClip.h"

#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "controls/popForm/PopMenu.h"

namespace orvanta {

namespace {

constexpr int phoneFrame = 1;
constexpr int tabletFrame = 2;

} // namespace

void TopMenuMovieClip::init()
{
    gotoAndStop(DevicePrefrence::isTablet() ? tabletFrame : phoneFrame);
    back_mc = findPart<Clip>("back_mc");
}

PopMenu& TopMenuMovieClip::dropDown() const
{
    PopMenu* found = Obj::findThisClass<PopMenu>(this);
    if (!found)
        throw DesignError("The top bar " + name() + " has no drop-down");
    return *found;
}

Clip* TopMenuMovieClip::button(const QString& path) const
{
    Clip& found = part<Clip>(path);
    found.setButtonMode(true);
    return &found;
}

std::shared_ptr<Clip> TopMenuMovieClip::detach(const QString& name)
{
    // The shared pointer is taken before the removal, so that the part still has an owner when its
    // parent lets it go.
    auto detached = share(&part<Clip>(name));
    detached->removeFromParent();
    return detached;
}

} // namespace orvanta
