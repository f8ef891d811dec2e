#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"
#include "platform/values/Value.h"

namespace orvanta {

/// Handed to the callbacks of a fetch; never dispatched.
class BodyManagerEvent : public Event {
public:
    explicit BodyManagerEvent(OptionalText file = {}, QString error = {}, double percentage = 0);

    /// The path of the body, on completion.
    OptionalText pdfFile;
    /// What a web view is given to show it.
    QString url;
    QString errorText;
    /// The server's preparation fills 0 to 50, the download 50 to 100.
    int precent;
};

/// Gets the PDF body of one letter at a time: from the cache while that is fresh, else from the server, and when the
/// server cannot deliver, from the cache whatever its age.
class BodyManager {
public:
    using Receiver = Callback<void(const BodyManagerEvent&)>;

    /// A fresh copy completes inside the call. Asking for the letter that is under way only changes the callbacks;
    /// asking for another one abandons it.
    static void getThisRefer(const QString& letterCode, const Receiver& OnComplete, const Receiver& OnFaild,
                             const Receiver& OnProccess, bool canUseOldOne = true);
    /// Drops the callbacks. The fetch goes on, and still fills the cache.
    static void forgetMe();
};

} // namespace orvanta
