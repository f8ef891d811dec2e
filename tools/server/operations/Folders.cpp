/*
 * Serves the folder tree and the letter lists behind it. foldersOf() finds the divisions of a box,
 * folderList() turns them into records, and within() picks the rows that belong to one of them for
 * both the counts and the lists. Every division has a code built by folderCode(), which
 * deleteLetters() checks requests against. Id 0 stands for the whole box throughout.
 */
#include "server/operations/Request.h"

namespace orvanta::server {
namespace {

QString nameOf(Box box)
{
    // In the order of the Box enumerators, whose values are the indexes here: Box::Draft is 2 and
    // gives "Draft". A change to the enum has to be repeated in this list.
    static const QStringList names{"Inbox", "SentItem", "Draft", "Archive", "PersonalArchive"};
    return names[static_cast<int>(box)];
}

Box boxNamed(const QString& name)
{
    // Archives have names too, but are refused here; they are listed through operations of their
    // own.
    for (const Box box : {Box::Inbox, Box::SentItem, Box::Draft}) {
        if (nameOf(box) == name)
            return box;
    }
    throw Fault::refusal("نوع پوشه معتبر نیست.");
}

/// A box is divided in two ways: into folders (or archives), and by the type of referral.
enum class Division { Folder, ReferType };

// Referral types are the same for every box and come from the directory, as do the organisation's
// archives. Personal archives and the folders of the other boxes belong to the caller, the latter
// under the name of the box.
QList<QVariantMap> foldersOf(const Request& request, Box box, Division division)
{
    if (division == Division::ReferType)
        return request.office.directory.list("referTypes");
    if (box == Box::Archive)
        return request.office.directory.list("archives");
    return request.caller().list(box == Box::PersonalArchive ? "archives" : nameOf(box));
}

QString folderCode(Box box, Division division, int id)
{
    // The two divisions have separate ids, so the code tells them apart: folder 7 of the inbox is
    // "Inbox-7" and referral type 7 is "InboxType-7".
    return nameOf(box) + (division == Division::ReferType ? "Type-" : "-") + QString::number(id);
}

/// Id 0 is the whole box.
QList<Row> within(const Office& office, QList<Row> rows, Division division, int id)
{
    rows.removeIf([&](const Row& row) {
        return id != 0 &&
               id != (division == Division::Folder ? row.folder : office.state.referrals[row.referrals.value(0)].type);
    });
    return rows;
}

/// Each kind of folder adds its own id member, and no other kind's, to what they all have.
template <typename OwnMembers>
QVariantList folderList(const Request& request, Box box, Division division, OwnMembers ownMembers)
{
    QVariantList list;
    for (const QVariantMap& folder : foldersOf(request, box, division)) {
        // The order is counted from 1, from the records already in the list.
        QVariantMap record = ownMembers(folder, list.size() + 1);
        record.insert({{"Name", folder["name"]}, {"Code", folderCode(box, division, folder["id"].toInt())}});
        list << record;
    }
    return list;
}

QVariant ownFolders(const Request& request)
{
    const Box box = boxNamed(request.text("typeKind"));
    return folderList(request, box, Division::Folder, [&](const QVariantMap& folder, qsizetype order) {
        return QVariantMap{{"EmployeePositionFolderId", folder["id"]},
                           {"EmployeeFolderTypeKind", nameOf(box)},
                           {"EmployeePositionIdOwner", request.position},
                           {"Order", order}};
    });
}

QVariant referTypes(const Request& request)
{
    const Box box = boxNamed(request.text("inboxType"));
    return folderList(request, box, Division::ReferType, [&](const QVariantMap& type, qsizetype order) {
        return QVariantMap{{"LetterReferTypeId", type["id"]}, {"InboxType", nameOf(box)}, {"Order", order}};
    });
}

QVariant archives(const Request& request)
{
    QVariantList list = folderList(request, Box::Archive, Division::Folder, [](const QVariantMap& archive, qsizetype) {
        return QVariantMap{{"ArchiveId", archive["id"]}, {"CanArchive", !archive["closed"].toBool()}};
    });
    // Closed archives are normally listed with CanArchive false. A form that picks a target for
    // archiving asks for the open ones only.
    if (request.flag("accessForArchive"))
        list.removeIf([](const QVariant& archive) { return !archive.toMap().value("CanArchive").toBool(); });
    return list;
}

QVariant personalArchives(const Request& request)
{
    return folderList(request, Box::PersonalArchive, Division::Folder, [](const QVariantMap& archive, qsizetype) {
        return QVariantMap{{"PersonalArchiveId", archive["id"]}};
    });
}

QVariant counts(const Request& request, Division division)
{
    const Box box = boxNamed(request.text("typeKind"));
    // Read once and then filtered for each folder, so all the counts describe the same rows.
    const QList<Row> all = request.office.rowsIn(request.position, box);
    const auto isUnread = [&](const Row& row) { return !request.office.firstView(row).isValid(); };
    QVariantList list;
    const auto add = [&](int id) {
        const QList<Row> rows = within(request.office, all, division, id);
        list << QVariantMap{{"Id", id},
                            {"Count", rows.size()},
                            {"UnreadCount", qsizetype(std::ranges::count_if(rows, isUnread))},
                            {"FolderKind", nameOf(box)},
                            {"EmployeePositionIdReceiver", request.position}};
    };
    for (const QVariantMap& folder : foldersOf(request, box, division))
        add(folder["id"].toInt());
    // The whole box is counted last and includes rows in no folder: with two rows in folder 3, one
    // in folder 4 and two in neither, the counts are 2, 1 and 5. The division by type has no such
    // total.
    if (division == Division::Folder)
        add(0);
    return list;
}

Handler letterList(Box box, Division division, const QString& idArgument)
{
    // Captures copies, since the handler outlives the arguments of letterList().
    return [=](const Request& request) {
        const int id = request.number(idArgument);
        // An unknown folder is refused, so that it cannot be mistaken for an empty one. Id 0 is in
        // no list and has to bypass the lookup.
        if (id != 0 && findRecord(foldersOf(request, box, division), "id", id).isEmpty())
            throw Fault::refusal("پوشه پیدا نشد.");
        return request.pageOfRows(within(request.office, request.office.rowsIn(request.position, box), division, id));
    };
}

void deleteLetters(const Request& request)
{
    // Collects every code that a request may name: a bare "0", each whole box such as "Inbox-0",
    // and each folder and referral type. The code is only checked; the rows to remove are those
    // that the request lists.
    QStringList codes{"0"};
    for (const Box box : {Box::Inbox, Box::SentItem, Box::Draft, Box::Archive, Box::PersonalArchive}) {
        codes << folderCode(box, Division::Folder, 0);
        for (const Division division : {Division::Folder, Division::ReferType}) {
            for (const QVariantMap& folder : foldersOf(request, box, division))
                codes << folderCode(box, division, folder["id"].toInt());
        }
    }
    if (!codes.contains(request.text("folderCode")))
        throw Fault::refusal("پوشه پیدا نشد.");
    // Removing a row from the drafts discards the letter as well.
    for (const Row& row : request.rows())
        request.office.remove(request.position, row);
}

} // namespace

void addFolderOperations(Handlers& handlers)
{
    auto& queries = handlers.queries;
    queries["GetEmployeePositionFolder"] = ownFolders;
    queries["GetLetterReferType"] = referTypes;
    queries["GetAllArchiveList"] = archives;
    queries["GetArchiveList"] = archives;
    queries["GetPersonalArchive"] = personalArchives;
    // Despite the names, the two count queries also serve the sent box and the drafts, as
    // "typeKind" chooses the box.
    queries["GetInboxEmployeePositionFolderItemCount"] = [](const Request& r) { return counts(r, Division::Folder); };
    queries["GetInboxLetterReferItemCount"] = [](const Request& r) { return counts(r, Division::ReferType); };
    queries["GetInboxByFolder"] = letterList(Box::Inbox, Division::Folder, "employeePositionFolder");
    queries["GetSentInboxByFolder"] = letterList(Box::SentItem, Division::Folder, "employeePositionFolder");
    queries["GetDraftInboxByFolder"] = letterList(Box::Draft, Division::Folder, "employeePositionFolder");
    queries["GetInboxByReferType"] = letterList(Box::Inbox, Division::ReferType, "letterReferTypeId");
    queries["GetSentInboxByReferType"] = letterList(Box::SentItem, Division::ReferType, "letterReferTypeId");
    queries["GetArchiveInboxByFolder"] = letterList(Box::Archive, Division::Folder, "archiveId");
    queries["GetPersonalArchiveInboxByFolder"] =
        letterList(Box::PersonalArchive, Division::Folder, "personalArchiveId");
    handlers.addAction("DeleteLetterRefer", deleteLetters);
}

} // namespace orvanta::server
