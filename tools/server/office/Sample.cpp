/*
 * Builds sample letters by driving Office through the steps that a user would take, so the rows,
 * referrals and files come from its own rules. An entry becomes a draft, is filled in, sent,
 * referred on, annotated and archived, in that order. The steps share office.now, which has to be
 * set before a step because Office stamps changes with it. After each sending, settle() adjusts
 * the new rows and hands back the one that the next step starts from.
 */
#include "server/office/Sample.h"

#include "server/Text.h"

namespace orvanta::server {
namespace {

constexpr int secondsUntilRead = 25 * 60;

// Originals come before copies, so the first receiver is the first "to" contact whenever there is
// one. A step without a deadline gets a null AnswerDate, because sampleMoment() gives a null
// moment for empty text.
QVariantList receiversOf(const Office& office, const QVariantMap& step)
{
    QVariantList receivers;
    for (const auto& [member, copyKind] : {std::pair("to", "Original"), std::pair("copy", "Copy")}) {
        for (const QVariant& id : step[member].toList()) {
            const Contact& contact = office.directory.contact(id.toInt());
            receivers << QVariantMap{
                {"Code", contact.code()},    {"ContactName", contact.name},
                {"CopyTypeKind", copyKind},  {"LetterReferTypeId", step["type"]},
                {"ReferText", step["note"]}, {"AnswerDate", sampleMoment(office, step["deadline"])}};
        }
    }
    return receivers;
}

QVariantMap headerOf(const Directory& directory, const QVariantMap& entry)
{
    // "origin" names the author when that is not the position that enters the letter: with from 12
    // and origin 500, position 12 creates the draft but 500 is shown as its sender.
    const Contact& author = directory.contact(entry.value("origin", entry["from"]).toInt());
    const QVariantMap format = directory.list("formats").value(author.external ? 1 : 0);
    const QVariantMap folder = directory.list("letterFolders").first();
    // The flag picks the second record of the list, while Letter::isConfidential() tests for id 2,
    // so the order and the ids in the data have to agree.
    const QVariantMap secrecy = directory.list("confidentialTypes").value(entry["confidential"].toBool() ? 1 : 0);
    return {{"Subject", entry["subject"]},
            {"LetterSenderCode", author.code()},
            {"ContactNameSender", author.name},
            {"EmployeePositionSignatureId", author.external ? 0 : author.id},
            {"EmployeePositionSignerName", author.external ? QString() : author.fullName()},
            {"IsUrgent", entry["urgent"]},
            {"ConfidentialTypeId", secrecy["ConfidentialTypeId"]},
            {"ConfidentialTypeName", secrecy["Name"]},
            {"SecretariatToSecretariatFormatId", format["SecretariatToSecretariatFormatId"]},
            {"SecretariatToSecretariatFormatName", format["Name"]},
            {"LetterFolderId", folder["LetterFolderId"]},
            {"LetterFolderName", folder["Name"]},
            {"LetterDraftTypeKind", entry.value("kind", "WebEditor")},
            {"LetterTemplateId", entry["template"]}};
}

/// An entry either gives a file's text or is the recipe that draws it.
File fileOf(const QVariantMap& entry)
{
    return entry.contains("draw") ? File{{}, entry} : File{entry["text"].toString().toUtf8()};
}

void write(Office& office, Letter& letter, const QVariantMap& entry)
{
    letter.header = headerOf(office.directory, entry);
    letter.receivers = receiversOf(office, entry);
    const QVariantMap body = entry["body"].toMap();
    letter.bodies << (body.isEmpty()
                          ? office.addDocument(letter.creator, {}, ".txt", {toTextRecord(entry["text"].toString())})
                          : office.addDocument(letter.creator, {}, body["extension"].toString(), fileOf(body)));
    for (const QVariantMap& attachment : records(entry["attachments"])) {
        const QString name = attachment["name"].toString();
        // The extension is what follows the last dot: "plan.v2.pdf" gives ".pdf".
        office.attach(letter, letter.creator, name, '.' + name.section('.', -1), fileOf(attachment));
    }
}

/// Does what the step says to the rows that it made. Returns the first receiver's row.
Row settle(Office& office, const Row& sent, const QVariantMap& step)
{
    office.state.rows[sent.id].folder = step["sentFolder"].toInt();
    std::optional<Row> first;
    // Relies on ids rising in the order of creation, with the sent row made last. If the first
    // referral is 1041, the receivers' rows 1042 and 1044 and the sent row 1045, the loop visits
    // 1042 and 1044 and stops at 1045. The sent row must have at least one referral.
    for (auto row = office.state.rows.upperBound(sent.referrals.first()); row->id != sent.id; ++row) {
        Referral& referral = office.state.referrals[row->referrals.first()];
        // The clock still stands at this step's moment, so it counts as opened 25 minutes later. A
        // step without "when" leaves its referrals unread.
        if (step.contains("when") && !step["unread"].toBool())
            referral.firstView = office.now.addSecs(secondsUntilRead);
        if (step.contains("pen"))
            referral.penPath = office.files.add({{}, {{"draw", "note"}, {"text", step["pen"]}}}, ".jpg");
        // Folder and flag apply to the first receiver only. The copy is taken after the folder is
        // set, so it carries the folder too.
        if (!first) {
            row->folder = step["folder"].toInt();
            office.state.letters[row->letter].setFollowed(row->owner, step["flagged"].toBool());
            first = *row;
        }
    }
    return first.value_or(sent);
}

void setClock(Office& office, const QVariantMap& step)
{
    // A step without its own moment happens at the time of the one before it.
    if (step.contains("when"))
        office.now = sampleMoment(office, step["when"]);
}

} // namespace

QDateTime sampleMoment(const Office& office, const QVariant& text)
{
    const QStringList parts = text.toString().split(' ');
    if (parts.size() != 2)
        return {};
    // Days are counted on the local calendar: 22:30 UTC already belongs to the next day at
    // UTC+3:30.
    return {office.state.founded.toLocalTime().date().addDays(parts[0].toInt()), QTime::fromString(parts[1], "HH:mm")};
}

Row playLetter(Office& office, const QVariantMap& entry)
{
    setClock(office, entry);
    Row row = office.createDraft(entry["from"].toInt());
    // Used until the end of the function while other records are added; inserting into a QMap does
    // not move its existing elements.
    Letter& letter = office.state.letters[row.letter];
    // Has to precede send(), which is given only the row and so finds the receivers in the letter.
    write(office, letter, entry);
    if (entry["draft"].toBool())
        office.state.rows[row.id].folder = entry["folder"].toInt();
    else
        row = settle(office, office.send(row), entry);

    // Each step hands the letter on, so only the last receiver still has it in the in-tray.
    for (const QVariantMap& step : records(entry["referrals"])) {
        setClock(office, step);
        office.remove(row.owner, row);
        // The holder of the row is the one who refers. If 12 wrote to 15 and this step names 18,
        // then 15 refers and the row becomes 18's, ready for the next step.
        row = settle(office, office.refer(row.owner, letter.id, receiversOf(office, step)), step);
    }
    for (const QVariantMap& note : records(entry["notes"])) {
        setClock(office, note);
        office.addNote(letter, note["from"].toInt(), note["text"].toString());
    }
    for (const auto& [member, box] : {std::pair("archive", Box::Archive), {"personalArchive", Box::PersonalArchive}}) {
        if (entry.contains(member)) {
            // Archiving comes first and removal second, since the row is what tells archive()
            // which letter to file.
            office.archive(row.owner, row, box, entry[member].toInt());
            office.remove(row.owner, row);
        }
    }
    if (const QVariantMap reminder = entry["reminder"].toMap(); !reminder.isEmpty())
        office.remind(row.owner, reminder["text"].toString(), sampleMoment(office, reminder["when"]), row);
    return row;
}

void playSample(Office& office)
{
    const QVariantMap sample = readJson("letters.json");
    QList<QVariantMap> letters = records(sample["letters"]);
    // Oldest first, so that the letters' numbers rise with their dates.
    std::ranges::stable_sort(letters, {}, [](const QVariantMap& entry) {
        const QString when = entry["when"].toString();
        // The day is compared as a number, since as text "-1" would sort before "-9". The time can
        // stay text because its hours and minutes have two digits. Entries of the same moment keep
        // their order in the file.
        return std::pair(when.section(' ', 0, 0).toInt(), when.section(' ', 1));
    });
    for (const QVariantMap& entry : letters)
        playLetter(office, entry);
    for (const QVariantMap& entry : records(sample["reminders"])) {
        office.remind(entry["for"].toInt(), entry["text"].toString(), sampleMoment(office, entry["when"]));
        // remind() returns nothing, so the new reminder is found as the one with the highest id.
        office.state.reminders.last().done = entry["done"].toBool();
    }
}

} // namespace orvanta::server
