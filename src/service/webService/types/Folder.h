#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// An entry of the main menu: one of the position's own folders, a referral type, an archive or a personal archive.
///
/// Each kind arrives with members of its own. Their setters leave the kind in Type and the id in Id.
class Folder : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText InboxType() const { return inboxType_; }
    void setInboxType(const OptionalText& type) { Type = inboxType_ = type; }
    OptionalText EmployeeFolderTypeKind() const { return folderKind_; }
    void setEmployeeFolderTypeKind(const OptionalText& type) { Type = folderKind_ = type; }
    quint32 LetterReferTypeId() const { return referTypeId_; }
    void setLetterReferTypeId(quint32 id) { Id = referTypeId_ = id; }
    quint32 EmployeePositionFolderId() const { return ownFolderId_; }
    void setEmployeePositionFolderId(quint32 id);
    void setArchiveId(quint32 id);
    void setPersonalArchiveId(quint32 id);

    OptionalText Name;
    double Order = NaN;
    OptionalText Code;
    double EmployeePositionIdOwner = NaN;
    bool HasChild = false;
    double EmployeePositionFolderIdParent = NaN;
    /// 0 is the whole box.
    quint32 Id = 0;
    /// "Inbox", "SentItem", "Draft", "Allbaygani" or "Personalbaygani".
    OptionalText Type;

    // The client's own state.
    bool isEmployeeFolder = false;
    bool isArchive = false;
    bool isPersonalArchive = false;

private:
    OptionalText inboxType_;
    OptionalText folderKind_;
    quint32 referTypeId_ = 0;
    quint32 ownFolderId_ = 0;
};

/// How many letters a folder or a referral type holds.
class FolderCount : public Model {
public:
    const FieldTable& fields() const override;

    /// The counts are the server's, which may be below zero.
    qint32 Count = 0;
    OptionalText EmployeePositionIdReceiver;
    OptionalText FolderKind;
    /// The Id of the folder; 0 is the whole box.
    double Id = NaN;
    qint32 UnreadCount = 0;
};

} // namespace orvanta
