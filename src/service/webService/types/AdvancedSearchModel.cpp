/*
 * Lists the search criteria by name in one table that the first call of fields() builds and all
 * instances share. The criteria themselves are plain field() entries. The names that only the form
 * shows are wrapped in clientOnly(), which keeps them apart from the criteria.
 */
#include "service/webService/types/AdvancedSearchModel.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& AdvancedSearchModel::fields() const
{
    using M = AdvancedSearchModel;
    // The quoted name is a plain string that the compiler does not compare with the member beside
    // it, so a slip in either compiles. Note letterSenderCashedName, which begins with a small
    // letter, unlike its two neighbours.
    static const FieldTable table{
        field("EndCreateLetterDate", &M::EndCreateLetterDate),
        field("EndLetterSend", &M::EndLetterSend),
        field("EndReferReceive", &M::EndReferReceive),
        field("EndReferSend", &M::EndReferSend),
        field("LetterAttach", &M::LetterAttach),
        field("LetterBody", &M::LetterBody),
        field("LetterId", &M::LetterId),
        field("LetterNumber", &M::LetterNumber),
        field("LetterReferTypeId", &M::LetterReferTypeId),
        field("LetterSender", &M::LetterSender),
        field("LetterFirstReceiver", &M::LetterFirstReceiver),
        field("LetterType", &M::LetterType),
        field("ReferCopyType", &M::ReferCopyType),
        field("ReferReceiver", &M::ReferReceiver),
        field("ReferSender", &M::ReferSender),
        field("ReferText", &M::ReferText),
        field("StartCreateLetterDate", &M::StartCreateLetterDate),
        field("StartLetterSend", &M::StartLetterSend),
        field("StartReceiveRefer", &M::StartReceiveRefer),
        field("StartReferSend", &M::StartReferSend),
        field("Subject", &M::Subject),
        field("StartLetterDate", &M::StartLetterDate),
        field("EndLetterDate", &M::EndLetterDate),
        field("SecretariatToSecretariatFormatId", &M::SecretariatToSecretariatFormatId),
        clientOnly(field("letterSenderCashedName", &M::letterSenderCashedName)),
        clientOnly(field("LetterFirstReceiverCashedName", &M::LetterFirstReceiverCashedName)),
        clientOnly(field("SecretariatToSecretariatFormatCashedName", &M::SecretariatToSecretariatFormatCashedName)),
    };
    // The static table outlives the call, so the returned reference stays valid after this object
    // is gone.
    return table;
}

} // namespace orvanta
