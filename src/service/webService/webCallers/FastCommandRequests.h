#pragma once

#include "base/Constants.h"
#include "service/webService/types/ActionModels.h"
#include "service/webService/webCallers/Requests.h"

/// Listing and running the commands that the server keeps ready for a position.
namespace orvanta {

class GetEmployeePositionFastArchive : public ListRequest<FastCommandModel> {
public:
    static inline const QString LetterRelationTypeKinds_None = "None";
    static inline const QString LetterRelationTypeKinds_Inbox = "Inbox";
    static inline const QString LetterRelationTypeKinds_SentItem = "SentItem";
    static inline const QString LetterRelationTypeKinds_DeletedInbox = "DeletedInbox";
    static inline const QString LetterRelationTypeKinds_Draft = "Draft";
    static inline const QString LetterRelationTypeKinds_Follow = "Follow";
    static inline const QString LetterRelationTypeKinds_Action = "Action";
    static inline const QString LetterRelationTypeKinds_Search = "Search";

    explicit GetEmployeePositionFastArchive(Policy policy = Policy::CacheFirst)
        : ListRequest("GetEmployeePositionFastArchive", "GetEmployeePositionFastArchive", policy)
    {
    }
    void load(const QString& folderTypeKind = LetterRelationTypeKinds_None, bool loadArchive = true,
              bool loadPersonalArchive = true)
    {
        loadParams(withSession(folderTypeKind, loadArchive, loadPersonalArchive));
    }
};

class EmployeePositionFastArchive : public ChangesLetters<WebServiceCaller> {
public:
    EmployeePositionFastArchive()
        : ChangesLetters("EmployeePositionFastArchive", "EmployeePositionFastArchive", Policy::Live, {},
                         Effect::changes)
    {
    }
    void load(qint32 employeePositionFastArchiveId, const QStringList& letterCodes)
    {
        loadParams(withSession(employeePositionFastArchiveId, toList(letterCodes)));
    }
};

class GetEmployeePositionFastSignature : public ListRequest<FastSignatureModel> {
public:
    explicit GetEmployeePositionFastSignature(Policy policy = Policy::CacheFirst)
        : ListRequest("GetEmployeePositionFastSignature", "GetEmployeePositionFastSignature", policy)
    {
    }
    void load() { loadParams(withSession()); }
};

class EmployeePositionFastSignatures : public ChangesLetters<WebServiceCaller> {
public:
    EmployeePositionFastSignatures()
        : ChangesLetters("EmployeePositionFastSignatures", "EmployeePositionFastSignatures", Policy::Live, {},
                         Effect::changes)
    {
    }
    void load(qint32 employeePositionFastSignatureId, const QStringList& letterCodes)
    {
        loadParams(withSession(employeePositionFastSignatureId, toList(letterCodes)));
    }
};

class GetEmployeePositionFastRefers : public ListRequest<FastCommandModel> {
public:
    explicit GetEmployeePositionFastRefers(Policy policy = Policy::Fallback)
        : ListRequest("GetEmployeePositionFastRefers", "GetEmployeePositionFastRefers", policy,
                      minutesAgo(Constants::max_available_service_data))
    {
    }
    void load() { loadParams(withSession()); }
};

class SendEmployeePositionFastRefers : public ChangesLetters<WebServiceCaller> {
public:
    SendEmployeePositionFastRefers()
        : ChangesLetters("SendEmployeePositionFastRefers", "SendEmployeePositionFastRefers", Policy::Live, {},
                         Effect::changes)
    {
    }
    void load(qint32 employeePositionFastReferId, const QStringList& letterCodes)
    {
        loadParams(withSession(employeePositionFastReferId, toList(letterCodes)));
    }
};

} // namespace orvanta
