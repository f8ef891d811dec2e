#pragma once

#include "service/webService/types/GetLetterBodyRequestStatus.h"
#include "service/webService/types/LetterAttachmentModel.h"
#include "service/webService/types/LetterReferDetailModel.h"
#include "service/webService/webCallers/Requests.h"

/// What belongs to one letter: its body, attachments, referral history and reply notes.
namespace orvanta {

struct PageData;

/// Asks the server to make the letter's PDF file.
class RequestLetterBodyReq : public WebServiceCaller {
public:
    explicit RequestLetterBodyReq(Policy policy = Policy::Live)
        : WebServiceCaller("RequestLetterBodyReq", "RequestLetterBody", policy)
    {
    }
    void load(const OptionalText& letterCode) { loadParams(withSession(letterCode)); }

    /// The id of the preparation, or Constants::pdf_engin_faild_code.
    OptionalText data;

protected:
    void manageData(const List& pureData) override { data = firstValue(pureData).toOptionalText(); }
};

class GetLetterBodyRequestStatusReq : public RecordRequest<GetLetterBodyRequestStatus> {
public:
    explicit GetLetterBodyRequestStatusReq(Policy policy = Policy::Fallback)
        : RecordRequest("GetLetterBodyRequestStatusReq", "GetLetterBodyRequestStatus", policy)
    {
    }
    void load(const OptionalText& requestId = "") { loadParams(withSession(requestId)); }
};

class GetLetterAttach : public ListRequest<LetterAttachmentModel> {
public:
    explicit GetLetterAttach(Policy policy = Policy::Fallback)
        : ListRequest("GetLetterAttach", "GetLetterAttach", policy)
    {
    }
    void load(const OptionalText& letterCode) { loadParams(withSession(letterCode)); }
};

class AddLetterAttach : public ChangesLetters<WebServiceCaller> {
public:
    AddLetterAttach() : ChangesLetters("AddLetterAttach", "AddLetterAttach", Policy::Live, {}, Effect::changes) {}
    void load(const OptionalText& letterCode, const FileModel& file)
    {
        loadParams(withSession(letterCode, file.toServerRecord()));
    }
};

class RemoveLetterAttach : public ChangesLetters<WebServiceCaller> {
public:
    RemoveLetterAttach() : ChangesLetters("RemoveLetterAttach", "RemoveLetterAttach", Policy::Live, {}, Effect::changes)
    {
    }
    void load(const OptionalText& letterCode, qint32 letterAttachmentId)
    {
        loadParams(withSession(letterCode, letterAttachmentId));
    }
};

class GetLetterReferReq : public PagedRequest<LetterReferDetailModel> {
public:
    explicit GetLetterReferReq(Policy policy = Policy::Fallback)
        : PagedRequest("GetLetterReferReq", "GetLetterRefer", policy)
    {
    }
    void load(const OptionalText& letterCode, quint32 pageIndex = 0, quint32 pageSize = 5)
    {
        loadParams(withSession(letterCode, pageIndex, pageSize));
    }

    /// A new page with one link for each row.
    std::shared_ptr<PageData> pageData() const;
};

/// Adds a reply note.
class AddLetterResponseReq : public ChangesLetters<WebServiceCaller> {
public:
    explicit AddLetterResponseReq(Policy policy = Policy::Live)
        : ChangesLetters("AddLetterResponseReq", "AddLetterResponse", policy, {}, Effect::changes)
    {
    }
    void load(const OptionalText& letterCode, const QString& text) { loadParams(withSession(letterCode, text)); }
};

} // namespace orvanta
