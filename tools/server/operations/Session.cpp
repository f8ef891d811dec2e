#include "server/Text.h"
#include "server/office/Sample.h"
#include "server/operations/Request.h"

#include <QUuid>

namespace orvanta::server {
namespace {

QVariant signIn(const Request& request)
{
    const QVariantMap user = request.arguments["user"].toMap();
    const QString account = user["Username"].toString().toLower();
    const QVariantMap passwords = request.office.directory.value("passwords").toMap();
    if (!passwords.contains(account) || passwords[account].toString() != user["Password"].toString())
        throw Fault::wrongPassword();
    const QString ticket = QUuid::createUuid().toString(QUuid::Id128);
    request.office.state.tickets[digest(ticket.toUtf8())] = account;
    return QVariantMap{{"Ticket", ticket}, {"Username", user["Username"]}};
}

void signOut(const Request& request)
{
    request.office.state.tickets.remove(digest(request.text("ticket").toUtf8()));
}

QVariant positions(const Request& request)
{
    if (request.text("username").toLower() != request.account)
        throw Fault::refusal("نام کاربری با نشست جاری یکی نیست.");
    const QList<Contact> held = request.office.directory.positionsOf(request.account);
    QVariantList list;
    for (const Contact& position : held) {
        list << QVariantMap{{"EmployeeId", held.first().id},
                            {"EmployeePositionId", position.id},
                            {"FullName", position.fullName()},
                            {"ImageUrl", position.portrait},
                            {"IsDefault", list.isEmpty()}};
    }
    return list;
}

QVariant configuration(const Request& request)
{
    QVariantMap company = request.office.directory.value("company").toMap();
    company["CompanyLogoUrl"] = request.office.directory.logo();
    return company;
}

QVariant dashboard(const Request& request)
{
    const Office& office = request.office;
    const QList<Row> inbox = office.rowsIn(request.position, Box::Inbox);
    const auto isUnread = [&](const Row& row) { return !office.firstView(row).isValid(); };
    const auto isFollowed = [&](const Letter& letter) { return letter.followers.contains(request.position); };
    const auto isOpen = [&](const Reminder& reminder) { return reminder.owner == request.position && !reminder.done; };
    const qsizetype unread = std::ranges::count_if(inbox, isUnread);

    QVariantList items;
    const auto add = [&](const char* name, qsizetype value) {
        items << QVariantMap{{"ImageIndex", items.size() + 1}, {"Name", name}, {"Value", value}};
    };
    add("نامه‌های خوانده‌نشده", unread);
    add("نامه‌های کارتابل", inbox.size());
    add("پیش‌نویس‌ها", office.rowsIn(request.position, Box::Draft).size());
    add("در حال پیگیری", std::ranges::count_if(office.state.letters, isFollowed));
    add("کارهای انجام‌نشده", std::ranges::count_if(office.state.reminders, isOpen));
    return QVariantMap{{"UnreadCount", unread}, {"Items", items}};
}

QVariant tips(const Request& request)
{
    return request.office.directory.value("tips").toList().mid(0, request.number("itemCount"));
}

QVariant announcements(const Request& request)
{
    QVariantList list;
    for (QVariantMap announcement : request.office.directory.announcements()) {
        const QDateTime start = sampleMoment(request.office, announcement.take("when"));
        announcement.insert(
            {{"AnnouncementId", list.size() + 1}, {"StartDate", start}, {"StartDateStandard", solarDate(start)}});
        list << announcement;
    }
    return list;
}

} // namespace

void addSessionOperations(Handlers& handlers)
{
    handlers.commands["SignIn"] = signIn;
    handlers.addAction("SignOut", signOut);
    handlers.queries["GetUserEmployeePosition"] = positions;
    handlers.queries["GetClientConfiguration"] = configuration;
    handlers.queries["GetServerDateTime"] = [](const Request& request) { return request.office.now; };
    handlers.queries["GetDashboard"] = dashboard;
    handlers.queries["GetDayTips"] = tips;
    handlers.queries["GetAnnouncement"] = announcements;
}

} // namespace orvanta::server
