#pragma once

#include "service/webService/SignIn.h"
#include "service/webService/types/SessionModels.h"
#include "service/webService/webCallers/Requests.h"

/// Signing in and out, and what a session starts with.
namespace orvanta {

class SignInReq : public RecordRequest<SignIn> {
public:
    explicit SignInReq(Policy policy = Policy::Live) : RecordRequest("SignInReq", "SignIn", policy) {}
    void load(const QString& username, const QString& password);
};

class SignOutReq : public WebServiceCaller {
public:
    explicit SignOutReq(Policy policy = Policy::Live) : WebServiceCaller("SignOutReq", "SignOut", policy) {}
    void load();

    bool data = false;

protected:
    void manageData(const List& pureData) override { data = firstValue(pureData).toBool(); }
};

class GetUserEmployeePositionReq : public ListRequest<EmployeePositionModel> {
public:
    explicit GetUserEmployeePositionReq(Policy policy = Policy::Fallback)
        : ListRequest("GetUserEmployeePositionReq", "GetUserEmployeePosition", policy)
    {
    }
    void load();
};

class GetClientConfigurationReq : public RecordRequest<ClientConfigurationModel> {
public:
    explicit GetClientConfigurationReq(Policy policy = Policy::Fallback)
        : RecordRequest("GetClientConfigurationReq", "GetClientConfiguration", policy)
    {
    }
    void load() { loadParams({}); }
};

class GetServerDateTimeReq : public WebServiceCaller {
public:
    explicit GetServerDateTimeReq(Policy policy = Policy::Fallback)
        : WebServiceCaller("GetServerDateTimeReq", "GetServerDateTime", policy)
    {
    }
    void load() { loadParams({}); }

    /// The device's time until the first answer.
    QDateTime data = Clock::now();

protected:
    bool accepts(const List& pureData) const override { return firstValue(pureData).is<QDateTime>(); }
    void manageData(const List& pureData) override;
};

} // namespace orvanta
