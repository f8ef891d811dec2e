/*
 * Holds the header of a letter as plain public members, which generic code reaches by name through
 * fields(). No setter stands between a caller and a member, so members that belong together are
 * not kept in step here. A new header already carries dates, all taken from a single reading of
 * the clock.
 */
#pragma once

#include "platform/events/Clock.h"
#include "platform/values/Model.h"

namespace orvanta {

/// The header of a letter.
class LetterModel : public Model {
public:
    const FieldTable& fields() const override;

    // Separate from LetterDate below: setting one leaves the other as it was.
    OptionalText LetterDateStandard;
    /// 1 is normal, 2 confidential.
    qint32 ConfidentialTypeId = 1;
    OptionalText ConfidentialTypeName;
    OptionalText ContactNameSender;
    OptionalText LetterSenderCode;
    OptionalText CreateDateStandard;
    OptionalText DeliveryDescription;
    OptionalText DeliveryFrom;
    OptionalText DeliveryTo;
    OptionalText Description;
    Value EmployeePositionIdCancel;
    qint32 EmployeePositionIdCreator = 0;
    OptionalText EmployeePositionNameCreator;
    OptionalText EmployeePositionNameSender;
    // Starts at 0, while the other Value members have no starting value given here.
    Value EmployeePositionSignatureId = 0;
    OptionalText EmployeePositionSignerName;
    OptionalText ExternalLetterDateStandard;
    OptionalText ExternalLetterNumber;
    OptionalText FirstReceiverList;
    bool HasAttachment = false;
    // Unsigned, so a -1 stored here would read back as 4294967295.
    quint32 SecretariatToSecretariatFormatId = 0;
    OptionalText SecretariatToSecretariatFormatName = "";
    bool IsCancelled = false;
    bool IsExpired = false;
    bool IsLock = false;
    bool IsPersonal = false;
    bool IsUrgent = false;
    OptionalText Keyword;
    qint32 LetterBodyCount = 0;
    Value LetterDeliveryTypeId;
    OptionalText LetterDeliveryTypeName;
    /// How the body is made: one of the LetterDraftTypeKinds of Constants.
    Value LetterDraftTypeKind;
    Value LetterFolderId;
    OptionalText LetterFolderName;
    qint32 LetterId = 0;
    Value LetterIdParent;
    OptionalText LetterNumber;
    Value LetterPhysicalTypeId;
    /// Negative while a letter that is being edited has no template.
    Value LetterTemplateId;
    Value LetterTypeId;
    bool ReplyToCreator = false;
    OptionalText ResponseText;
    OptionalText SecretariatFormatName;
    OptionalText SecretariatName;
    OptionalText Subject;
    Value WebLetterTemplateId;
    OptionalText WinArchiveCode;
    Value WinArchiveId;
    /// Given by the server; a letter without one is new.
    OptionalText LetterCode;
    // Must stay above the dates below: members are initialised in the order of their declaration,
    // and those copy this one.
    std::optional<QDateTime> CreateDate = Clock::now();
    // A copy and not a link. For a header made at 10:00, moving CreateDate to 11:00 leaves this at
    // 10:00.
    std::optional<QDateTime> DeliveryDateTime = CreateDate;
    std::optional<QDateTime> ExternalLetterDate = CreateDate;
    std::optional<QDateTime> LastModifiedDate = CreateDate;
    std::optional<QDateTime> LetterDate = CreateDate;
    std::optional<QDateTime> LetterNumberDate = CreateDate;
    std::optional<QDateTime> WinArchiveDate = CreateDate;
};

} // namespace orvanta
