/*
 * Makes a row of a letter list reachable by name and holds the two methods of the row that need
 * more than a line. Nearly all names lead straight to a member. The exception is
 * FirstViewDateTimeStandard, which passes through its setter, so that the arrival of a first-view
 * time also marks the row as read. The values that the class works out on demand, such as the
 * title and the image's address, have no entry in the table.
 */
#include "service/webService/types/InboxModel.h"

#include "base/Constants.h"
#include "platform/values/Fields.h"

namespace orvanta {

// Works the address out from ReceiverImageUrl at each call and stores nothing, so a later change
// of that member shows at once.
OptionalText InboxModel::imageURL() const
{
    return Constants::createImage(ReceiverImageUrl);
}

// Couples two pieces of state: the text of the first view and the read mark. With "10:30" the
// getter returns "10:30" and isRed is true. With an empty text after that, both stay as they were,
// so this setter cannot turn a read row back into an unread one.
void InboxModel::setFirstViewDateTimeStandard(const OptionalText& text)
{
    // The test for a missing text has to come first: || stops there, and reading through an empty
    // optional would be undefined behaviour. An empty text is treated like a missing one, since it
    // too says that nobody has opened the letter yet.
    if (!text || text->isEmpty())
        return;
    // Only a text with content gets here, so firstView_ is either missing or not empty. A second
    // such text replaces the first.
    firstView_ = text;
    // Set here and not worked out from firstView_ when asked, because isRed is a public member
    // that the client can also set without any time of viewing.
    isRed = true;
}

// The table is the same for all rows. It is built once, under the language's guarantee that a
// local static is initialised a single time even when threads meet here, so a long list does not
// pay for these entries again with each row.
const FieldTable& InboxModel::fields() const
{
    using M = InboxModel;
    // FirstViewDateTimeStandard has to remain a property(). Listed as a plain field it would store
    // the text and leave isRed false, and the row would look unread. FirstView and
    // FirstViewDateStandard are plain fields and do not mark the row. The lines look alike for all
    // types: IsFlagged is a bool, LetterId a quint32, IsDraft an optional text and Response an
    // optional list, and the pointer to member tells them apart.
    static const FieldTable table{
        field("LetterCode", &M::LetterCode),
        field("LetterCodeParent", &M::LetterCodeParent),
        field("Subject", &M::Subject),
        field("LetterNumber", &M::LetterNumber),
        field("ReferContactNameSender", &M::ReferContactNameSender),
        field("ReferContactNameReceiver", &M::ReferContactNameReceiver),
        field("ReceivedDateTimeStandard", &M::ReceivedDateTimeStandard),
        field("LetterDateStandard", &M::LetterDateStandard),
        field("DeadlineDateTime", &M::DeadlineDateTime),
        field("ReceiverImageUrl", &M::ReceiverImageUrl),
        field("IsConfidential", &M::IsConfidential),
        field("HasAttachment", &M::HasAttachment),
        field("IsFlagged", &M::IsFlagged),
        field("IsUrgent", &M::IsUrgent),
        field("LetterReferId", &M::LetterReferId),
        field("LetterId", &M::LetterId),
        field("ConfidentialTypeId", &M::ConfidentialTypeId),
        field("IconIndex", &M::IconIndex),
        field("Response", &M::Response),
        clientOnly(field("isLoadedFromSentBox", &M::isLoadedFromSentBox)),
        clientOnly(field("isLoadedBySearch", &M::isLoadedBySearch)),
        clientOnly(field("isRed", &M::isRed)),
        field("ArchiveDate", &M::ArchiveDate),
        field("ArchiveDateStandard", &M::ArchiveDateStandard),
        field("ArchiveDateTimeStandard", &M::ArchiveDateTimeStandard),
        field("ArchiveDescription", &M::ArchiveDescription),
        field("ArchiveId", &M::ArchiveId),
        field("ArchiveName", &M::ArchiveName),
        field("CancelDate", &M::CancelDate),
        field("CancelDateStandard", &M::CancelDateStandard),
        field("CancelDateTimeStandard", &M::CancelDateTimeStandard),
        field("ConfidentialTypeName", &M::ConfidentialTypeName),
        field("ContactNameSender", &M::ContactNameSender),
        field("CopyTypeKind", &M::CopyTypeKind),
        field("CopyTypeKindName", &M::CopyTypeKindName),
        field("CreateDate", &M::CreateDate),
        field("CreateDateStandard", &M::CreateDateStandard),
        field("CreateDateTimeStandard", &M::CreateDateTimeStandard),
        field("DeadlineDateTimeStandard", &M::DeadlineDateTimeStandard),
        field("DeliveryDateTime", &M::DeliveryDateTime),
        field("DeliveryDateTimeStandard", &M::DeliveryDateTimeStandard),
        field("DeliveryDescription", &M::DeliveryDescription),
        field("DeliveryFrom", &M::DeliveryFrom),
        field("DeliveryTo", &M::DeliveryTo),
        field("Description", &M::Description),
        field("DraftTypeKind", &M::DraftTypeKind),
        field("EmployeePositionCancelId", &M::EmployeePositionCancelId),
        field("EmployeePositionCancelName", &M::EmployeePositionCancelName),
        field("EmployeePositionCreatorId", &M::EmployeePositionCreatorId),
        field("EmployeePositionCreatorName", &M::EmployeePositionCreatorName),
        field("EmployeePositionFolderId", &M::EmployeePositionFolderId),
        field("EmployeePositionNumberingId", &M::EmployeePositionNumberingId),
        field("EmployeePositionNumberingName", &M::EmployeePositionNumberingName),
        field("EmployeePositionSignatureId", &M::EmployeePositionSignatureId),
        field("EmployeePositionSignatureName", &M::EmployeePositionSignatureName),
        field("ExternalLetterDate", &M::ExternalLetterDate),
        field("ExternalLetterDateStandard", &M::ExternalLetterDateStandard),
        field("ExternalLetterNumber", &M::ExternalLetterNumber),
        field("FirstReceivers", &M::FirstReceivers),
        field("FirstView", &M::FirstView),
        field("FirstViewDateStandard", &M::FirstViewDateStandard),
        field("HasCarbonCopy", &M::HasCarbonCopy),
        field("HasNotify", &M::HasNotify),
        field("HasRelatedLetter", &M::HasRelatedLetter),
        field("InOutTypeKind", &M::InOutTypeKind),
        field("InOutTypeKindName", &M::InOutTypeKindName),
        field("IsCancelled", &M::IsCancelled),
        field("IsDraft", &M::IsDraft),
        field("IsExpired", &M::IsExpired),
        field("IsNewLetter", &M::IsNewLetter),
        field("IsPersonal", &M::IsPersonal),
        field("LastView", &M::LastView),
        field("LastViewDateStandard", &M::LastViewDateStandard),
        field("LastViewDateTimeStandard", &M::LastViewDateTimeStandard),
        field("LetterActionState", &M::LetterActionState),
        field("LetterBodyCount", &M::LetterBodyCount),
        field("LetterDate", &M::LetterDate),
        field("LetterDeliveryTypeId", &M::LetterDeliveryTypeId),
        field("LetterFolderId", &M::LetterFolderId),
        field("LetterFolderName", &M::LetterFolderName),
        field("LetterNumberDate", &M::LetterNumberDate),
        field("LetterNumberStandard", &M::LetterNumberStandard),
        field("LetterPhysicalTypeId", &M::LetterPhysicalTypeId),
        field("LetterPhysicalTypeName", &M::LetterPhysicalTypeName),
        field("LetterReferIdParent", &M::LetterReferIdParent),
        field("LetterTypeId", &M::LetterTypeId),
        field("LetterTypeName", &M::LetterTypeName),
        field("PersonalArchiveDate", &M::PersonalArchiveDate),
        field("PersonalArchiveDateStandard", &M::PersonalArchiveDateStandard),
        field("PersonalArchiveDateTimeStandard", &M::PersonalArchiveDateTimeStandard),
        field("PersonalArchiveDescription", &M::PersonalArchiveDescription),
        field("PersonalArchiveId", &M::PersonalArchiveId),
        field("PersonalArchiveName", &M::PersonalArchiveName),
        field("PersonalNote", &M::PersonalNote),
        field("PursueRelatedLetter", &M::PursueRelatedLetter),
        field("ReceivedDate", &M::ReceivedDate),
        field("ReceivedDateStandard", &M::ReceivedDateStandard),
        field("ReferEmployeePositionIdReceiver", &M::ReferEmployeePositionIdReceiver),
        field("ReferEmployeePositionIdSender", &M::ReferEmployeePositionIdSender),
        field("ReferText", &M::ReferText),
        field("RelatedLetters", &M::RelatedLetters),
        field("ReplyToCreator", &M::ReplyToCreator),
        field("ResponseText", &M::ResponseText),
        field("RowNumber", &M::RowNumber),
        field("SecretariatFormatId", &M::SecretariatFormatId),
        field("SecretariatFormatName", &M::SecretariatFormatName),
        field("SecretariatId", &M::SecretariatId),
        field("SecretariatName", &M::SecretariatName),
        field("Url", &M::Url),
        property("FirstViewDateTimeStandard", &M::FirstViewDateTimeStandard, &M::setFirstViewDateTimeStandard),
    };
    // Returned by const reference, so callers read the one table and neither copy nor change it.
    return table;
}

} // namespace orvanta
