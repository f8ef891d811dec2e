#pragma once

#include "orvanta/pages/mails/MailEvent.h"
#include "platform/events/Callback.h"

#include <QString>

#include <vector>

namespace orvanta {

class LetterReceiverModel;

using SharedReceiver = std::shared_ptr<LetterReceiverModel>;
using Receivers = std::vector<SharedReceiver>;

/// Refers letters to colleagues, and lets the new-letter page pick and remove receivers.
class ErjaManager {
public:
    /// Registers what opens the referral page. Without it, referrals are made in pop-up forms.
    static void changeErjaPage(const Callback<>& erjaLoader);

    /// Starts a referral that holds `cashedRefers`. `instantsEdit` opens the pop-up flow at its receiver picker.
    static void erja(const SharedMail& mail, const Receivers& cashedRefers = {}, bool instantsEdit = false,
                     const Callback<>& OnDone = {});
    /// `andMoveIt` takes the letter out of the sender's in-tray. `updateOnDone` replaces the callback of erja().
    static void sendRefer(bool andMoveIt, const Callback<>& updateOnDone = {});
    /// Starts a referral to the receivers that the server proposes.
    static void reply(const SharedMail& mail, bool toAll = false);
    /// Lets the user apply one of the position's ready-made referrals.
    static void fastErja(const SharedMail& currentEmail);
    /// Appends the leader of a new group to `refers`.
    static void addNewErjaContentGroup();

    /// Calls back with a list of the one receiver picked. The input kind is 1 for a drawn note, 2 for a typed one.
    static void addReceverForSendMail(const Callback<void(const Receivers&)>& onReceverSelected,
                                      const QString& copyTypeID, const SharedMail& inboxModel,
                                      int val_input_area_type = -1);
    /// Lets the user remove one receiver of a copy type. Calls back with the receivers of the other types, followed
    /// by those that remain of this one.
    static void removeSomeErja(const Callback<void(const Receivers&)>& newErjaListReturns,
                               const QString& deleteFromTheseCopyType, const SharedMail& inboxModel,
                               const Receivers& receivers);

    /// The referral being edited: groups of receivers, each behind the leader that holds its settings.
    static inline Receivers refers;
};

} // namespace orvanta
