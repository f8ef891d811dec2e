/*
 * Enters the fax page and the reminder types in the Classes table under dotted names, so the
 * strings must stay the same as those used to look them up.
 */
#include "orvanta/pages/remind/RemindClasses.h"

#include "orvanta/fax/FaxPage.h"
#include "orvanta/pages/remind/RemindGenerator.h"
#include "orvanta/pages/remind/RemindItem.h"
#include "orvanta/pages/remind/ReminderList.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerRemindClasses()
{
    Classes::add<FaxPage>("orvanta.fax.FaxPage");
    Classes::add<RemindGenerator>("orvanta.pages.remind.RemindGenerator");
    Classes::add<RemindItem>("orvanta.pages.remind.RemindItem");
    Classes::add<ReminderList>("orvanta.pages.remind.ReminderList");
}

} // namespace orvanta
