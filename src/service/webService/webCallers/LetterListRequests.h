#pragma once

#include "service/webService/types/AdvancedSearchModel.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/webCallers/Requests.h"

/// The rows of letter lists.
namespace orvanta {

/// A page of the letters in a folder, a referral type or an archive.
class LetterListRequest : public PagedRequest<InboxModel> {
public:
    /// No id stands for the whole box.
    void load(std::optional<quint32> id, quint32 pageIndex = 0, quint32 pageSize = 0);

protected:
    enum class By { Folder, ReferType };
    enum class Box { Sent, Other };

    LetterListRequest(QString className, QString operation, Policy policy, By by, Box box = Box::Other);
    void manageData(const List& pureData) override;
    /// A page stored before the user's last change to letters may show them as they were.
    std::optional<QDateTime> storedAnswersStaleBefore() const override { return lettersChangedAt(); }

private:
    By by_;
    Box box_;
};

class GetInboxByFolderReq : public LetterListRequest {
public:
    explicit GetInboxByFolderReq(Policy policy = Policy::Fallback)
        : LetterListRequest("GetInboxByFolderReq", "GetInboxByFolder", policy, By::Folder)
    {
    }
};

class GetSentInboxByFolderReq : public LetterListRequest {
public:
    explicit GetSentInboxByFolderReq(Policy policy = Policy::Fallback)
        : LetterListRequest("GetSentInboxByFolderReq", "GetSentInboxByFolder", policy, By::Folder, Box::Sent)
    {
    }
};

class GetDraftInboxByFolderReq : public LetterListRequest {
public:
    explicit GetDraftInboxByFolderReq(Policy policy = Policy::Fallback)
        : LetterListRequest("GetDraftInboxByFolderReq", "GetDraftInboxByFolder", policy, By::Folder)
    {
    }
};

class GetInboxByReferTypeReq : public LetterListRequest {
public:
    explicit GetInboxByReferTypeReq(Policy policy = Policy::Fallback)
        : LetterListRequest("GetInboxByReferTypeReq", "GetInboxByReferType", policy, By::ReferType)
    {
    }
};

class GetSentInboxByReferTypeReq : public LetterListRequest {
public:
    explicit GetSentInboxByReferTypeReq(Policy policy = Policy::Fallback)
        : LetterListRequest("GetSentInboxByReferTypeReq", "GetSentInboxByReferType", policy, By::ReferType, Box::Sent)
    {
    }
};

class GetArchiveInboxByFolderReq : public LetterListRequest {
public:
    explicit GetArchiveInboxByFolderReq(Policy policy = Policy::Fallback)
        : LetterListRequest("GetArchiveInboxByFolderReq", "GetArchiveInboxByFolder", policy, By::Folder)
    {
    }
};

class GetPersonalArchiveInboxByFolderReq : public LetterListRequest {
public:
    explicit GetPersonalArchiveInboxByFolderReq(Policy policy = Policy::Fallback)
        : LetterListRequest("GetPersonalArchiveInboxByFolderReq", "GetPersonalArchiveInboxByFolder", policy, By::Folder)
    {
    }
};

/// A page of the letters that a search has found.
class LetterSearchRequest : public PagedRequest<InboxModel> {
protected:
    using PagedRequest::PagedRequest;

    void manageData(const List& pureData) override;
};

class AdvancedSearchInbox : public LetterSearchRequest {
public:
    AdvancedSearchInbox() : LetterSearchRequest("AdvancedSearchInbox", "AdvancedSearchInbox", Policy::Live) {}
    void load(quint32 pageIndex, quint32 pageSize, const AdvancedSearchModel& criteria)
    {
        loadParams(withSession(pageIndex, pageSize, criteria.toServerRecord()));
    }
};

class AdvancedStringSearchInbox : public LetterSearchRequest {
public:
    AdvancedStringSearchInbox()
        : LetterSearchRequest("AdvancedStringSearchInbox", "AdvancedStringSearchInbox", Policy::Live)
    {
    }
    void load(quint32 pageIndex, quint32 pageSize, const QString& searchText)
    {
        loadParams(withSession(pageIndex, pageSize, searchText));
    }
};

/// The row of one letter; an empty row when the server has none.
class GetInboxModel : public RecordRequest<InboxModel> {
public:
    explicit GetInboxModel(Policy policy = Policy::Fallback) : RecordRequest("GetInboxModel", "GetInboxModel", policy)
    {
    }
    void load(const OptionalText& letterCode) { loadParams(withSession(letterCode)); }

protected:
    void manageData(const List& pureData) override;
};

/// Sent when a letter is opened, without the user asking: a refusal of it is not shown.
class SetReadFlagReq : public ChangesLetters<WebServiceCaller> {
public:
    explicit SetReadFlagReq(Policy policy = Policy::Live)
        : ChangesLetters("SetReadFlagReq", "SetReadFlag", policy, {}, Effect::sets)
    {
        setInBackground(true);
    }
    void load(const OptionalText& letterCode) { loadParams(withSession(letterCode)); }
};

} // namespace orvanta
