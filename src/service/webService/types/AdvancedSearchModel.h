/*
 * Carries one set of search criteria as plain public members that the caller fills in directly,
 * and fields() makes them reachable by name. Dates and most texts are optional, so a criterion
 * that was not given differs from one with a value.
 */
#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// The criteria of the field-by-field search.
class AdvancedSearchModel : public Model {
public:
    const FieldTable& fields() const override;

    // An empty optional means that this bound was not set, so a range can stay open at either end.
    std::optional<QDateTime> EndCreateLetterDate;
    std::optional<QDateTime> EndLetterSend;
    std::optional<QDateTime> EndReferReceive;
    std::optional<QDateTime> EndReferSend;
    OptionalText LetterAttach;
    OptionalText LetterBody;
    qint32 LetterId = 0;
    OptionalText LetterNumber;
    OptionalText LetterReferTypeId;
    OptionalText LetterSender;
    OptionalText LetterFirstReceiver;
    // This and ReferCopyType start as the text "None" and not as missing, so a fresh model already
    // has a value for both.
    OptionalText LetterType = "None";
    OptionalText ReferCopyType = "None";
    OptionalText ReferReceiver;
    OptionalText ReferSender;
    OptionalText ReferText;
    std::optional<QDateTime> StartCreateLetterDate;
    std::optional<QDateTime> StartLetterSend;
    /// Pairs with EndReferReceive.
    std::optional<QDateTime> StartReceiveRefer;
    std::optional<QDateTime> StartReferSend;
    OptionalText Subject;
    std::optional<QDateTime> StartLetterDate;
    std::optional<QDateTime> EndLetterDate;
    Value SecretariatToSecretariatFormatId;

    // The names that the form shows for what was picked.
    QString letterSenderCashedName;
    QString LetterFirstReceiverCashedName;
    QString SecretariatToSecretariatFormatCashedName;
};

} // namespace orvanta
