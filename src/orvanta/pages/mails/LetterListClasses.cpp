/*
 * Adds the classes to the Classes registry under their full dotted names, so that they can be
 * created by name.
 */
#include "orvanta/pages/mails/LetterListClasses.h"

#include "orvanta/pages/mails/MailButtonStrips.h"
#include "orvanta/pages/mails/MailsList.h"
#include "orvanta/pages/mails/MainMailLoader.h"
#include "orvanta/pages/mails/SingleMailInterFace.h"
#include "orvanta/pages/mails/reffers/MailReffers.h"
#include "orvanta/pages/mails/reffers/RefferText.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerLetterListClasses()
{
    // The strings are keys that the compiler does not compare with the types: renaming a C++ class
    // leaves its key unchanged, and a mistyped key still compiles.
    Classes::add<MaildButtonInterface>("orvanta.pages.mails.MaildButtonInterface");
    Classes::add<MailsList>("orvanta.pages.mails.MailsList");
    Classes::add<MainButtonInterface2>("orvanta.pages.mails.MainButtonInterface2");
    Classes::add<MainMailLoader>("orvanta.pages.mails.MainMailLoader");
    Classes::add<SingleMailInterFace>("orvanta.pages.mails.SingleMailInterFace");
    Classes::add<MailReffers>("orvanta.pages.mails.reffers.MailReffers");
    Classes::add<RefferText>("orvanta.pages.mails.reffers.RefferText");
}

} // namespace orvanta
