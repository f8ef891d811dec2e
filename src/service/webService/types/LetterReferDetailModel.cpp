/*
 * Turns one step of a referral history into what a view can use: a link that carries the step,
 * full addresses for its pictures, and a table of its members by name. The stored picture paths
 * stay as they came; the full addresses are made on request and not kept.
 */
#include "service/webService/types/LetterReferDetailModel.h"

#include "content/LinkData.h"
#include "platform/values/Fields.h"
#include "service/webService/types/PictureAddress.h"

namespace orvanta {

SharedLink LetterReferDetailModel::linkdata()
{
    // Each call makes a separate link, but all of them refer to this same record and not to a
    // copy. Unlike LetterReceiverModel::linkData(), there is no case that yields null.
    auto link = std::make_shared<LinkData>();
    // The record has to be owned by a shared_ptr already. On one that lives on the stack,
    // shared_from_this() throws std::bad_weak_ptr.
    link->dynamicData = shared_from_this();
    return link;
}

OptionalText LetterReferDetailModel::ReceiverImage() const
{
    // The address is built from ReceiverImageUrl at the time of the call, so a result fetched
    // earlier does not follow a later change of the path.
    return pictureAddress(ReceiverImageUrl);
}

OptionalText LetterReferDetailModel::SenderImage() const
{
    return pictureAddress(SenderImageUrl);
}

OptionalText LetterReferDetailModel::penImage() const
{
    // This is the picture of the step's handwritten note, and PenTypeKind is not consulted: the
    // path alone decides.
    return pictureAddress(PenImageUrl);
}

const FieldTable& LetterReferDetailModel::fields() const
{
    using M = LetterReferDetailModel;
    // The table lists the stored paths, such as PenImageUrl, and not the full addresses made from
    // them.
    static const FieldTable table{
        field("ContactNameReceiver", &M::ContactNameReceiver),
        field("ContactNameSender", &M::ContactNameSender),
        field("ContactPositionIdReceiver", &M::ContactPositionIdReceiver),
        field("CopyTypeKind", &M::CopyTypeKind),
        field("CopyTypeKindName", &M::CopyTypeKindName),
        field("DepartmentGroupReceiverName", &M::DepartmentGroupReceiverName),
        field("DepartmentIdGroupReceiver", &M::DepartmentIdGroupReceiver),
        field("EmployeePositionGroupIdReceiver", &M::EmployeePositionGroupIdReceiver),
        field("EmployeePositionGroupReceiverName", &M::EmployeePositionGroupReceiverName),
        field("EmployeePositionIdReceiver", &M::EmployeePositionIdReceiver),
        field("EmployeePositionIdSender", &M::EmployeePositionIdSender),
        field("FirstViewDate", &M::FirstViewDate),
        field("FirstViewDateStandard", &M::FirstViewDateStandard),
        field("HideAttachment", &M::HideAttachment),
        field("IsConfidential", &M::IsConfidential),
        field("IsDraft", &M::IsDraft),
        field("LetterId", &M::LetterId),
        field("LetterReferId", &M::LetterReferId),
        field("LetterReferIdParent", &M::LetterReferIdParent),
        field("LetterReferTypeId", &M::LetterReferTypeId),
        field("LetterReferTypeName", &M::LetterReferTypeName),
        field("Location", &M::Location),
        field("PenImageUrl", &M::PenImageUrl),
        field("PenTypeKind", &M::PenTypeKind),
        field("Read", &M::Read),
        field("ReceiveDate", &M::ReceiveDate),
        field("ReceiveDateStandard", &M::ReceiveDateStandard),
        field("ReceiverImageUrl", &M::ReceiverImageUrl),
        field("ReferText", &M::ReferText),
        field("Residuum", &M::Residuum),
        field("RowNumber", &M::RowNumber),
        field("SenderImageUrl", &M::SenderImageUrl),
    };
    return table;
}

} // namespace orvanta
