/*
 * Serves the calls about one open letter: its record, attachments, referral history and body, and
 * the read marks, notes and files that a reader adds. Letters are found through the request, which
 * resolves the letter code for the calling position. Showing the body takes two operations:
 * requestBody produces the file and stores its path under a new id, and bodyStatus later turns
 * that id into a download address. letterRecipe gathers what goes on the drawn page, and bodyPath
 * decides whether drawing is needed at all.
 */
#include "server/Text.h"
#include "server/drawing/Drawing.h"
#include "server/operations/Records.h"
#include "server/operations/Request.h"

#include <QUrl>
#include <QUuid>

namespace orvanta::server {
namespace {

// Hidden referrals are dropped before paging, so itemCount and the row numbers count only what
// this position may see. With pageIndex 1 and pageSize 10 the first row is number 11.
QVariant history(const Request& request)
{
    const Letter letter = request.letter();
    QList<Referral> referrals = request.office.referrals(letter.referrals);
    referrals.removeIf([&](const Referral& referral) { return referral.isHiddenFrom(request.position); });
    return request.page(referrals, [&](const Referral& referral, qsizetype rowNumber) {
        QVariantMap record = historyRecord(request.office, request.position, referral);
        record.insert({{"RowNumber", rowNumber}, {"LetterId", letter.id}});
        return record;
    });
}

void addNote(const Request& request)
{
    if (request.text("text").isEmpty())
        throw Fault::refusal("متن یادداشت خالی است.");
    request.office.addNote(request.letter(), request.position, request.text("text"));
}

void addAttachment(const Request& request)
{
    const QVariantMap file = request.arguments["file"].toMap();
    // Only a missing or nil Content is refused; a file of zero bytes still has a value and passes.
    if (file["Content"].isNull())
        throw Fault::refusal("فایلی فرستاده نشده است.");
    request.office.attach(request.letter(), request.position, file["Name"].toString(), file["Extension"].toString(),
                          {file["Content"].toByteArray()});
}

void removeAttachment(const Request& request)
{
    // This must stay a reference into the stored letter, or the erase below would change a copy.
    QList<Document>& attachments = request.letter().attachments;
    const auto found = std::ranges::find(attachments, request.number("letterAttachmentId"), &Document::id);
    if (found == attachments.end() || found->creator != request.position)
        throw Fault::refusal("پیوست پیدا نشد یا اجازهٔ حذف آن را ندارید.");
    // The stored file goes first, while the iterator still points at its document; erasing
    // invalidates it.
    request.office.files.remove(*found);
    attachments.erase(found);
}

QVariantMap letterRecipe(Office& office, const Letter& letter)
{
    // The sender code in the header decides the author, and the creator stands in when there is
    // none. An external author's name also serves as the company name.
    const QString sender = letter.header["LetterSenderCode"].toString();
    const Contact& author =
        sender.isEmpty() ? office.directory.contact(letter.creator) : office.directory.contactByCode(sender);
    QVariantList signers;
    for (const int id : letter.signers) {
        const Contact& signer = office.directory.contact(id);
        signers << QVariantMap{{"name", signer.name}, {"title", signer.title}};
    }
    return {{"draw", "letter"},
            {"company", author.external ? author.name : office.directory.value("company").toMap().value("CompanyName")},
            {"foreign", author.external},
            {"number", letter.number},
            {"date", solarDate(letter.isDraft() ? letter.created : letter.sent)},
            {"attached", !letter.attachments.isEmpty()},
            {"from", author.name},
            {"to", receiverNames(letter, "Original")},
            {"copy", receiverNames(letter, "Copy")},
            {"subject", letter.subject()},
            {"text", office.textOf(letter)},
            {"signers", signers}};
}

/// The path of the letter's body as a PDF file; null when the body is of a kind that cannot be drawn.
QString bodyPath(Office& office, const Letter& letter)
{
    QVariantMap recipe = letterRecipe(office, letter);
    // For a letter without bodies this is a default Document, so the index needs no check.
    const Document body = letter.bodies.value(0);
    const QByteArray bytes = office.files.bytes(body.path);
    // Text bodies and empty files skip this block and are drawn from the recipe's text. Of the
    // others, a PDF is used as it is, a picture is placed in the recipe, and the rest give null.
    if (body.extension != ".txt" && !bytes.isEmpty()) {
        if (bytes.startsWith("%PDF-"))
            return body.path;
        if (!isPicture(bytes))
            return {};
        recipe["picture"] = body.path;
        if (letter.header["LetterDraftTypeKind"] == "Doodle") {
            const int templateId = letter.header["LetterTemplateId"].toInt();
            recipe["paper"] = findRecord(office.directory.list("templates"), "id", templateId).value("paper", "blank");
        }
    }
    return office.files.derive(QString("نامه %1.pdf").arg(letter.id), recipe);
}

QVariant requestBody(const Request& request)
{
    // QUuid writes its hex digits in lower case, which is why bodyStatus lowers the id it is given
    // before looking it up.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The path is settled here, not while polling. A null path is stored too, and bodyStatus
    // reports it as an error.
    request.office.state.bodyRequests[id] = {request.position, bodyPath(request.office, request.letter())};
    return id;
}

/// Ready at the second asking, so that a client has some progress to show.
QVariant bodyStatus(const Request& request)
{
    auto& requests = request.office.state.bodyRequests;
    const auto found = requests.find(request.text("requestId").toLower());
    if (found == requests.end() || found->owner != request.position)
        throw Fault::refusal("درخواست متن نامه پیدا نشد.");
    if (++found->polls == 1)
        return QVariantMap{{"Percent", 40}};
    if (found->path.isNull())
        return QVariantMap{{"Percent", 100}, {"Error", "متن این نامه در قالبی است که نمایش آن ممکن نیست."}};
    // Slashes stay as they are so that the path keeps its segments: "a b/c" becomes "a%20b/c".
    const QString url = QUrl::toPercentEncoding(found->path, "/");
    return QVariantMap{{"Percent", 100}, {"CanDownload", true}, {"Url", url}};
}

} // namespace

void addReadingOperations(Handlers& handlers)
{
    auto& queries = handlers.queries;
    queries["GetInboxModel"] = [](const Request& r) { return inboxRecord(r.office, r.position, r.row()); };
    queries["GetLetterDetail"] = [](const Request& r) { return detailRecord(r.office, r.position, r.row()); };
    queries["GetLetterAttach"] = [](const Request& r) { return attachmentRecords(r.office, r.position, r.letter()); };
    queries["GetLetterRefer"] = history;
    handlers.addAction("SetReadFlag", [](const Request& r) { r.office.markRead(r.position, r.row()); });
    handlers.addAction("AddLetterResponse", addNote);
    handlers.addAction("AddLetterAttach", addAttachment);
    handlers.addAction("RemoveLetterAttach", removeAttachment);
    // Set directly and not through addAction, because the client needs the returned id and not
    // just true.
    handlers.commands["RequestLetterBody"] = requestBody;
    queries["GetLetterBodyRequestStatus"] = bodyStatus;
}

} // namespace orvanta::server
