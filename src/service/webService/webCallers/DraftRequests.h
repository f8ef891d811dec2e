#pragma once

#include "service/webService/types/LetterDetailModel.h"
#include "service/webService/webCallers/Requests.h"

/// Reading, saving and sending a letter that is being written.
namespace orvanta {

/// The answer is a whole letter, with its header and all five lists present. An empty answer is a failure, so that
/// nothing blank takes the place of what the user wrote.
class WholeLetterRequest : public RecordRequest<LetterDetailModel> {
protected:
    using RecordRequest::RecordRequest;

    bool accepts(const List& pureData) const override;
    void manageData(const List& pureData) override;
};

class GetLetterDetailReq : public WholeLetterRequest {
public:
    explicit GetLetterDetailReq(Policy policy = Policy::Fallback)
        : WholeLetterRequest("GetLetterDetailReq", "GetLetterDetail", policy)
    {
    }
    void load(const OptionalText& letterCode) { loadParams(withSession(letterCode)); }
};

/// Hands a letter to the server, which answers with the letter as it has stored it.
class SubmitLetterRequest : public ChangesLetters<WholeLetterRequest> {
public:
    /// Sends a copy, in which a negative template id is null.
    void load(const LetterDetailModel& sendMailModel, bool stayInInbox, bool followup);

protected:
    using ChangesLetters::ChangesLetters;
};

class SaveLetterReq : public SubmitLetterRequest {
public:
    SaveLetterReq() : SubmitLetterRequest("SaveLetterReq", "SaveLetter", Policy::Live, {}, Effect::changes) {}
};

class SendLetterReq : public SubmitLetterRequest {
public:
    explicit SendLetterReq(Policy policy = Policy::Live)
        : SubmitLetterRequest("SendLetterReq", "SendLetter", policy, {}, Effect::changes)
    {
    }
};

class GetLetterTemplateFileReq : public WebServiceCaller {
public:
    explicit GetLetterTemplateFileReq(Policy policy = Policy::Live)
        : WebServiceCaller("GetLetterTemplateFileReq", "GetLetterTemplateFile", policy)
    {
    }
    void load(const Value& letterTemplateId) { loadParams(withSession(letterTemplateId)); }

    /// The template's picture; empty when the answer holds none.
    Bytes data;

protected:
    void manageData(const List& pureData) override;
};

} // namespace orvanta
