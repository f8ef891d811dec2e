/*
 * Carries out what a position does with letters it has: referring, replying, flagging, archiving,
 * faxing and signing, directly or through the caller's stored fast commands. Handlers take their
 * rows and arguments from the Request and change the state as request.position, mostly through
 * Office. Fast commands are looked up by id in the caller's lists and then run the same Office
 * calls with stored arguments. A refused request throws a Fault.
 */
#include "server/operations/Request.h"

namespace orvanta::server {
namespace {

void refer(const Request& request)
{
    Office& office = request.office;
    for (const Row& row : request.rows()) {
        office.refer(request.position, row.letter, request.arguments["receivers"].toList());
        // Only ever sets the flag; a referral without "followup" leaves an earlier one standing.
        if (request.flag("followup"))
            office.state.letters[row.letter].setFollowed(request.position, true);
        // Only an inbox row is taken away. A letter referred from the sent box or an archive keeps
        // its place there.
        if (!request.flag("stayInInbox") && row.box == Box::Inbox)
            office.remove(request.position, row);
    }
}

/// Whoever sent the row and, for a reply to all, those who got it at the same time. From the sent box, a reply goes
/// to the row's receivers.
QVariant replyReceivers(const Request& request)
{
    const Office& office = request.office;
    const Row row = request.row();
    const QList<Referral> history = office.referrals(request.letter().referrals);
    // A row without referrals falls back on the first referral of the letter. If there is none
    // either, the result is an empty Referral whose sender is 0.
    const Referral answered = office.referrals(row.referrals).value(0, history.value(0));

    QVariantList list;
    // Starting with 0 and the caller keeps an absent sender and the caller's own position out of
    // the list; later entries prevent duplicates.
    QList<int> seen{0, request.position};
    const auto add = [&](int id, const QString& copyKind) {
        if (seen.contains(id))
            return;
        seen << id;
        const Contact& contact = office.directory.contact(id);
        list << QVariantMap{{"Code", contact.code()},
                            {"ContactName", contact.name},
                            {contact.external ? "ContactPositionId" : "EmployeePositionId", id},
                            {"LetterId", row.letter},
                            {"CopyTypeKind", copyKind},
                            {"LetterReferSendTypeName", office.directory.list("sendTypes").first().value("Name")},
                            {"ReferText", ""}};
    };
    add(answered.sender, "Original");
    // Say 12 sent one batch to 15 and 18. When 15 replies, the list is 12, and a reply to all adds
    // 18. When 12 replies from the sent box, add() has skipped 12 as the caller, so the list is
    // still empty and 15 is taken; then it is no longer empty, and 18 follows only in a reply to
    // all. Blind copies to others are left out unless the caller sent them.
    for (const Referral& other : history) {
        if (other.batch == answered.batch && !other.isHiddenFrom(request.position) &&
            (request.flag("replyToAll") || (list.isEmpty() && answered.sender == request.position)))
            add(other.receiver, other.copyKind);
    }
    return list;
}

void setFlag(const Request& request)
{
    request.letter().setFollowed(request.position, request.flag("setFlag"));
}

void archive(const Request& request, Box box, int archiveId, bool move)
{
    for (const Row& row : request.rows()) {
        // Files the letter in the archive without touching the row, so without "move" it is in
        // both places.
        request.office.archive(request.position, row, box, archiveId);
        if (move)
            request.office.remove(request.position, row);
    }
}

void fax(const Request& request)
{
    const Row row = request.row();
    // One digit anywhere is enough. QChar::isDigit() also accepts Persian digits, so numbers typed
    // on a Persian keyboard pass.
    if (std::ranges::none_of(request.text("number"), [](QChar c) { return c.isDigit(); }))
        throw Fault::refusal("شمارهٔ دورنگار معتبر نیست.");
    // The fax is only recorded in the state; nothing is transmitted here.
    request.office.state.faxes << QVariantMap{{"letterId", row.letter},
                                              {"number", request.text("number")},
                                              {"sendAttachment", request.flag("sendAttachment")}};
}

QVariantMap fastCommand(const Request& request, const QString& list, const QString& idArgument)
{
    // The search covers the caller's own list only, so the id of someone else's command is refused
    // like an unknown one.
    QVariantMap command = findRecord(request.caller().list(list), "id", request.number(idArgument));
    if (command.isEmpty())
        throw Fault::refusal("این فرمان سریع پیدا نشد.");
    return command;
}

QVariantMap fastCommandRecord(const Request& request, const QVariantMap& command)
{
    return {
        {"Id", command["id"]}, {"Title", command["title"]}, {"EmployeePositionId", request.position}, {"HotKey", ""}};
}

QVariant fastArchives(const Request& request)
{
    QVariantList list;
    for (const QVariantMap& command : request.caller().list("fastArchives")) {
        const bool personal = command["personal"].toBool();
        QVariantMap record = fastCommandRecord(request, command);
        record["ArchiveTypeKind"] = personal ? 2 : 1;
        // Each kind has its own flag, so a request with neither set gets an empty list.
        if (request.flag(personal ? "loadPersonalArchive" : "loadArchive"))
            list << record;
    }
    return list;
}

void fastArchive(const Request& request)
{
    const QVariantMap command = fastCommand(request, "fastArchives", "employeePositionFastArchiveId");
    // A fast archive always moves: the row leaves its box.
    archive(request, command["personal"].toBool() ? Box::PersonalArchive : Box::Archive, command["archive"].toInt(),
            true);
}

QVariant fastRefers(const Request& request)
{
    QVariantList list;
    for (const QVariantMap& command : request.caller().list("fastRefers"))
        list << fastCommandRecord(request, command);
    return list;
}

void fastRefer(const Request& request)
{
    const QVariantMap command = fastCommand(request, "fastRefers", "employeePositionFastReferId");
    // Unlike refer(), this leaves the rows in their box and sets no follow-up flag.
    for (const Row& row : request.rows())
        request.office.refer(request.position, row.letter, command["receivers"].toList());
}

QVariant fastSignatures(const Request& request)
{
    QVariantList list;
    for (const QVariantMap& command : request.caller().list("fastSignatures")) {
        list << QVariantMap{{"EmployeePositionFastSignatureId", command["id"]},
                            {"Title", command["title"]},
                            {"EmployeePositionSignatureId", command["signature"]},
                            {"EmployeePositionIdReceiver", request.position}};
    }
    return list;
}

void fastSign(const Request& request)
{
    // The command's "signature" is the id of a position, the same kind of id that Letter::signers
    // holds.
    const int signer = fastCommand(request, "fastSignatures", "employeePositionFastSignatureId")["signature"].toInt();
    for (const Row& row : request.rows()) {
        Letter& letter = request.office.state.letters[row.letter];
        // Keeps each signer in the list once; signing again is refused, not ignored.
        if (letter.signers.contains(signer))
            throw Fault::refusal("این نامه را پیش‌تر امضا کرده‌اید.");
        letter.signers << signer;
    }
}

} // namespace

void addActionOperations(Handlers& handlers)
{
    // Actions return nothing, while the handlers in queries return the value to answer with.
    handlers.addAction("SendLetterRefer", refer);
    handlers.queries["GeLetterReferReplyReceiver"] = replyReceivers;
    handlers.addAction("SetLetterReferFlag", setFlag);
    handlers.addAction("ArchiveLetterRefer",
                       [](const Request& r) { archive(r, Box::Archive, r.number("archiveId"), r.flag("move")); });
    handlers.addAction("PersonalArchiveLetterRefer", [](const Request& r) {
        archive(r, Box::PersonalArchive, r.number("personalArchiveId"), r.flag("move"));
    });
    handlers.addAction("SendLetterReferAsFax", fax);
    handlers.queries["GetEmployeePositionFastArchive"] = fastArchives;
    handlers.addAction("EmployeePositionFastArchive", fastArchive);
    handlers.queries["GetEmployeePositionFastRefers"] = fastRefers;
    handlers.addAction("SendEmployeePositionFastRefers", fastRefer);
    handlers.queries["GetEmployeePositionFastSignature"] = fastSignatures;
    handlers.addAction("EmployeePositionFastSignatures", fastSign);
}

} // namespace orvanta::server
