#pragma once

#include "service/webService/types/Folder.h"
#include "service/webService/webCallers/Requests.h"

/// The entries of the main menu and their counts. A kind is "Inbox", "SentItem" or, for own folders, "Draft".
namespace orvanta {

/// The position's own folders.
class GetEmployeePositionFolderReq : public ListRequest<Folder> {
public:
    explicit GetEmployeePositionFolderReq(Policy policy = Policy::Fallback)
        : ListRequest("GetEmployeePositionFolderReq", "GetEmployeePositionFolder", policy)
    {
    }
    void load(const QString& typeKind) { loadParams(withSession(typeKind)); }
};

class GetLetterReferTypeReq : public ListRequest<Folder> {
public:
    explicit GetLetterReferTypeReq(Policy policy = Policy::Fallback)
        : ListRequest("GetLetterReferTypeReq", "GetLetterReferType", policy)
    {
    }
    void load(const QString& inboxType) { loadParams(withSession(inboxType)); }
};

class GetAllArchiveListReq : public ListRequest<Folder> {
public:
    explicit GetAllArchiveListReq(Policy policy = Policy::Fallback)
        : ListRequest("GetAllArchiveListReq", "GetAllArchiveList", policy)
    {
    }
    void load() { loadParams(withSession()); }
};

class GetPersonalArchiveReq : public ListRequest<Folder> {
public:
    explicit GetPersonalArchiveReq(Policy policy = Policy::Fallback)
        : ListRequest("GetPersonalArchiveReq", "GetPersonalArchive", policy)
    {
    }
    void load() { loadParams(withSession()); }
};

/// The counts of the position's own folders. Refreshed in the background, like the other counts.
class GetInboxEmployeePositionFolderItemCountReq : public ListRequest<FolderCount> {
public:
    explicit GetInboxEmployeePositionFolderItemCountReq(Policy policy = Policy::Fallback)
        : ListRequest("GetInboxEmployeePositionFolderItemCountReq", "GetInboxEmployeePositionFolderItemCount", policy)
    {
        setInBackground(true);
    }
    void load(const QString& typeKind) { loadParams(withSession(typeKind)); }
};

/// The counts of the referral types.
class GetInboxLetterReferItemCountReq : public ListRequest<FolderCount> {
public:
    explicit GetInboxLetterReferItemCountReq(Policy policy = Policy::Fallback)
        : ListRequest("GetInboxLetterReferItemCountReq", "GetInboxLetterReferItemCount", policy)
    {
        setInBackground(true);
    }
    void load(const QString& typeKind) { loadParams(withSession(typeKind)); }
};

} // namespace orvanta
