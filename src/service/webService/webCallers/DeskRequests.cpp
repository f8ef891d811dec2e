#include "service/webService/webCallers/DeskRequests.h"

namespace orvanta {

void GetDashboardReq::manageData(const List& pureData)
{
    const Value& dashboard = firstValue(pureData);
    UnreadCount = toInt32(dashboard[u"UnreadCount"].toNumber());
    ListRequest::manageData(dashboard[u"Items"].items());
}

void GetDayTips::manageData(const List& pureData)
{
    data.clear();
    for (const Value& tip : pureData)
        data.append(tip.toText());
}

} // namespace orvanta
