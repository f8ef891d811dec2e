#pragma once

#include "service/webService/types/ChoiceModels.h"
#include "service/webService/types/LetterPersonModel.h"
#include "service/webService/webCallers/Requests.h"

/// The lists that forms pick from.
namespace orvanta {

/// How long the lists that seldom change are served without asking the server.
inline constexpr int choiceFreshMinutes = 10;

class GetLetterReferSendTypeReq : public ListRequest<GetLetterReferSendType> {
public:
    explicit GetLetterReferSendTypeReq(Policy policy = Policy::CacheFirst)
        : ListRequest("GetLetterReferSendTypeReq", "GetLetterReferSendType", policy)
    {
    }
    void load() { loadParams(withSession()); }
};

class GetEmployeePositionReservedReferTextReq : public ListRequest<ReservedReferTextModel> {
public:
    explicit GetEmployeePositionReservedReferTextReq(Policy policy = Policy::Fallback)
        : ListRequest("GetEmployeePositionReservedReferTextReq", "GetEmployeePositionReservedReferText", policy)
    {
    }
    void load() { loadParams(withSession()); }
};

class GetReservedSubjectTextReq : public ListRequest<ReservedSubjectModel> {
public:
    explicit GetReservedSubjectTextReq(Policy policy = Policy::Fallback)
        : ListRequest("GetReservedSubjectTextReq", "GetReservedSubjectText", policy)
    {
    }
    void load() { loadParams(withSession()); }
};

class GetConfidentialTypeListReq : public ListRequest<GetConfidentialTypeList> {
public:
    explicit GetConfidentialTypeListReq(Policy policy = Policy::CacheFirst)
        : ListRequest("GetConfidentialTypeListReq", "GetConfidentialTypeList", policy, minutesAgo(choiceFreshMinutes))
    {
    }
    void load() { loadParams(withSession()); }
};

class GetAllSecretariatToSecretariatFormatReq : public SearchableListRequest<SecretariatToSecretariatFormatModel> {
public:
    explicit GetAllSecretariatToSecretariatFormatReq(Policy policy = Policy::CacheFirst)
        : SearchableListRequest("GetAllSecretariatToSecretariatFormatReq", "GetAllSecretariatToSecretariatFormat",
                                policy, minutesAgo(choiceFreshMinutes))
    {
    }
};

class GetEmployeePositionSignatureReq : public SearchableListRequest<EmployeePositionSignatureModel> {
public:
    explicit GetEmployeePositionSignatureReq(Policy policy = Policy::CacheFirst)
        : SearchableListRequest("GetEmployeePositionSignatureReq", "GetEmployeePositionSignature", policy,
                                minutesAgo(choiceFreshMinutes))
    {
    }
};

class GetLetterFolderReq : public SearchableListRequest<LetterFolderModel> {
public:
    explicit GetLetterFolderReq(Policy policy = Policy::CacheFirst)
        : SearchableListRequest("GetLetterFolderReq", "GetLetterFolder", policy, minutesAgo(choiceFreshMinutes))
    {
    }
};

class GetLetterTemplateReq : public SearchableListRequest<LetterTemplateModel> {
public:
    explicit GetLetterTemplateReq(Policy policy = Policy::Fallback)
        : SearchableListRequest("GetLetterTemplateReq", "GetLetterTemplate", policy)
    {
    }
};

class GetLetterSenderContactReq : public SearchableListRequest<LetterPersonModel> {
public:
    explicit GetLetterSenderContactReq(Policy policy = Policy::CacheFirst)
        : SearchableListRequest("GetLetterSenderContactReq", "GetLetterSenderContact", policy,
                                minutesAgo(choiceFreshMinutes))
    {
    }
};

class GetReceiverContactReq : public SearchableListRequest<LetterPersonModel> {
protected:
    GetReceiverContactReq(QString className, QString operation, Policy policy = Policy::CacheFirst)
        : SearchableListRequest(std::move(className), std::move(operation), policy, minutesAgo(choiceFreshMinutes))
    {
    }
};

/// The colleagues that a letter can be referred to.
class GetReferReceiverContactReq : public GetReceiverContactReq {
public:
    explicit GetReferReceiverContactReq(Policy policy = Policy::Live)
        : GetReceiverContactReq("GetReferReceiverContactReq", "GetReferReceiverContact", policy)
    {
    }
};

/// Those that a new letter can be addressed to.
class GetLetterReceiverContactReq : public GetReceiverContactReq {
public:
    explicit GetLetterReceiverContactReq(Policy policy = Policy::CacheFirst)
        : GetReceiverContactReq("GetLetterReceiverContactReq", "GetLetterReceiverContact", policy)
    {
    }
};

} // namespace orvanta
