/*
 * Pairs quoted names with the members of a letter's attachment and of a file to be attached, so
 * that code which knows only Model can reach them through fields(). Each class builds its table on
 * the first call and shares it among its objects.
 */
#include "service/webService/types/LetterAttachmentModel.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& LetterAttachmentModel::fields() const
{
    using M = LetterAttachmentModel;
    // The one entry marked clientOnly: localId stands beside LetterAttachmentId for the attachment
    // list, and a plain field() would lose that mark.
    static const FieldTable table{
        clientOnly(field("localId", &M::localId)),
        field("CreateTimeStandard", &M::CreateTimeStandard),
        field("EmployeePositionNameCreator", &M::EmployeePositionNameCreator),
        field("ThumbnailDownloadUrl", &M::ThumbnailDownloadUrl),
        field("CanDelete", &M::CanDelete),
        field("DownloadUrl", &M::DownloadUrl),
        field("FileExtension", &M::FileExtension),
        field("FileImage", &M::FileImage),
        field("FileLength", &M::FileLength),
        field("FileName", &M::FileName),
        field("LetterAttachmentId", &M::LetterAttachmentId),
        field("LetterAttachmentTypeId", &M::LetterAttachmentTypeId),
        field("LetterId", &M::LetterId),
    };
    return table;
}

const FieldTable& FileModel::fields() const
{
    using M = FileModel;
    // The names differ from those above (Content against FileImage, Name against FileName), so
    // neither table fits the other class.
    static const FieldTable table{
        field("Content", &M::Content),
        field("Extension", &M::Extension),
        field("Name", &M::Name),
    };
    return table;
}

} // namespace orvanta
