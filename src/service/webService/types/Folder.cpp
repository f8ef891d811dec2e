/*
 * Brings the different kinds of menu entry into one shape: whichever id or kind a folder is given,
 * its setter copies it into the common Id and Type, so that a reader of the menu needs only those
 * two. The table routes such names through property() and the setters, while names without side
 * effects are plain fields. Id is shared by four setters, and the last one called decides it.
 */
#include "service/webService/types/Folder.h"

#include "base/Constants.h"
#include "platform/values/Fields.h"

namespace orvanta {

void Folder::setEmployeePositionFolderId(quint32 id)
{
    // Type is not touched, unlike in the two archive setters; it keeps what setInboxType() or
    // setEmployeeFolderTypeKind() stored.
    isEmployeeFolder = true;
    // Given 12, both Id and EmployeePositionFolderId() yield 12 afterwards.
    Id = ownFolderId_ = id;
}

void Folder::setArchiveId(quint32 id)
{
    // Given 7, a fresh folder ends with Id 7 and this flag raised, while
    // EmployeePositionFolderId() still returns 0.
    isArchive = true;
    Id = id;
    Type = Constants::link_Allbaygani;
}

void Folder::setPersonalArchiveId(quint32 id)
{
    // The setters raise these flags and do not lower them, so an object stands for one entry and
    // is not reused for another kind.
    isPersonalArchive = true;
    Id = id;
    Type = Constants::link_Personalbaygani;
}

const FieldTable& Folder::fields() const
{
    using M = Folder;
    // ArchiveId and PersonalArchiveId are listed with a setter alone, as the class has no getter
    // for them: the number lives on in Id, and the flag tells which kind it is.
    static const FieldTable table{
        field("Name", &M::Name),
        field("Order", &M::Order),
        field("Code", &M::Code),
        field("EmployeePositionIdOwner", &M::EmployeePositionIdOwner),
        field("HasChild", &M::HasChild),
        field("EmployeePositionFolderIdParent", &M::EmployeePositionFolderIdParent),
        field("Id", &M::Id),
        field("Type", &M::Type),
        clientOnly(field("isEmployeeFolder", &M::isEmployeeFolder)),
        clientOnly(field("isArchive", &M::isArchive)),
        clientOnly(field("isPersonalArchive", &M::isPersonalArchive)),
        property("InboxType", &M::InboxType, &M::setInboxType),
        property("EmployeeFolderTypeKind", &M::EmployeeFolderTypeKind, &M::setEmployeeFolderTypeKind),
        property("LetterReferTypeId", &M::LetterReferTypeId, &M::setLetterReferTypeId),
        property("EmployeePositionFolderId", &M::EmployeePositionFolderId, &M::setEmployeePositionFolderId),
        property("ArchiveId", &M::setArchiveId),
        property("PersonalArchiveId", &M::setPersonalArchiveId),
    };
    return table;
}

const FieldTable& FolderCount::fields() const
{
    using M = FolderCount;
    // Id starts as NaN and not as 0, because 0 already means the whole box. A count without an id
    // therefore equals no folder's Id.
    static const FieldTable table{
        field("Count", &M::Count),
        field("EmployeePositionIdReceiver", &M::EmployeePositionIdReceiver),
        field("FolderKind", &M::FolderKind),
        field("Id", &M::Id),
        field("UnreadCount", &M::UnreadCount),
    };
    return table;
}

} // namespace orvanta
