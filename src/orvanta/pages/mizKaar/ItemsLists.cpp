#include "orvanta/pages/mizKaar/ItemsLists.h"

namespace orvanta {

void ItemsLists::init()
{
    DynamicLinks::init();
    deltaY = 0;
    loadAllLinksInstantly = true;
}

void ItemsLists::setUp(const SharedPage& pageData)
{
    DynamicLinks::setUp(pageData);
    // The empty state keeps the designed height.
    if (length() == 0)
        return;
    setHeight(contentHeight());
    DynamicLinks::setUp(pageData);
    lockScroll();
}

} // namespace orvanta
