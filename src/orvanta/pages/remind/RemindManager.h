#pragma once

#include "content/LinkData.h"
#include "orvanta/pages/mails/MailEvent.h"
#include "platform/events/Callback.h"
#include "platform/values/Model.h"

namespace orvanta {

class NotifyModel;

using SharedNotify = std::shared_ptr<NotifyModel>;

/// The reminders of the selected position, which live on the server. Every change that the server confirms
/// rebuilds the device's notifications of them.
///
/// A change that did not go out is sent again every 20 seconds, until the server confirms or refuses it or the user
/// signs out. One that went out and got no answer is sent again only once the reminders, read again, show that it
/// did not take effect; when they cannot show it, the user is told. A newer change of the same reminder takes the
/// place of one still waiting.
class RemindManager {
public:
    /// Opens the reminder form on PopMenu1, about the letter or, without one, about nothing. `OnDone` runs once the
    /// reminder has been created.
    static void remindEmail(const SharedMail& mailItem = nullptr, const Callback<>& OnDone = {});
    static void NotifyDelay(qint32 NotifyId, quint32 DelayInHoures);
    static void NotifyDone(qint32 NotifyId);

    // What the reminder list keeps here.

    /// Forgets the reminders loaded so far.
    static void setUp();
    /// Keeps the reminders, and returns a link for each, in their order.
    static Links addMore(const Models<NotifyModel>& values);
    /// The latest loaded copy of the link's reminder, or an empty one.
    static SharedNotify getNotify(const SharedLink& link);
    /// Sends the model's done flag.
    static void updateNotify(const SharedNotify& model);
    static void deleteNotify(const SharedNotify& model);
    /// Whether the model, as loaded since the last setUp(), has been deleted.
    static bool isDeleted(const SharedNotify& model);
    /// Registers the page of the reminder's letter under `defaultLink`'s id and returns that link; null when the
    /// reminder is about no letter.
    static SharedLink remindMailLink(const SharedNotify& model, const SharedLink& defaultLink);

    /// The reminders that the list has loaded, in load order.
    static inline Models<NotifyModel> notifies;

private:
    static inline Models<NotifyModel> deleted_;
};

} // namespace orvanta
