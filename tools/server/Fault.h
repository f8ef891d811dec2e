#pragma once

#include <QString>

namespace orvanta::server {

/// A SOAP fault. Thrown anywhere below a call, it becomes the call's answer and undoes the call's changes.
struct Fault {
    QString reason;
    /// For the user, in Persian. The two sign-in faults have none, or the client would not log out.
    QString detail;

    static Fault refusal(const QString& detail) { return {"The request was refused.", detail}; }
    static Fault malformed(const QString& reason) { return {reason, "درخواست با قرارداد سرویس سازگار نیست."}; }
    static Fault wrongPassword() { return {"FailedAuthentication", {}}; }
    static Fault badTicket() { return {"Ticket Is not Valid", {}}; }
};

} // namespace orvanta::server
