#pragma once

#include "content/LinkData.h"
#include "orvanta/pages/mails/MailEvent.h"
#include "platform/events/Callback.h"

namespace orvanta {

class Folder;

/// The actions on one letter that need a dialogue and a server command, and the way to a letter's own page.
class MailManager {
public:
    /// Asks first; calls back once the server has deleted the letter. The folder may be null.
    static void deleteMail(const std::shared_ptr<Folder>& folder, const SharedMail& mail, const Callback<>& onDeleted);
    /// Calls back only after an archiving that has moved the letter out of its folder.
    static void Archive(const SharedMail& mail, const Callback<>& refreshNeeded = {});
    static void fastArchive(const SharedMail& mail, const Callback<>& OnDone);
    static void fastSign(const SharedMail& mail);

    /// Points the single-letter page at this letter and gives the link to it; null for a letter without a code.
    static SharedLink getMailPage(const SharedMail& mail);
    /// The letter of the last getMailPage(), unless a code is given that is not its own.
    static SharedMail getLastSelectedMail(const QString& letterCode = "");
};

} // namespace orvanta
