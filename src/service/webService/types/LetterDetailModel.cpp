/*
 * Describes a whole letter to generic code: the header, the lists that hang on it and the flags
 * that say which lists count. LetterDetailModel's table points at the nested header and lists,
 * while the records inside them bring tables of their own through their own fields().
 */
#include "service/webService/types/LetterDetailModel.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& LetterBodyModel::fields() const
{
    using M = LetterBodyModel;
    // The compiler checks the member pointer but not the quoted name, so the two spellings of an
    // entry, such as CreaeTime, have to be kept in step by hand.
    static const FieldTable table{
        field("ContentKind", &M::ContentKind), field("FileExtension", &M::FileExtension),
        field("FileName", &M::FileName),       field("LetterBodyId", &M::LetterBodyId),
        field("RowGuid", &M::RowGuid),         field("FileImage", &M::FileImage),
        field("CreaeTime", &M::CreaeTime),
    };
    return table;
}

const FieldTable& LetterRelationModel::fields() const
{
    using M = LetterRelationModel;
    static const FieldTable table{
        field("LetterRelationID", &M::LetterRelationID),
        field("RelationTypeKind", &M::RelationTypeKind),
        field("RelationTypeKindName", &M::RelationTypeKindName),
        field("LetterID", &M::LetterID),
        field("LetterID_Related", &M::LetterID_Related),
        field("LetterNumber", &M::LetterNumber),
        field("LetterDate", &M::LetterDate),
        field("LetterDateStandard", &M::LetterDateStandard),
        field("Subject", &M::Subject),
        field("ContactNameSender", &M::ContactNameSender),
        field("EmployeePositionIdCreator", &M::EmployeePositionIdCreator),
        field("EmployeePositionCreatorName", &M::EmployeePositionCreatorName),
        field("CanDelete", &M::CanDelete),
    };
    return table;
}

const FieldTable& LetterDetailModel::fields() const
{
    using M = LetterDetailModel;
    // Four lists have a Sync flag and Receiver has none. The flags start false and nothing here
    // raises them when a list changes: after adding to Attachments, SyncAttachments is still false
    // until the caller sets it.
    static const FieldTable table{
        field("Letter", &M::Letter),
        field("Bodies", &M::Bodies),
        field("Attachments", &M::Attachments),
        field("FirstReceiver", &M::FirstReceiver),
        field("Receiver", &M::Receiver),
        field("Relations", &M::Relations),
        field("SyncFirstReceiver", &M::SyncFirstReceiver),
        field("SyncRelations", &M::SyncRelations),
        field("SyncBodies", &M::SyncBodies),
        field("SyncAttachments", &M::SyncAttachments),
    };
    return table;
}

} // namespace orvanta
