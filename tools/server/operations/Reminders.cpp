/*
 * Lists, adds, postpones, finishes and deletes the reminders kept in the office's state. Changes
 * to an existing reminder are limited to its owner, either through reminderOf or by the check in
 * discard.
 */
#include "server/operations/Request.h"

namespace orvanta::server {
namespace {

// The reference points into the stored reminders, so assigning through it changes the state. An
// unknown id and another owner's reminder get the same refusal, which does not tell the caller
// that the latter exists.
Reminder& reminderOf(const Request& request)
{
    auto& reminders = request.office.state.reminders;
    const auto found = reminders.find(request.number("notifyId"));
    if (found == reminders.end() || found->owner != request.position)
        throw Fault::refusal("یادآوری پیدا نشد.");
    return *found;
}

// Without isFinal the open reminders are listed, since a missing flag reads as false. Filtering
// precedes paging, so the count covers just this owner's matching reminders, earliest first.
QVariant list(const Request& request)
{
    QList<Reminder> reminders = request.office.state.reminders.values();
    reminders.removeIf(
        [&](const Reminder& r) { return r.owner != request.position || r.done != request.flag("isFinal"); });
    std::ranges::stable_sort(reminders, {}, &Reminder::fireDate);
    const int employee = request.office.directory.positionsOf(request.account).first().id;
    return request.page(reminders, [&](const Reminder& reminder, qsizetype) {
        return QVariantMap{{"NotifyId", reminder.id},
                           {"NotifyText", reminder.text},
                           {"FireDate", reminder.fireDate},
                           {"IsFinal", reminder.done},
                           {"LetterCode", reminder.letterCode},
                           {"EmployeeId", employee},
                           {"EmployeePositionId", reminder.owner}};
    });
}

void add(const Request& request)
{
    // Clients send the wall clock that the user chose, labelled as UTC.
    const QDateTime labelled = request.arguments["deadline"].toDateTime().toUTC();
    // Keeps the date and clock digits but drops the UTC label: 14:30 UTC becomes 14:30 local time,
    // not a converted hour.
    const QDateTime fireDate(labelled.date(), labelled.time());
    const QStringList codes = request.arguments["receiverCodes"].toStringList();
    if (!labelled.isValid() || codes.isEmpty())
        throw Fault::refusal("زمان و گیرندهٔ یادآوری را مشخص کنید.");
    // The letter is optional, so the row is looked up only when a code was given.
    const std::optional<Row> about = request.text("letterCode").isEmpty() ? std::optional<Row>() : request.row();
    for (const QString& code : codes)
        request.office.remind(request.office.directory.contactByCode(code).id, request.text("text"), fireDate, about);
}

/// An overdue reminder is put off from now, or it would be due again at once.
void putOff(const Request& request)
{
    Reminder& reminder = reminderOf(request);
    // At 11:00, two hours take a reminder due at 09:00 to 13:00 and one due at 15:00 to 17:00. The
    // long long factor keeps the product from overflowing an int.
    reminder.fireDate = std::max(reminder.fireDate, request.office.now).addSecs(request.number("hours") * 3600LL);
}

/// A reminder that is already gone is no error: a client that missed the answer asks again until it gets one.
void discard(const Request& request)
{
    const int id = request.number("notifyId");
    auto& reminders = request.office.state.reminders;
    // contains comes first because indexing an absent id would insert an empty reminder.
    if (reminders.contains(id) && reminders[id].owner != request.position)
        throw Fault::refusal("این یادآوری متعلق به شما نیست.");
    reminders.remove(id);
}

} // namespace

void addReminderOperations(Handlers& handlers)
{
    handlers.queries["GetEmployeePositionReminder"] = list;
    handlers.addAction("AddReminder", add);
    handlers.addAction("ChangeReminderFireDateTime", putOff);
    // Works in both directions: isFinal false opens a finished reminder again.
    handlers.addAction("ChangeReminderStatus", [](const Request& r) { reminderOf(r).done = r.flag("isFinal"); });
    handlers.addAction("DeleteReminder", discard);
}

} // namespace orvanta::server
