#include "server/operations/Records.h"
#include "server/operations/Request.h"

namespace orvanta::server {
namespace {

void takeHeader(const Request& request, Letter& letter, const QVariantMap& header)
{
    const Directory& directory = request.office.directory;
    const QString senderCode = header["LetterSenderCode"].toString();
    const Contact& sender = senderCode.isEmpty() ? request.caller() : directory.contactByCode(senderCode);
    const int signature = header["EmployeePositionSignatureId"].toInt();
    if (signature != 0 && directory.contact(signature).account != request.account)
        throw Fault::refusal("اجازهٔ استفاده از این امضا را ندارید.");
    letter.header = header;
    letter.header.insert({{"LetterSenderCode", sender.code()},
                          {"ContactNameSender", sender.name},
                          {"LastModifiedDate", request.office.now}});
}

void takeReceivers(const Request& request, Letter& letter, const QVariant& receivers)
{
    letter.receivers.clear();
    for (QVariantMap receiver : records(receivers)) {
        receiver["ContactName"] = request.office.directory.contactByCode(receiver["Code"].toString()).name;
        receiver["LetterId"] = letter.id;
        letter.receivers << receiver;
    }
}

void takeBodies(const Request& request, Letter& letter, const QVariant& bodies)
{
    for (const Document& old : std::exchange(letter.bodies, {}))
        request.office.files.remove(old);
    for (const QVariantMap& body : records(bodies)) {
        letter.bodies << request.office.addDocument(request.position, body["FileName"].toString(),
                                                    body["FileExtension"].toString(),
                                                    {body["FileImage"].toByteArray()});
    }
}

void takeAttachments(const Request& request, Letter& letter, const QVariant& attachments)
{
    QList<Document> old = std::exchange(letter.attachments, {});
    for (const QVariantMap& attachment : records(attachments)) {
        const int id = attachment["LetterAttachmentId"].toInt();
        const QByteArray bytes = attachment["FileImage"].toByteArray();
        const auto known = std::ranges::find(old, id, &Document::id);
        if (id != 0 && known == old.end())
            throw Fault::refusal("یکی از پیوست‌ها پیدا نشد.");
        if (id != 0 && bytes.isEmpty()) {
            letter.attachments << *known;
            old.erase(known);
        } else {
            request.office.attach(letter, request.position, attachment["FileName"].toString(),
                                  attachment["FileExtension"].toString(), {bytes});
        }
    }
    for (const Document& dropped : old)
        request.office.files.remove(dropped);
}

/// Creates or updates the draft, and returns its row.
Row store(const Request& request)
{
    const QVariantMap detail = request.arguments["letter"].toMap();
    if (detail["Letter"].isNull())
        throw Fault::refusal("نامه‌ای فرستاده نشده است.");
    const QVariantMap header = detail["Letter"].toMap();
    const QString code = header["LetterCode"].toString();
    const bool isNew = code.isEmpty();
    Row row = isNew ? request.office.createDraft(request.position) : request.office.rowOf(request.position, code);
    if (row.box != Box::Draft)
        throw Fault::refusal("نامهٔ شماره‌شده را نمی‌توان ویرایش کرد.");

    Letter& letter = request.office.state.letters[row.letter];
    takeHeader(request, letter, header);
    if (isNew || detail["SyncFirstReceiver"].toBool())
        takeReceivers(request, letter, detail["FirstReceiver"]);
    if (isNew || detail["SyncBodies"].toBool())
        takeBodies(request, letter, detail["Bodies"]);
    if (isNew || detail["SyncAttachments"].toBool())
        takeAttachments(request, letter, detail["Attachments"]);
    if (isNew || detail["SyncRelations"].toBool())
        letter.relations = detail["Relations"].toList();
    return row;
}

QVariant finish(const Request& request, const Row& row)
{
    request.office.state.letters[row.letter].setFollowed(request.position, request.flag("followup"));
    request.office.state.rows[row.id].date = request.office.now;
    return detailRecord(request.office, request.position, row);
}

} // namespace

void addWritingOperations(Handlers& handlers)
{
    handlers.commands["SaveLetter"] = [](const Request& r) { return finish(r, store(r)); };
    handlers.commands["SendLetter"] = [](const Request& r) { return finish(r, r.office.send(store(r))); };
}

} // namespace orvanta::server
