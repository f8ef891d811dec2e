#pragma once

#include "service/webService/types/DeskModels.h"
#include "service/webService/webCallers/Requests.h"

/// What the desk page shows.
namespace orvanta {

/// Refreshed in the background, so that a refusal of it is not shown.
class GetDashboardReq : public ListRequest<DashboardItemModel> {
public:
    explicit GetDashboardReq(Policy policy = Policy::Fallback) : ListRequest("GetDashboardReq", "GetDashboard", policy)
    {
        setInBackground(true);
    }
    void load() { loadParams(withSession()); }

    /// The server may send one below zero.
    qint32 UnreadCount = 0;

protected:
    void manageData(const List& pureData) override;
};

class GetDayTips : public WebServiceCaller {
public:
    explicit GetDayTips(bool offlineDataIsOK = true)
        : WebServiceCaller("GetDayTips", "GetDayTips", offlineDataIsOK ? Policy::Fallback : Policy::Live)
    {
    }
    void load(quint32 itemCount = 10) { loadParams(withSession(itemCount)); }

    QStringList data;

protected:
    void manageData(const List& pureData) override;
};

class GetAnnouncement : public ListRequest<AnnouncementModel> {
public:
    explicit GetAnnouncement(Policy policy = Policy::Fallback)
        : ListRequest("GetAnnouncement", "GetAnnouncement", policy)
    {
    }
    void load() { loadParams(withSession()); }
};

} // namespace orvanta
