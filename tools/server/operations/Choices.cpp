/*
 * Answers the queries that fill pick lists: folders, formats, templates, signatures, senders and
 * receivers. Lists already in the service's form pass through listed(), and the others are built
 * record by record from the directory. Nearly all are narrowed by the request's "searchText"
 * through isWanted(). Some put the caller's position first, which makes it the default, and the
 * receiver lists mix headings with people.
 */
#include "server/Text.h"
#include "server/operations/Request.h"

// The lists that forms pick from. Where a form has a default, it is the first record.

namespace orvanta::server {
namespace {

// Names the blank sheet, which is served even when the templates list has no entry for it.
constexpr int blankTemplateId = -4;

bool isWanted(const Request& request, const QString& text)
{
    return matches(text, request.text("searchText"));
}

bool isWanted(const Request& request, const Contact& contact)
{
    // Joined into one text, so that a search can find a person by name, title or department.
    return isWanted(request, QStringList{contact.name, contact.title, contact.department}.join(' '));
}

/// A list that the data file holds in the service's own form.
Handler listed(const QString& name)
{
    // The name is captured by value because the handler is kept and called long after listed() has
    // returned.
    return [name](const Request& request) {
        QVariantList list = request.office.directory.value(name).toList();
        // Works on a copy of the list, so the directory itself stays complete for the next
        // request.
        list.removeIf([&](const QVariant& item) { return !isWanted(request, item.toMap().value("Name").toString()); });
        return list;
    };
}

QVariant templates(const Request& request)
{
    QVariantList list;
    for (const QVariantMap& entry : request.office.directory.list("templates")) {
        if (isWanted(request, entry["name"].toString()))
            list << QVariantMap{{"LetterTemplateId", entry["id"]}, {"Name", entry["name"]}, {"TemplateType", "Doodle"}};
    }
    return list;
}

QVariant templateFile(const Request& request)
{
    const Directory& directory = request.office.directory;
    // A request that names no template means the blank sheet.
    const int id =
        request.arguments["letterTemplateId"].isNull() ? blankTemplateId : request.number("letterTemplateId");
    const QVariantMap entry = findRecord(directory.list("templates"), "id", id);
    // Only the blank sheet may be missing from the list. Its empty entry then makes the lookups
    // below use their fallback values.
    if (entry.isEmpty() && id != blankTemplateId)
        throw Fault::refusal("قالب نامه پیدا نشد.");
    // Drawn on the first request and kept, as the office's other files are.
    Files& files = request.office.files;
    const QByteArray picture = files.bytes(
        files.derive("template.png", {{"draw", "template"},
                                      {"paper", entry.value("paper", "blank")},
                                      {"company", directory.value("company").toMap().value("CompanyName")}}));
    return QVariantMap{{"Content", picture}, {"Extension", ".png"}, {"Name", entry.value("name", "برگهٔ سفید")}};
}

QList<Contact> callerFirst(const Request& request, QList<Contact> contacts)
{
    // The partition is stable, so the others keep the directory's order: 12, 15, 18 becomes 15,
    // 12, 18 for caller 15. The caller gets no exemption from the search and is dropped below if
    // it does not match.
    std::stable_partition(contacts.begin(), contacts.end(),
                          [&](const Contact& contact) { return contact.id == request.position; });
    contacts.removeIf([&](const Contact& contact) { return !isWanted(request, contact); });
    return contacts;
}

QVariant signatures(const Request& request)
{
    const QList<Contact> held = request.office.directory.positionsOf(request.account);
    QVariantList list;
    for (const Contact& position : callerFirst(request, held)) {
        list << QVariantMap{{"EmployeePositionSignatureId", position.id},
                            {"EmployeeId", held.first().id},
                            {"EmployeePositionIdOwner", position.id},
                            {"EmployeePositionIdOwnerName", position.fullName()},
                            {"Name", position.title},
                            {"IsExternal", true},
                            {"IsIndoor", true}};
    }
    return list;
}

QString kindOf(const Contact& contact)
{
    return contact.external ? "ContactPosition" : "EmployeePosition";
}

QVariantMap personRecord(const Contact& contact)
{
    // The kind also names the id member, so an outside contact has ContactPositionId and a
    // colleague EmployeePositionId.
    return {{"Code", contact.code()},        {"LetterSenderCode", contact.code()},
            {"ContactName", contact.name},   {"ContactImageUrl", contact.portrait},
            {"PersonKind", kindOf(contact)}, {kindOf(contact) + "Id", contact.id}};
}

QVariant senders(const Request& request)
{
    QVariantList list;
    for (const Contact& contact : callerFirst(request, request.office.directory.contacts()))
        list << personRecord(contact);
    return list;
}

/// Each department's people follow its heading, a record without a code.
QVariant receivers(const Request& request, bool withExternal)
{
    QVariantList list;
    QString department;
    for (const Contact& contact : request.office.directory.contacts()) {
        // Skipping comes before the heading, so a department in which nobody matches does not
        // leave an empty heading behind.
        if ((contact.external && !withExternal) || !isWanted(request, contact))
            continue;
        // std::exchange stores the current department and returns the previous one, so a heading
        // appears only where the department changes. People of one department have to be adjacent
        // to share a heading. An empty department at the start gets none, as it equals the initial
        // value.
        if (std::exchange(department, contact.department) != contact.department)
            list << QVariantMap{{"ContactName", "---" + department + "---"}};
        list << personRecord(contact);
    }
    return list;
}

/// The caller first, then everyone else; each run of one department's people follows its heading.
QVariant reminderReceivers(const Request& request)
{
    QVariantList list;
    QString department;
    for (const Contact& contact : callerFirst(request, request.office.directory.contacts())) {
        if (contact.external)
            continue;
        // Moving the caller to the front can split a department. With Admin listed before Finance
        // and a caller from Finance, the headings are Finance, Admin and, if Finance has others,
        // Finance again.
        if (std::exchange(department, contact.department) != contact.department)
            list << QVariantMap{{"ContactName", "---" + department + "---"}};
        list << QVariantMap{{"Code", contact.code()}, {"ContactName", contact.name}, {"ReceiverType", kindOf(contact)}};
    }
    return list;
}

} // namespace

void addChoiceOperations(Handlers& handlers)
{
    auto& queries = handlers.queries;
    queries["GetLetterFolder"] = listed("letterFolders");
    queries["GetAllSecretariatToSecretariatFormat"] = listed("formats");
    queries["GetConfidentialTypeList"] = listed("confidentialTypes");
    queries["GetLetterReferSendType"] = listed("sendTypes");
    queries["GetReservedSubjectText"] = listed("subjects");
    queries["GetEmployeePositionReservedReferText"] = listed("referTexts");
    queries["GetLetterTemplate"] = templates;
    queries["GetLetterTemplateFile"] = templateFile;
    queries["GetEmployeePositionSignature"] = signatures;
    queries["GetLetterSenderContact"] = senders;
    // A letter may go to contacts outside the organisation, but a referral is offered only its own
    // positions.
    queries["GetLetterReceiverContact"] = [](const Request& request) { return receivers(request, true); };
    queries["GetReferReceiverContact"] = [](const Request& request) { return receivers(request, false); };
    queries["ReminderEmployeePosition"] = reminderReceivers;
}

} // namespace orvanta::server
