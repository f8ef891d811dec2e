/*
 * Holds one step of a letter's referral history, with sender, receiver, note and dates as plain
 * members. Generic code reads them by name through fields(), and views use the link and the
 * picture methods, which derive their results from the same members.
 */
#pragma once

#include "platform/values/Model.h"

namespace orvanta {

// Declared only, which is enough for a shared_ptr in a return type; a file that looks inside the
// link needs content/LinkData.h.
struct LinkData;

/// One step of a letter's referral history.
class LetterReferDetailModel : public Model, public std::enable_shared_from_this<LetterReferDetailModel> {
public:
    const FieldTable& fields() const override;

    /// A new link that carries this record, which must be shared.
    std::shared_ptr<LinkData> linkdata();

    // Full addresses; nothing where there is no picture.
    OptionalText ReceiverImage() const;
    OptionalText SenderImage() const;
    OptionalText penImage() const;

    OptionalText ContactNameReceiver;
    OptionalText ContactNameSender;
    Value ContactPositionIdReceiver;
    OptionalText CopyTypeKind;
    OptionalText CopyTypeKindName;
    Value DepartmentGroupReceiverName;
    Value DepartmentIdGroupReceiver;
    Value EmployeePositionGroupIdReceiver;
    Value EmployeePositionGroupReceiverName;
    qint32 EmployeePositionIdReceiver = 0;
    qint32 EmployeePositionIdSender = 0;
    // Has no value until one is set, unlike the dates of LetterModel, which start at the current
    // time.
    std::optional<QDateTime> FirstViewDate;
    OptionalText FirstViewDateStandard;
    bool HideAttachment = false;
    bool IsConfidential = false;
    bool IsDraft = false;
    qint32 LetterId = 0;
    qint32 LetterReferId = 0;
    // Names another step by its LetterReferId, so the steps of a letter can form a tree.
    Value LetterReferIdParent;
    Value LetterReferTypeId;
    OptionalText LetterReferTypeName;
    OptionalText Location;
    OptionalText PenImageUrl;
    OptionalText PenTypeKind;
    bool Read = false;
    std::optional<QDateTime> ReceiveDate;
    OptionalText ReceiveDateStandard;
    OptionalText ReceiverImageUrl;
    OptionalText ReferText;
    OptionalText Residuum;
    qint32 RowNumber = 0;
    OptionalText SenderImageUrl = "";
};

} // namespace orvanta
