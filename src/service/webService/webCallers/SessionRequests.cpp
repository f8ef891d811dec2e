#include "service/webService/webCallers/SessionRequests.h"

#include "service/webService/myWebService.h"

namespace orvanta {

void SignInReq::load(const QString& username, const QString& password)
{
    loadParams({myWebService::applicationGuid(), Record{{"Username", username}, {"Password", password}}});
}

void SignOutReq::load()
{
    loadParams({myWebService::ticket(), myWebService::username()});
}

void GetUserEmployeePositionReq::load()
{
    loadParams({myWebService::ticket(), myWebService::username()});
}

void GetServerDateTimeReq::manageData(const List& pureData)
{
    if (const auto* moment = firstValue(pureData).as<QDateTime>())
        data = moment->toLocalTime();
}

} // namespace orvanta
