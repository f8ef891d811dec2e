/*
 * Enters twelve classes of the letter page and its tabs into Classes, each under a dotted name.
 */
#include "orvanta/pages/mails/OpenedMailClasses.h"

#include "orvanta/pages/attaches/AttachItem.h"
#include "orvanta/pages/attaches/MailAttaches.h"
#include "orvanta/pages/mailBody/BodyDisplay.h"
#include "orvanta/pages/mails/MailContents.h"
#include "orvanta/pages/mails/MailMenuButtons.h"
#include "orvanta/pages/mails/OpenedMail.h"
#include "orvanta/pages/mails/SingleMail.h"
#include "orvanta/pages/mails/reffers2/MailReffers2.h"
#include "orvanta/pages/mails/reffers2/RefersLinkItem2.h"
#include "orvanta/pages/mails/yaddasht/MailYaddasht.h"
#include "orvanta/pages/mails/yaddasht/YaddashtSend.h"
#include "orvanta/pages/mails/yaddasht/YaddashtText.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerOpenedMailClasses()
{
    // The names repeat the source folders with dots for slashes, so MailYaddasht in mails/yaddasht
    // becomes "orvanta.pages.mails.yaddasht.MailYaddasht". They are plain strings: renaming or
    // moving a C++ class changes none of them, and the compiler does not notice if a name no
    // longer fits. SingleMailItem and SingleMailInterFace, whose constructors take arguments, are
    // not in this list.
    Classes::add<AttachItem>("orvanta.pages.attaches.AttachItem");
    Classes::add<MailAttaches>("orvanta.pages.attaches.MailAttaches");
    Classes::add<BodyDisplay>("orvanta.pages.mailBody.BodyDisplay");
    Classes::add<MailContents>("orvanta.pages.mails.MailContents");
    Classes::add<MailMenuButtons>("orvanta.pages.mails.MailMenuButtons");
    Classes::add<OpenedMail>("orvanta.pages.mails.OpenedMail");
    Classes::add<SingleMail>("orvanta.pages.mails.SingleMail");
    Classes::add<MailReffers2>("orvanta.pages.mails.reffers2.MailReffers2");
    Classes::add<RefersLinkItem2>("orvanta.pages.mails.reffers2.RefersLinkItem2");
    Classes::add<MailYaddasht>("orvanta.pages.mails.yaddasht.MailYaddasht");
    Classes::add<YaddashtSend>("orvanta.pages.mails.yaddasht.YaddashtSend");
    Classes::add<YaddashtText>("orvanta.pages.mails.yaddasht.YaddashtText");
}

} // namespace orvanta
