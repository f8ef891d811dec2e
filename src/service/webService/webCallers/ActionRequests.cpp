/*
 * Prepares a referral of one or more letters, passing on the real receivers and dropping leaders.
 */
#include "service/webService/webCallers/ActionRequests.h"

namespace orvanta {

void SendLetterReferReq::load(const QStringList& letterCodes, const Models<LetterReceiverModel>& receivers,
                              bool stayInInbox, bool followup)
{
    List realReceivers;
    for (const auto& receiver : receivers) {
        // A leader followed by two receivers gives two records; leaders alone give an empty list,
        // which is still passed on.
        if (!receiver->isFake())
            realReceivers.emplace_back(receiver->toServerRecord());
    }
    loadParams(withSession(toList(letterCodes), std::move(realReceivers), stayInInbox, followup));
}

} // namespace orvanta
