/*
 * Makes the letter header readable by name, with one table that ties each quoted name to a member.
 * The entries are pointers to members and hold no values, so a caller needs both the table and a
 * letter to get at anything. Since fields() overrides a virtual method of Model, that caller need
 * not know the class LetterModel.
 */
#include "service/webService/types/LetterModel.h"

#include "platform/values/Fields.h"

namespace orvanta {

// A member added to the class is not part of the table until it gets an entry here, and the
// compiler does not report the gap. Renaming a member stops the build at its pointer, but the
// quoted name beside it keeps the old text without a word.
const FieldTable& LetterModel::fields() const
{
    using M = LetterModel;
    // Built once, on the first call, even when several threads arrive together. Nothing in it may
    // depend on the letter at hand: a condition on IsPersonal, for example, would be settled by
    // the first letter that asks and then hold for all later ones.
    static const FieldTable table{
        field("LetterDateStandard", &M::LetterDateStandard),
        field("ConfidentialTypeId", &M::ConfidentialTypeId),
        field("ConfidentialTypeName", &M::ConfidentialTypeName),
        field("ContactNameSender", &M::ContactNameSender),
        field("LetterSenderCode", &M::LetterSenderCode),
        field("CreateDateStandard", &M::CreateDateStandard),
        field("DeliveryDescription", &M::DeliveryDescription),
        field("DeliveryFrom", &M::DeliveryFrom),
        field("DeliveryTo", &M::DeliveryTo),
        field("Description", &M::Description),
        field("EmployeePositionIdCancel", &M::EmployeePositionIdCancel),
        field("EmployeePositionIdCreator", &M::EmployeePositionIdCreator),
        field("EmployeePositionNameCreator", &M::EmployeePositionNameCreator),
        field("EmployeePositionNameSender", &M::EmployeePositionNameSender),
        field("EmployeePositionSignatureId", &M::EmployeePositionSignatureId),
        field("EmployeePositionSignerName", &M::EmployeePositionSignerName),
        field("ExternalLetterDateStandard", &M::ExternalLetterDateStandard),
        field("ExternalLetterNumber", &M::ExternalLetterNumber),
        field("FirstReceiverList", &M::FirstReceiverList),
        field("HasAttachment", &M::HasAttachment),
        field("SecretariatToSecretariatFormatId", &M::SecretariatToSecretariatFormatId),
        field("SecretariatToSecretariatFormatName", &M::SecretariatToSecretariatFormatName),
        field("IsCancelled", &M::IsCancelled),
        field("IsExpired", &M::IsExpired),
        field("IsLock", &M::IsLock),
        field("IsPersonal", &M::IsPersonal),
        field("IsUrgent", &M::IsUrgent),
        field("Keyword", &M::Keyword),
        field("LetterBodyCount", &M::LetterBodyCount),
        field("LetterDeliveryTypeId", &M::LetterDeliveryTypeId),
        field("LetterDeliveryTypeName", &M::LetterDeliveryTypeName),
        field("LetterDraftTypeKind", &M::LetterDraftTypeKind),
        field("LetterFolderId", &M::LetterFolderId),
        field("LetterFolderName", &M::LetterFolderName),
        field("LetterId", &M::LetterId),
        field("LetterIdParent", &M::LetterIdParent),
        field("LetterNumber", &M::LetterNumber),
        field("LetterPhysicalTypeId", &M::LetterPhysicalTypeId),
        field("LetterTemplateId", &M::LetterTemplateId),
        field("LetterTypeId", &M::LetterTypeId),
        field("ReplyToCreator", &M::ReplyToCreator),
        field("ResponseText", &M::ResponseText),
        field("SecretariatFormatName", &M::SecretariatFormatName),
        field("SecretariatName", &M::SecretariatName),
        field("Subject", &M::Subject),
        field("WebLetterTemplateId", &M::WebLetterTemplateId),
        field("WinArchiveCode", &M::WinArchiveCode),
        field("WinArchiveId", &M::WinArchiveId),
        field("LetterCode", &M::LetterCode),
        field("CreateDate", &M::CreateDate),
        field("DeliveryDateTime", &M::DeliveryDateTime),
        field("ExternalLetterDate", &M::ExternalLetterDate),
        field("LastModifiedDate", &M::LastModifiedDate),
        field("LetterDate", &M::LetterDate),
        field("LetterNumberDate", &M::LetterNumberDate),
        field("WinArchiveDate", &M::WinArchiveDate),
    };
    // The reference stays valid after the call because the table is static; a plain local would be
    // gone by the time the caller read it.
    return table;
}

} // namespace orvanta
