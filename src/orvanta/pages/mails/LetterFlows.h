#pragma once

#include "orvanta/pages/mails/MailEvent.h"
#include "platform/events/Callback.h"

namespace orvanta {

/// The screens that the letter pages start but do not know. Start-up fills the members.
struct LetterFlows {
    static inline Callback<void(const SharedMail& mail, const Callback<>& onDone)> refer;
    static inline Callback<void(const SharedMail& mail, bool toAll)> reply;
    static inline Callback<void(const SharedMail& mail)> fastRefer;
    static inline Callback<void(const SharedMail& mail)> remind;
    static inline Callback<void(const SharedMail& mail)> fax;
};

} // namespace orvanta
