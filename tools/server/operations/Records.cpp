/*
 * Turns letters, rows and referrals into the maps that clients receive. inboxRecord describes a
 * row of a list, detailRecord a whole opened letter, and historyRecord one step of its history;
 * all take the position that is asking, since flags, notes and blind copies depend on it.
 * letterMembers and headerRecord supply the parts that come from the letter itself, and letterType
 * and receiverNames are shared with searching and drawing. Nothing is stored here: the records are
 * built afresh from the office's state on each call.
 */
#include "server/operations/Records.h"

#include "server/Text.h"

namespace orvanta::server {
namespace {

const QString nameSeparator = "، ";

// Zero stands for no id, and the client gets nil in its place.
QVariant idOrNil(int id)
{
    return id == 0 ? QVariant() : id;
}

// Any kind other than the two copies, an empty one included, is named as an original.
QString copyKindName(const QString& kind)
{
    return kind == "Copy" ? "رونوشت" : kind == "BlindCarbonCopy" ? "رونوشت پنهان" : "اصل";
}

// Being a draft outranks the type: a draft to an outside receiver gets 3, while the same letter
// once sent gets 2.
int iconIndex(const Letter& letter, const QString& type)
{
    return letter.isDraft() ? 3 : type == "Internal" ? 2 : type == "External" ? 1 : 0;
}

// The members that are the same whoever asks and whichever row shows the letter. A draft is dated
// by its creation, other letters by their sending.
QVariantMap letterMembers(const Office& office, const Letter& letter)
{
    const QVariantMap& header = letter.header;
    const QString type = letterType(office, letter);
    const QDateTime date = letter.isDraft() ? letter.created : letter.sent;
    QStringList signers;
    for (const int signer : letter.signers)
        signers << office.directory.contact(signer).name;
    return {{"LetterId", letter.id},
            {"Subject", letter.subject()},
            {"LetterNumber", letter.number},
            {"IsDraft", letter.isDraft()},
            {"DraftTypeKind", header["LetterDraftTypeKind"]},
            {"InOutTypeKind", type},
            {"IconIndex", iconIndex(letter, type)},
            {"LetterDate", date},
            {"LetterDateStandard", solarDate(date)},
            {"CreateDate", letter.created},
            {"CreateDateStandard", solarDate(letter.created)},
            {"EmployeePositionCreatorId", letter.creator},
            {"EmployeePositionCreatorName", office.directory.contact(letter.creator).name},
            {"EmployeePositionSignatureName", signers.join(nameSeparator)},
            {"ContactNameSender", header["ContactNameSender"]},
            {"FirstReceivers", receiverNames(letter, "Original").join(nameSeparator)},
            {"ConfidentialTypeId", header["ConfidentialTypeId"]},
            {"ConfidentialTypeName", header["ConfidentialTypeName"]},
            {"LetterFolderId", header["LetterFolderId"]},
            {"LetterFolderName", header["LetterFolderName"]},
            {"SecretariatFormatName", header["SecretariatToSecretariatFormatName"]},
            {"HasAttachment", !letter.attachments.isEmpty()},
            {"LetterBodyCount", letter.bodies.size()},
            {"Response", letter.notes}};
}

// Starts from the stored header so that its other fields reach the client unchanged. Where a name
// occurs in both, the value inserted here replaces the stored one.
QVariantMap headerRecord(const Office& office, const Letter& letter, const Row& row)
{
    const QDateTime date = letter.isDraft() ? letter.created : letter.sent;
    QVariantMap header = letter.header;
    header.insert({{"LetterId", letter.id},
                   {"LetterCode", row.code()},
                   {"LetterNumber", letter.number},
                   {"LetterNumberDate", letter.sent},
                   {"LetterDate", date},
                   {"LetterDateStandard", solarDate(date)},
                   {"CreateDate", letter.created},
                   {"CreateDateStandard", solarDate(letter.created)},
                   {"EmployeePositionIdCreator", letter.creator},
                   {"EmployeePositionNameCreator", office.directory.contact(letter.creator).name},
                   {"FirstReceiverList", receiverNames(letter, "Original").join(nameSeparator)},
                   {"HasAttachment", !letter.attachments.isEmpty()},
                   {"LetterBodyCount", letter.bodies.size()}});
    return header;
}

} // namespace

// The sender is tested first, so a letter from outside is "External" even if a receiver is outside
// as well. Without an outside sender, a single outside receiver is enough for "Internal".
QString letterType(const Office& office, const Letter& letter)
{
    const auto isOutside = [&](const QVariant& code) {
        // An empty code counts as inside and is not looked up in the directory.
        return !code.toString().isEmpty() && office.directory.contactByCode(code.toString()).external;
    };
    if (isOutside(letter.header["LetterSenderCode"]))
        return "External";
    const auto goesOut = [&](const QVariant& receiver) { return isOutside(receiver.toMap().value("Code")); };
    return std::ranges::any_of(letter.receivers, goesOut) ? "Internal" : "Indoor";
}

QStringList receiverNames(const Letter& letter, const QString& copyKind)
{
    QStringList names;
    for (const QVariantMap& receiver : records(letter.receivers)) {
        // A receiver without a CopyTypeKind counts as an original. Blind copies match neither
        // "Original" nor "Copy", which keeps them off the drawn letter and out of FirstReceivers.
        if (receiver.value("CopyTypeKind", "Original") == copyKind)
            names << receiver["ContactName"].toString();
    }
    return names;
}

QVariantMap inboxRecord(const Office& office, int position, const Row& row)
{
    const Letter letter = office.state.letters[row.letter];
    const QList<Referral> referrals = office.referrals(row.referrals);
    // A row without referrals, such as an unsent draft may have, is shown as coming from the
    // letter's creator; the remaining fields keep their defaults.
    const Referral first = referrals.value(0, {.sender = letter.creator});
    const Contact& sender = office.directory.contact(first.sender);
    const bool isSent = row.box == Box::SentItem;
    const bool isOwnFolder = row.box != Box::Archive && row.box != Box::PersonalArchive;
    const QDateTime firstView = office.firstView(row);
    // Receivers come from one source only: the row's referrals if it has some, otherwise the
    // letter's own original receivers.
    QStringList receivers = referrals.isEmpty() ? receiverNames(letter, "Original") : QStringList();
    for (const Referral& referral : referrals)
        receivers << office.directory.contact(referral.receiver).name;

    QVariantMap record = letterMembers(office, letter);
    // Inserted after the letter's members, so a value for this row would win over one of the same
    // name.
    record.insert({{"LetterCode", row.code()},
                   {"LetterCodeParent", isSent ? row.code() + 'P' : QString()},
                   {"LetterReferId", first.id},
                   {"ReferEmployeePositionIdSender", first.sender},
                   {"ReferEmployeePositionIdReceiver", idOrNil(first.receiver)},
                   {"ReferContactNameSender", sender.name},
                   {"ReferContactNameReceiver", receivers.join(nameSeparator)},
                   {"ReceiverImageUrl", isSent ? office.directory.contact(first.receiver).portrait : sender.portrait},
                   {"ReferText", first.text},
                   {"CopyTypeKind", first.copyKind},
                   {"CopyTypeKindName", copyKindName(first.copyKind)},
                   {"IsUrgent", first.urgent || letter.header["IsUrgent"].toBool()},
                   {"IsConfidential", first.confidential || letter.isConfidential()},
                   {"IsFlagged", letter.followers.contains(position)},
                   {"IsNewLetter", !firstView.isValid()},
                   {"ReceivedDate", row.date},
                   {"ReceivedDateStandard", solarDate(row.date)},
                   {"ReceivedDateTimeStandard", solarDateTime(row.date)},
                   {"FirstView", firstView},
                   {"FirstViewDateStandard", solarDate(firstView)},
                   {"FirstViewDateTimeStandard", solarDateTime(firstView)},
                   {"DeadlineDateTime", first.deadline},
                   {"DeadlineDateTimeStandard", solarDateTime(first.deadline)},
                   {isOwnFolder               ? "EmployeePositionFolderId"
                    : row.box == Box::Archive ? "ArchiveId"
                                              : "PersonalArchiveId",
                    idOrNil(row.folder)}});
    return record;
}

// The list carries download addresses and not the contents, though each file is still read here to
// learn its length.
QVariantList attachmentRecords(Office& office, int position, const Letter& letter)
{
    QVariantList list;
    for (const Document& attachment : letter.attachments) {
        list << QVariantMap{{"LetterAttachmentId", attachment.id},
                            {"LetterId", letter.id},
                            {"FileName", attachment.name},
                            {"FileExtension", attachment.extension},
                            {"FileLength", office.files.bytes(attachment.path).size()},
                            {"DownloadUrl", attachment.path},
                            {"ThumbnailDownloadUrl", attachment.thumbnail},
                            {"CreateTimeStandard", solarDateTime(attachment.created)},
                            {"EmployeePositionNameCreator", office.directory.contact(attachment.creator).name},
                            {"CanDelete", attachment.creator == position}};
    }
    return list;
}

QVariantMap detailRecord(Office& office, int position, const Row& row)
{
    // value() copies the letter and leaves the container alone, whereas indexing a mutable
    // container would add an empty letter for an unknown id.
    const Letter letter = office.state.letters.value(row.letter);
    QVariantList bodies;
    // Unlike attachments, bodies travel inside the record with their full contents.
    for (const Document& body : letter.bodies) {
        bodies << QVariantMap{{"LetterBodyId", body.id},
                              {"FileName", body.name},
                              {"FileExtension", body.extension},
                              {"FileImage", office.files.bytes(body.path)},
                              {"CreaeTime", body.created}};
    }
    // Works on a copy, so the stored receivers stay complete. Blind copies are removed for
    // everyone but the letter's creator; Criteria::isMasked applies the same rule to searches.
    QVariantList receivers = letter.receivers;
    receivers.removeIf([&](const QVariant& receiver) {
        return position != letter.creator && receiver.toMap().value("CopyTypeKind") == "BlindCarbonCopy";
    });
    return {{"Letter", headerRecord(office, letter, row)},
            {"Bodies", bodies},
            {"Attachments", attachmentRecords(office, position, letter)},
            {"FirstReceiver", receivers},
            {"Receiver", QVariantList()},
            {"Relations", letter.relations}};
}

// A referral whose note this position may not read still appears with its people and dates; just
// the text and the pen drawing are blanked. Referrals that must not appear at all have to be
// removed by the caller, as history does.
QVariantMap historyRecord(const Office& office, int position, const Referral& referral)
{
    const Contact& sender = office.directory.contact(referral.sender);
    const Contact& receiver = office.directory.contact(referral.receiver);
    const bool mayReadNote = referral.isReadableBy(position);
    const QString penPath = mayReadNote ? referral.penPath : QString();
    return {{"LetterReferId", referral.id},
            {"EmployeePositionIdSender", sender.id},
            {"ContactNameSender", sender.name},
            {"SenderImageUrl", sender.portrait},
            {receiver.external ? "ContactPositionIdReceiver" : "EmployeePositionIdReceiver", receiver.id},
            {"ContactNameReceiver", receiver.name},
            {"ReceiverImageUrl", receiver.portrait},
            {"CopyTypeKind", referral.copyKind},
            {"CopyTypeKindName", copyKindName(referral.copyKind)},
            {"LetterReferTypeId", referral.type},
            {"LetterReferTypeName", office.directory.referTypeName(referral.type)},
            {"ReferText", mayReadNote ? referral.text : QString()},
            {"PenImageUrl", penPath},
            {"PenTypeKind", penPath.isEmpty() ? "None" : "SlPen"},
            {"IsConfidential", referral.confidential},
            {"ReceiveDate", referral.date},
            {"ReceiveDateStandard", solarDateTime(referral.date)},
            {"Read", referral.firstView.isValid()},
            {"FirstViewDate", referral.firstView},
            {"FirstViewDateStandard", solarDateTime(referral.firstView)}};
}

} // namespace orvanta::server
