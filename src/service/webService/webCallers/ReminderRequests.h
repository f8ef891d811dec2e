#pragma once

#include "service/webService/types/NotifyModel.h"
#include "service/webService/webCallers/Requests.h"

/// The to-do list.
namespace orvanta {

/// Those who can be reminded.
class ReminderEmployeePosition : public SearchableListRequest<NotifyReceiverModel> {
public:
    explicit ReminderEmployeePosition(Policy policy = Policy::Fallback)
        : SearchableListRequest("ReminderEmployeePosition", "ReminderEmployeePosition", policy)
    {
    }
};

/// Either the open reminders or, with `isFinal`, the done ones.
class GetEmployeePositionReminder : public PagedRequest<NotifyModel> {
public:
    explicit GetEmployeePositionReminder(Policy policy = Policy::Fallback)
        : PagedRequest("GetEmployeePositionReminder", "GetEmployeePositionReminder", policy)
    {
    }
    void load(qint32 pageIndex, qint32 pageSize, bool isFinal)
    {
        loadParams(withSession(pageIndex, pageSize, isFinal));
    }
};

class AddReminder : public WebServiceCaller {
public:
    AddReminder() : WebServiceCaller("AddReminder", "AddReminder", Policy::Live, {}, Effect::changes) {}
    void load(const QStringList& receiverCodes, const OptionalText& letterCode, const QString& text,
              const QDateTime& deadline)
    {
        loadParams(withSession(letterCode, text, deadline, toList(receiverCodes)));
    }
};

/// Puts a reminder off.
class ChangeReminderFireDateTime : public WebServiceCaller {
public:
    ChangeReminderFireDateTime()
        : WebServiceCaller("ChangeReminderFireDateTime", "ChangeReminderFireDateTime", Policy::Live, {},
                           Effect::changes)
    {
    }
    void load(qint32 notifyId, double hours) { loadParams(withSession(notifyId, hours)); }
};

class ChangeReminderStatus : public WebServiceCaller {
public:
    ChangeReminderStatus()
        : WebServiceCaller("ChangeReminderStatus", "ChangeReminderStatus", Policy::Live, {}, Effect::changes)
    {
    }
    void load(qint32 notifyId, bool isFinal) { loadParams(withSession(notifyId, isFinal)); }
};

class DeleteReminder : public WebServiceCaller {
public:
    DeleteReminder() : WebServiceCaller("DeleteReminder", "DeleteReminder", Policy::Live, {}, Effect::changes) {}
    void load(qint32 notifyId) { loadParams(withSession(notifyId)); }
};

} // namespace orvanta
