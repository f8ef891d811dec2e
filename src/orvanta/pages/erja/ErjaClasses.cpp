/*
 * Enters the referral clips in the Classes register, each under a dotted name.
 */
#include "orvanta/pages/erja/ErjaClasses.h"

#include "orvanta/pages/erja/AddErjaPage.h"
#include "orvanta/pages/erja/ErjaPage.h"
#include "orvanta/pages/erja/ErjaPageFull.h"
#include "orvanta/pages/erja/ReceiverList.h"
#include "orvanta/pages/erja/erjaFullPageElements/ErjaDynamicItem.h"
#include "orvanta/pages/erja/erjaFullPageElements/ReceiverListItem.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferOptionMenu.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerErjaClasses()
{
    // The name is a plain string that the compiler cannot check against the type beside it, so a
    // renamed C++ class keeps its string, and a mistyped string still compiles.
    Classes::add<AddErjaPage>("orvanta.pages.erja.AddErjaPage");
    Classes::add<ErjaMenu>("orvanta.pages.erja.ErjaMenu");
    Classes::add<ErjaPage>("orvanta.pages.erja.ErjaPage");
    Classes::add<ErjaPageFull>("orvanta.pages.erja.ErjaPageFull");
    Classes::add<ReceiverList_2>("orvanta.pages.erja.ReceiverList_2");
    // For the clips from here on, the erjaFullPageElements part belongs to the name, just as their
    // headers lie in that folder.
    Classes::add<ErjaDynamicItem>("orvanta.pages.erja.erjaFullPageElements.ErjaDynamicItem");
    Classes::add<ReceiverListItem>("orvanta.pages.erja.erjaFullPageElements.ReceiverListItem");
    Classes::add<RefferField>("orvanta.pages.erja.erjaFullPageElements.RefferField");
    Classes::add<RefferOptionMenu>("orvanta.pages.erja.erjaFullPageElements.RefferOptionMenu");
}

} // namespace orvanta
