/*
 * Holds the rules for letters: who may see them, and how they are drafted, sent, referred,
 * archived and removed. A letter is stored once, while rows place it in the boxes of positions and
 * referrals record who passed it to whom. Sending numbers a draft and then goes through the same
 * refer() as later referrals, which gives receivers an inbox row and the sender a sent row. Checks
 * throw a Fault with a message for the user.
 */
#include "server/office/Office.h"

#include "server/Fault.h"
#include "server/Text.h"

#include <QRegularExpression>

namespace orvanta::server {
namespace {

// Defaults for receivers without a type. They skip the check against "referTypes", so the data
// file needs both ids for them to have names.
constexpr int referTypeForAction = 1;
constexpr int referTypeForInformation = 2;

} // namespace

bool Office::takesPart(int position, const Letter& letter) const
{
    return letter.creator == position || std::ranges::any_of(referrals(letter.referrals), [&](const Referral& step) {
               return step.involves(position);
           });
}

// Owners see their own rows. Only archive rows are shared with others, and a confidential letter
// there is listed just for those who take part in it.
bool Office::isListedFor(int position, const Row& row) const
{
    if (row.owner == position)
        return true;
    if (row.box != Box::Archive)
        return false;
    const Letter letter = state.letters[row.letter];
    return !letter.isConfidential() || takesPart(position, letter);
}

// Seeing a letter takes a part in it, a listed row or a reminder. A reminder alone does not open a
// draft or a confidential letter.
bool Office::maySee(int position, const Letter& letter) const
{
    const auto listsIt = [&](const Row& row) { return row.letter == letter.id && isListedFor(position, row); };
    const auto remindsOfIt = [&](const Reminder& r) { return r.letter == letter.id && r.owner == position; };
    return takesPart(position, letter) || std::ranges::any_of(state.rows, listsIt) ||
           (!letter.isDraft() && !letter.isConfidential() && std::ranges::any_of(state.reminders, remindsOfIt));
}

Row Office::rowOf(int position, const QString& code) const
{
    // The parent code of a sent row is its own code and a "P".
    static const QRegularExpression form("^([0-9]+)-([0-9]+)P?$");
    // For "12-34P" the letter is 12 and the row 34. A code of another form captures nothing, reads
    // as 0 and ends in the refusal below.
    const QRegularExpressionMatch parts = form.match(code);
    const Letter letter = state.letters.value(parts.captured(1).toInt());
    if (letter.id == 0 || !maySee(position, letter))
        throw Fault::refusal("نامه پیدا نشد یا اجازهٔ دیدن آن را ندارید.");

    // The row may be gone or belong to someone else although the letter may be seen. A temporary
    // row, not stored in the state, is then built for this position.
    Row row = state.rows.value(parts.captured(2).toInt());
    if (row.letter == letter.id && isListedFor(position, row))
        return row;
    Row standIn{.letter = letter.id, .owner = position, .date = letter.isDraft() ? letter.created : letter.sent};
    for (const Referral& referral : referrals(letter.referrals)) {
        if (referral.receiver == position)
            standIn.referrals = {referral.id};
    }
    return standIn;
}

QList<Row> Office::rowsIn(int position, Box box) const
{
    QList<Row> rows;
    for (const Row& row : state.rows) {
        if (row.box == box && isListedFor(position, row))
            rows << row;
    }
    // Newest first. Rows made in one call share the same date, so the id settles their order.
    std::ranges::sort(rows, std::greater(), [](const Row& row) { return std::tie(row.date, row.id); });
    return rows;
}

QList<Referral> Office::referrals(const QList<int>& ids) const
{
    QList<Referral> result;
    for (const int id : ids)
        result << state.referrals[id];
    return result;
}

// The earliest view among the row's referrals, or an invalid date if nobody has looked yet. A row
// without referrals counts as seen from its own date.
QDateTime Office::firstView(const Row& row) const
{
    QDateTime first = row.referrals.isEmpty() ? row.date : QDateTime();
    for (const Referral& referral : referrals(row.referrals)) {
        if (referral.firstView.isValid() && (!first.isValid() || referral.firstView < first))
            first = referral.firstView;
    }
    return first;
}

// Only the first body is read, and only if it is a ".txt"; otherwise the result is a null string.
QString Office::textOf(const Letter& letter)
{
    const Document body = letter.bodies.value(0);
    return body.extension == ".txt" ? fromTextRecord(files.bytes(body.path)) : QString();
}

// Sets the id and date itself, so callers must go on with the returned row, not the one they
// passed.
Row Office::addRow(Row row)
{
    row.id = state.nextId();
    row.date = now;
    return state.rows[row.id] = row;
}

Row Office::createDraft(int position)
{
    const int id = state.nextId();
    state.letters[id] = {.id = id, .creator = position, .created = now};
    return addRow({.letter = id, .owner = position, .box = Box::Draft});
}

// Stores the file but ties it to no letter. The caller has to put the document in a letter's
// bodies or attachments, where remove() looks for files to delete.
Document Office::addDocument(int position, const QString& name, const QString& extension, const File& file)
{
    return {state.nextId(), name, extension, files.add(file, extension), {}, position, now};
}

void Office::attach(Letter& letter, int position, const QString& name, const QString& extension, const File& file)
{
    Document attachment = addDocument(position, name, extension, file);
    // The recipe holds the attachment's path, not its bytes; Files::bytes fetches them when the
    // thumbnail is first asked for.
    attachment.thumbnail =
        files.derive("thumbnail.png", {{"draw", "thumbnail"}, {"picture", attachment.path}, {"extension", extension}});
    letter.attachments << attachment;
}

void Office::addNote(Letter& letter, int position, const QString& text)
{
    letter.notes << QVariantMap{
        {"CreateDateTime", now}, {"CreaterName", directory.contact(position).name}, {"Text", text}};
}

Row Office::send(const Row& draft)
{
    Letter& letter = state.letters[draft.letter];
    if (letter.subject().isEmpty())
        throw Fault::refusal("موضوع نامه را وارد کنید.");
    // The year is the part of the solar date before the first slash: with 1403/05/12 and a last
    // number of 41, the letter becomes 1403/42. The count does not restart with the year.
    letter.number = solarDate(now).section('/', 0, 0) + '/' + QString::number(++state.lastNumber);
    letter.sent = now;
    // A signer already in the list is not added twice, and 0 means none was chosen.
    if (const int signer = letter.header.value("EmployeePositionSignatureId").toInt();
        signer != 0 && !letter.signers.contains(signer))
        letter.signers << signer;
    state.rows.remove(draft.id);
    // Has to come after the number and the sent date are set, because refer() refuses drafts.
    return refer(draft.owner, letter.id, letter.receivers);
}

// Stores the referral but does not link it to the letter; refer() does that. An unknown receiver
// code or type is refused.
Referral Office::addReferral(int position, int batch, const QVariantMap& receiver)
{
    Referral referral{.id = state.nextId(),
                      .batch = batch,
                      .sender = position,
                      .receiver = directory.contactByCode(receiver["Code"].toString()).id,
                      .type = receiver["LetterReferTypeId"].toInt(),
                      .copyKind = receiver["CopyTypeKind"].toString(),
                      .text = receiver["ReferText"].toString(),
                      .urgent = receiver["LetterReferSendTypeId"].toInt() > 0,
                      .confidential = receiver["IsConfidential"].toBool(),
                      .date = now,
                      .deadline = receiver["AnswerDate"].toDateTime()};
    // Must be settled before the type, whose default depends on it: "None" without a type becomes
    // "Original" for action, any other copy kind is for information.
    if (referral.copyKind.isEmpty() || referral.copyKind == "None")
        referral.copyKind = "Original";
    if (referral.type == 0)
        referral.type = referral.copyKind == "Original" ? referTypeForAction : referTypeForInformation;
    else if (directory.referTypeName(referral.type).isEmpty())
        throw Fault::refusal("نوع ارجاع معتبر نیست.");
    if (const QByteArray pen = receiver["PenReferContent"].toByteArray(); !pen.isEmpty())
        referral.penPath = files.add({pen}, ".jpg");
    return state.referrals[referral.id] = referral;
}

Row Office::refer(int position, int letterId, const QVariantList& receivers)
{
    if (state.letters[letterId].isDraft())
        throw Fault::refusal("پیش‌نویس را پیش از ارسال نمی‌توان ارجاع داد.");
    if (receivers.isEmpty())
        throw Fault::refusal("دست‌کم یک گیرنده انتخاب کنید.");
    // Shared by all referrals made in this call. Two internal receivers and one external give
    // three referrals with this batch, two inbox rows and one sent row, which is returned.
    const int batch = state.nextId();
    QList<int> made;
    for (const QVariant& receiver : receivers) {
        const Referral referral = addReferral(position, batch, receiver.toMap());
        made << referral.id;
        if (!directory.contact(referral.receiver).external)
            addRow({.letter = letterId, .owner = referral.receiver, .box = Box::Inbox, .referrals = {referral.id}});
    }
    // takesPart() reads this list, so this is what lets the receivers see the letter.
    state.letters[letterId].referrals << made;
    return addRow({.letter = letterId, .owner = position, .box = Box::SentItem, .referrals = made});
}

void Office::markRead(int position, const Row& row)
{
    for (const int id : row.referrals) {
        Referral& referral = state.referrals[id];
        // Only the receiver's own view counts, so opening a sent row marks nothing for the others.
        // A later view does not move the first date.
        if (referral.receiver == position && !referral.firstView.isValid())
            referral.firstView = now;
    }
}

// Adds a row and leaves the given one where it is. Box::Archive looks among the office's shared
// archives, any other box among the position's own.
void Office::archive(int position, const Row& row, Box box, int archiveId)
{
    const QVariantMap target =
        findRecord(box == Box::Archive ? directory.list("archives") : directory.contact(position).list("archives"),
                   "id", archiveId);
    if (target.isEmpty() || target["closed"].toBool())
        throw Fault::refusal("این بایگانی پیدا نشد یا نامهٔ تازه نمی‌پذیرد.");
    if (state.letters[row.letter].isDraft())
        throw Fault::refusal("پیش‌نویس را نمی‌توان بایگانی کرد.");
    if (row.box == box && row.folder == archiveId)
        throw Fault::refusal("نامه در همین بایگانی است.");
    const auto holdsIt = [&](const Row& other) { return other.letter == row.letter && other.folder == archiveId; };
    // A letter already filed there through another row is accepted without a second row. For the
    // shared archive that includes rows of colleagues, which rowsIn() lists too.
    if (std::ranges::none_of(rowsIn(position, box), holdsIt))
        addRow({.letter = row.letter, .owner = position, .box = box, .folder = archiveId});
}

void Office::remove(int position, const Row& row)
{
    if (row.owner != position)
        throw Fault::refusal("این نامه را همکار دیگری بایگانی کرده است.");
    state.rows.remove(row.id);
    // For a sent letter only this row goes, since others may hold rows of it. A draft is deleted
    // with its bodies, attachments and their thumbnails.
    if (row.box == Box::Draft) {
        const Letter letter = state.letters.take(row.letter);
        for (const Document& document : letter.bodies + letter.attachments)
            files.remove(document);
    }
}

void Office::remind(int position, const QString& text, const QDateTime& fireDate, const std::optional<Row>& about)
{
    const int id = state.nextId();
    // Without a row the letter is 0 and the code empty. With one, the letter id kept here is what
    // maySee() checks for the owner.
    state.reminders[id] = {id, position, about ? about->letter : 0, about ? about->code() : QString(), text, fireDate};
}

} // namespace orvanta::server
