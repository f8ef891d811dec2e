/*
 * Drives the office server through its named calls, as signed-in users would, and checks the
 * answers against its sample data. The fixture's helpers build letters and receivers, poll for a
 * rendered body and fetch files by the paths found in answers. Most tests change something with
 * one call and read it back with another, often from a second account, so what one user does is
 * checked where another sees it. Dates rest on the shared clock now, which stands at 1403/12/30
 * 10:30 until a test moves it.
 */
#include "ServerTest.h"
#include "server/Text.h"

#include <QImage>
#include <QScopeGuard>

namespace orvanta::server {
namespace {

class OfficeTest : public ServerTest {
protected:
    static QVariantMap receiver(const char* code, const char* copyKind = "Original")
    {
        return {{"Code", code}, {"CopyTypeKind", copyKind}};
    }

    static QVariantMap letter(const QVariantMap& header, QVariantMap parts = {})
    {
        // Inserting a map replaces equal keys, so the header and the three Sync flags win over
        // entries of the same name in parts.
        parts.insert(
            {{"Letter", header}, {"SyncBodies", true}, {"SyncAttachments", true}, {"SyncFirstReceiver", true}});
        return parts;
    }

    int unread(const Session& session) { return call(session, "GetDashboard")["UnreadCount"].number(); }

    Value bodyStatus(const QString& code)
    {
        const QString id = call(demo, "RequestLetterBody", {code}).text();
        // Rendering is expected to take two polls: the first reports progress with neither address
        // nor error, the second brings the outcome. The caller decides whether that should be a
        // Url or an Error.
        const Value first = call(demo, "GetLetterBodyRequestStatus", {id});
        const Value last = call(demo, "GetLetterBodyRequestStatus", {id});
        EXPECT_TRUE(first["Url"].isNil() && first["Error"].isNil());
        EXPECT_LT(first["Percent"].number(), last["Percent"].number());
        return last;
    }

    QByteArray fetch(const Value& path) { return finished(get(path.text())).readAll(); }
};

TEST_F(OfficeTest, PagesFoldersOf25And1And0Letters)
{
    // Pages count from 0 and hold 10 rows. 25 letters leave 5 on page 2 and none on page 3, and
    // the total stays 25 even for a page past the end.
    const std::tuple<int, int, int, int> cases[] = {{sample::folderOf25, 0, 10, 25},
                                                    {sample::folderOf25, 2, 5, 25},
                                                    {sample::folderOf25, 3, 0, 25},
                                                    {sample::folderOf1, 0, 1, 1},
                                                    {sample::emptyFolder, 0, 0, 0}};
    for (const auto& [folder, page, size, total] : cases) {
        const Value answer = call(demo, "GetInboxByFolder", {folder, page, 10});
        EXPECT_EQ(answer["rows"].size(), size) << folder << ' ' << page;
        EXPECT_EQ(answer["itemCount"].number(), total) << folder;
    }
    const QStringList dates = rows(demo).column("ReceivedDateTimeStandard");
    EXPECT_EQ(dates.first(), "1403/12/29 14:20");
    // The dates are padded with zeros from year to minute, so comparing them as text also orders
    // them by time, newest first.
    EXPECT_TRUE(std::ranges::is_sorted(dates, std::greater()));

    server.fillInbox(sample::demoPosition);
    EXPECT_EQ(call(demo, "GetInboxByFolder", {QVariant(), 0, 1})["itemCount"].number(), 1000);
}

TEST_F(OfficeTest, HasExactlyOneCountForEachFolder)
{
    QStringList codes =
        call(demo, "GetAllArchiveList").column("Code") + call(demo, "GetPersonalArchive").column("Code");
    for (const char* box : {"Inbox", "SentItem", "Draft"}) {
        const Value folders = call(demo, "GetEmployeePositionFolder", {box});
        const Value types = call(demo, "GetLetterReferType", {box});
        // Counts come in the same order as the folders, followed by one extra entry whose id is 0.
        // That is why the list of four counts below belongs to three folders.
        EXPECT_EQ(call(demo, "GetInboxEmployeePositionFolderItemCount", {box}).column("Id"),
                  folders.column("EmployeePositionFolderId") << "0");
        EXPECT_EQ(call(demo, "GetInboxLetterReferItemCount", {box}).column("Id"), types.column("LetterReferTypeId"));
        codes << folders.column("Code") << types.column("Code");
    }
    // removeDuplicates() returns how many entries it dropped, so 0 means that no code is shared
    // between boxes, archives and refer types.
    EXPECT_EQ(codes.removeDuplicates(), 0);
    EXPECT_EQ(call(demo, "GetInboxEmployeePositionFolderItemCount", {"Inbox"}).column("Count"),
              (QStringList{"25", "1", "0", "32"}));
    EXPECT_EQ(call(demo, "GetInboxByReferType", {3, 0, 1})["itemCount"].text(),
              call(demo, "GetInboxLetterReferItemCount", {"Inbox"})[2]["Count"].text());
}

TEST_F(OfficeTest, ADraftComesBackIdenticalAndIsUpdatedInPlace)
{
    // All 256 byte values, zero included, show up any step that treats a file as text. The subject
    // does the same for markup signs, quotes, a leading blank and line ends.
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte += static_cast<char>(i);
    const QString subject = " <a>&\"ی\r\n";
    const auto file = [&](const char* name) { return QVariantMap{{"FileName", name}, {"FileImage", everyByte}}; };
    const Value saved = call(demo, "SaveLetter",
                             {letter({{"Subject", subject}}, {{"Bodies", QVariantList{file("body")}},
                                                              {"Attachments", QVariantList{file("a"), file("b")}}})});
    const QString code = saved["Letter"]["LetterCode"].text();
    const Value read = call(demo, "GetLetterDetail", {code});
    EXPECT_EQ(read["Letter"]["Subject"].text(), subject);
    EXPECT_TRUE(read["Letter"]["LetterNumber"].isNil());
    EXPECT_EQ(read["Bodies"][0]["FileImage"].text(), everyByte.toBase64());
    EXPECT_EQ(fetch(read["Attachments"][0]["DownloadUrl"]), everyByte);

    // The header read back carries the LetterCode, which makes this an update. The attachment list
    // replaces the old one: b is passed on as it was read, c is new, and a disappears because it
    // is not named.
    const Value updated = call(
        demo, "SaveLetter",
        {letter(read["Letter"].data.toMap(), {{"Attachments", QVariantList{read["Attachments"][1].data, file("c")}}})});
    EXPECT_EQ(updated["Letter"]["LetterCode"].text(), code);
    EXPECT_EQ(updated["Attachments"].column("FileName"), (QStringList{"b", "c"}));
    EXPECT_EQ(fetch(updated["Attachments"][0]["DownloadUrl"]), everyByte);
    // The address of a removed attachment stops working, while b above still delivers its bytes
    // after the update.
    EXPECT_EQ(finished(get(read["Attachments"][0]["DownloadUrl"].text())).error(), QNetworkReply::ContentNotFoundError);
    // The samples hold four drafts, so two saves of the same letter have added just one.
    EXPECT_EQ(rows(demo, "GetDraftInboxByFolder").size(), 5);
}

TEST_F(OfficeTest, WhatOneSendsAnotherReceivesReadsAndAnswers)
{
    const Session demo2 = signIn("demo2", sample::demo2Position);
    const Session demo3 = signIn("demo3", sample::demo3Position);
    const int unreadBefore = unread(demo2);
    const QVariantMap header{{"Subject", "سلام"},
                             {"LetterCode", rows(demo, "GetDraftInboxByFolder")[0]["LetterCode"].data}};

    // The letter has no receiver yet, so sending it is refused.
    EXPECT_TRUE(isRefusal(call(demo, "SendLetter", {letter(header)})));
    EXPECT_NE(rows(demo, "GetDraftInboxByFolder")[0]["Subject"].text(), "سلام") << "a refused call changes nothing";
    const QVariantList receivers{receiver("P201"), receiver("P103", "Copy"), receiver("P301", "BlindCarbonCopy")};
    const Value sent = call(demo, "SendLetter", {letter(header, {{"FirstReceiver", receivers}}), false, true});
    EXPECT_TRUE(sent["Letter"]["LetterNumber"].text().startsWith("1403/"));
    EXPECT_EQ(rows(demo, "GetDraftInboxByFolder").size(), 3);
    EXPECT_TRUE(isRefusal(call(demo, "SaveLetter", {letter(header)})));

    const Value sentRow = rows(demo, "GetSentInboxByFolder")[0];
    const QString code = rows(demo2)[0]["LetterCode"].text();
    EXPECT_EQ(sentRow["IsFlagged"].text(), "true");
    EXPECT_EQ(rows(demo3)[0]["Subject"].text(), "سلام");
    // The sender marks his own row as read, which must not touch the receiver's copy: demo2 still
    // has one more unread letter than before.
    call(demo, "SetReadFlag", {sentRow["LetterCode"].data});
    EXPECT_EQ(unread(demo2), unreadBefore + 1);

    // Moving the clock by a minute separates the first view, 10:31, from the sending at 10:30.
    now = now.addSecs(60);
    call(demo2, "SetReadFlag", {code});
    call(demo2, "AddLetterResponse", {code, "دیده شد"});
    EXPECT_EQ(unread(demo2), unreadBefore);
    const Value seen = call(demo, "GetInboxModel", {sentRow["LetterCodeParent"].data});
    EXPECT_EQ(seen["FirstViewDateTimeStandard"].text(), "1403/12/30 10:31");
    EXPECT_EQ(seen["Response"].column("Text").last(), "دیده شد");

    // With false the answer goes to the sender alone; with true it also goes to the open copy
    // P103. The blind copy P301 appears in neither list.
    EXPECT_EQ(call(demo2, "GeLetterReferReplyReceiver", {code, false}).column("Code"), QStringList{"P101"});
    EXPECT_EQ(call(demo2, "GeLetterReferReplyReceiver", {code, true}).column("Code"), (QStringList{"P101", "P103"}));
    EXPECT_EQ(call(demo2, "GetLetterRefer", {code, 0, 10})["itemCount"].number(), 2) << "the blind copy stays hidden";
    EXPECT_EQ(call(demo2, "GetLetterDetail", {code})["FirstReceiver"].size(), 2);
}

TEST_F(OfficeTest, AReferralMakesRowsAndHistoryAndMayMoveTheLetter)
{
    const QString code = server.deliverLetter(sample::demoPosition, "ارجاعی");
    QVariantMap to = receiver("P301");
    to.insert({{"LetterReferTypeId", 4},
               {"LetterReferSendTypeId", 1},
               {"PenReferContent", QByteArray("pen")},
               {"AnswerDate", now.addDays(1).toUTC()}});
    const auto refer = [&](const QVariantList& receivers, bool stay) {
        return call(demo, "SendLetterRefer", {QStringList{code}, receivers, stay, false});
    };
    // One unknown receiver refuses the whole call. P301 must get nothing from it, which the single
    // received row and the three-entry history confirm further down.
    EXPECT_TRUE(isRefusal(refer({to, receiver("P999")}, false)));
    refer({receiver("P202")}, true);
    EXPECT_EQ(rows(demo)[0]["LetterCode"].text(), code);
    refer({to}, false);
    EXPECT_NE(rows(demo)[0]["LetterCode"].text(), code);

    const Value received = call(signIn("demo3", sample::demo3Position), "GetInboxByReferType", {4, 0, 10})["rows"];
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0]["IsUrgent"].text(), "true");
    // The deadline was given in UTC as now plus one day and comes back as local time. Day 30 is
    // the last of 1403, so it falls on the first day of 1404.
    EXPECT_EQ(received[0]["DeadlineDateTimeStandard"].text(), "1404/01/01 10:30");
    EXPECT_EQ(rows(demo, "GetSentInboxByFolder")[0]["ReferContactNameReceiver"].text(), "مریم حسینی");
    const Value history = call(demo, "GetLetterRefer", {code, 0, 100})["rows"];
    EXPECT_EQ(history.column("EmployeePositionIdReceiver"), (QStringList{"101", "202", "301"}));
    EXPECT_EQ(fetch(history[2]["PenImageUrl"]), "pen");
}

TEST_F(OfficeTest, ArchivesFlagsAndDeletes)
{
    const QStringList codes = rows(demo).column("LetterCode");
    const auto one = [&](int index) { return QStringList{codes[index]}; };
    // With false the letter stays in the inbox, where it is flagged and still found at the top.
    // The two letters that do leave bring the inbox to 30.
    call(demo, "ArchiveLetterRefer", {21, one(0), false});
    call(demo, "PersonalArchiveLetterRefer", {32, one(1), true});
    call(demo, "EmployeePositionFastArchive", {1, one(4)});
    call(demo, "SetLetterReferFlag", {codes[0], true});
    EXPECT_TRUE(isRefusal(call(demo, "ArchiveLetterRefer", {23, one(2), true})));
    EXPECT_EQ(rows(demo).size(), 30);
    EXPECT_EQ(rows(demo)[0]["IsFlagged"].text(), "true");
    EXPECT_EQ(call(demo, "GetPersonalArchiveInboxByFolder", {32, 0, 10})["itemCount"].number(), 1);
    EXPECT_EQ(call(demo, "GetArchiveInboxByFolder", {21, 0, 10})["itemCount"].number(), 3);
    EXPECT_EQ(
        call(signIn("demo2", sample::demo2Position), "GetArchiveInboxByFolder", {21, 0, 10})["itemCount"].number(), 2)
        << "the archive is shared, but not its confidential letters";

    // Starting at 10 keeps clear of the letters used above, and each deletion takes a fresh one.
    // Seven folder codes use up seven letters, so 30 rows become 23; the unknown Inbox-99 removes
    // nothing.
    int next = 10;
    for (const char* folder : {"0", "Inbox-0", "SentItem-0", "Draft-0", "PersonalArchive-0", "Inbox-11", "InboxType-2"})
        EXPECT_EQ(call(demo, "DeleteLetterRefer", {folder, one(next++)}).text(), "true") << folder;
    EXPECT_TRUE(isRefusal(call(demo, "DeleteLetterRefer", {"Inbox-99", one(next)})));
    EXPECT_EQ(rows(demo).size(), 23);
}

TEST_F(OfficeTest, RendersTypedDrawnAndPictureBodies)
{
    const Value drafts = rows(demo, "GetDraftInboxByFolder");
    ASSERT_EQ(drafts.column("DraftTypeKind"), (QStringList{"WebEditor", "Doodle", "FileEditor", "Word"}));
    for (int i = 0; i < 3; ++i) {
        const QByteArray pdf = fetch(bodyStatus(drafts[i]["LetterCode"].text())["Url"]);
        EXPECT_TRUE(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
        // A typed body, at index 0, is written as text, while the drawn and the picture body embed
        // an image.
        EXPECT_EQ(pdf.contains("/Subtype /Image"), i > 0);
    }
    const Value word = bodyStatus(drafts[3]["LetterCode"].text());
    EXPECT_TRUE(word["Url"].isNil() && !word["Error"].isNil());

    const QString code = server.deliverLetter(sample::demoPosition, "بلند", QString("سطر\n").repeated(60));
    const Value plain = bodyStatus(code)["Url"];
    EXPECT_TRUE(fetch(plain).contains("/Count 3"));
    // An unchanged letter gives the same address again. Signing it changes what the body shows, so
    // the address has to change as well.
    EXPECT_EQ(bodyStatus(code)["Url"].text(), plain.text());
    call(demo, "EmployeePositionFastSignatures", {1, QStringList{code}});
    EXPECT_NE(bodyStatus(code)["Url"].text(), plain.text());
}

TEST_F(OfficeTest, DrawsEveryPictureThatItNames)
{
    const Value attachments = call(demo, "GetLetterAttach", {rows(demo)[0]["LetterCode"].data});
    QStringList paths =
        call(demo, "GetReferReceiverContact", {""}).column("ContactImageUrl") +
        call(demo, "GetAnnouncement").column("ImageUrl") + attachments.column("ThumbnailDownloadUrl") +
        call(demo, "GetLetterRefer", {rows(demo)[6]["LetterCode"].data, 0, 100})["rows"].column("PenImageUrl");
    // Entries without a picture give an empty path. The exact count afterwards keeps the loop from
    // passing on a list that has come back too short.
    paths.removeAll("");
    EXPECT_EQ(paths.size(), 16);
    for (const QString& path : paths)
        EXPECT_FALSE(QImage::fromData(fetch({path})).isNull()) << qPrintable(path);

    const QByteArray blank = call(demo, "GetLetterTemplateFile", {-4})["Content"].text().toLatin1();
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(blank)).pixelColor(700, 100), QColor(Qt::white));
    EXPECT_TRUE(isRefusal(call(demo, "GetLetterTemplateFile", {99})));
}

TEST_F(OfficeTest, ListsContactsUnderHeadingsAndDefaultsFirst)
{
    const Value namesakes = call(demo, "GetReferReceiverContact", {"علي"});
    // Headings are rows with an empty Code, so each of the two namesakes follows a heading of its
    // own.
    EXPECT_EQ(namesakes.column("Code"), (QStringList{"", "P103", "", "P202"}));
    EXPECT_TRUE(namesakes[0]["Code"].isNil());

    // The same ticket with another position makes another session, and the defaults follow the
    // position: P102 and signature 102 come first here.
    const Session second{demo.ticket, sample::demoSecondPosition};
    EXPECT_EQ(call(second, "GetLetterSenderContact", {""})[0]["Code"].text(), "P102");
    EXPECT_EQ(call(second, "ReminderEmployeePosition", {""})[1]["Code"].text(), "P102") << "after its heading";
    EXPECT_EQ(call(second, "GetEmployeePositionSignature", {""}).column("EmployeePositionSignatureId"),
              (QStringList{"102", "101"}));
    EXPECT_TRUE(isRefusal(call(demo, "SaveLetter", {letter({{"EmployeePositionSignatureId", 401}})})));
}

TEST_F(OfficeTest, RemindersTakeTheWallClockAndArePutOffFinishedAndDeleted)
{
    const QByteArray zone = qgetenv("TZ");
    // qgetenv() gives a null array for an unset variable, which is how unset is told from empty.
    // The guard restores the zone on any way out, so later tests do not inherit Tehran time.
    const auto restoreZone = qScopeGuard([&] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });
    qputenv("TZ", "Asia/Tehran");
    const auto list = [&](bool done) { return call(demo, "GetEmployeePositionReminder", {0, 100, done})["rows"]; };
    EXPECT_GT(list(false).size(), 20);
    EXPECT_GT(list(false)[0]["FireDate"].data.toDateTime(), now);

    // The trailing Z is disregarded and 02:00 is taken as Tehran wall-clock time; read as UTC it
    // would be 05:30. The time is already past on that day, which puts the reminder at the head of
    // the list.
    call(demo, "AddReminder", {QVariant(), "زود", "2025-03-20T02:00:00Z", QStringList{"P101", "P201"}});
    const Value added = list(false)[0];
    const QVariant id = added["NotifyId"].data;
    EXPECT_EQ(added["FireDate"].text(), "2025-03-20T02:00:00.000+03:30");
    EXPECT_EQ(call(signIn("demo2", sample::demo2Position), "GetEmployeePositionReminder",
                   {0, 1, false})["rows"][0]["NotifyText"]
                  .text(),
              "زود");

    // Putting off by 4 hours counts from the present moment, not from the old fire date.
    call(demo, "ChangeReminderFireDateTime", {id, 4});
    EXPECT_EQ(list(false)[0]["FireDate"].data.toDateTime(), now.addSecs(4 * 3600));
    call(demo, "ChangeReminderStatus", {id, true});
    EXPECT_FALSE(list(false).column("NotifyText").contains("زود"));
    EXPECT_TRUE(list(true).column("NotifyText").contains("زود"));
    call(demo, "DeleteReminder", {id});
    EXPECT_FALSE(list(true).column("NotifyText").contains("زود"));
}

TEST_F(OfficeTest, Searches)
{
    const auto count = [&](const QVariantMap& criteria) {
        // Pages hold 4 rows, but itemCount gives the full number of matches, so it can reach 42.
        return call(demo, "AdvancedSearchInbox", {0, 4, criteria})["itemCount"].number();
    };
    const Value top = rows(demo)[0];
    const QDateTime yesterday = now.date().addDays(-1).startOfDay();
    // Empty text, id 0 and "None" do not filter, so they give the same 42 as no criteria. Several
    // criteria must hold together: 5 external letters shrink to 2 once a sender is named. A letter
    // number is also found when typed with Persian digits.
    const std::pair<QVariantMap, int> cases[] = {
        {{}, 42},
        {{{"Subject", ""}, {"LetterNumber", ""}, {"LetterId", 0}, {"LetterType", "None"}, {"ReferCopyType", "None"}},
         42},
        {{{"Subject", "بودجه"}}, 1},
        {{{"LetterNumber", withPersianDigits(top["LetterNumber"].text())}}, 1},
        {{{"LetterId", top["LetterId"].data}}, 1},
        {{{"LetterSender", "P502"}}, 3},
        {{{"LetterFirstReceiver", "C901"}}, 1},
        {{{"LetterType", "External"}}, 5},
        {{{"LetterType", "External"}, {"LetterSender", "C902"}}, 2},
        {{{"SecretariatToSecretariatFormatId", 2}}, 5},
        {{{"StartLetterDate", yesterday.toUTC()}, {"EndLetterDate", yesterday.addSecs(12 * 3600).toUTC()}}, 2},
        {{{"ReferSender", "P202"}, {"ReferText", "افزایش هزینه"}}, 1},
        {{{"LetterAttach", "csv"}}, 1},
    };
    for (const auto& [criteria, expected] : cases)
        EXPECT_EQ(count(criteria), expected) << qPrintable(criteria.keys().join(' '));

    // The words are not in the subject that is found, so this search has to look beyond subjects.
    EXPECT_EQ(call(demo, "AdvancedStringSearchInbox", {0, 4, "آتش نشاني"})["rows"].column("Subject"),
              QStringList{"مانور ایمنی و تخلیهٔ اضطراری"});
    EXPECT_EQ(call(demo, "AdvancedStringSearchInbox", {0, 4, "اضافه‌کار"})["itemCount"].number(), 0)
        << "that letter is between two other accounts";
}

} // namespace
} // namespace orvanta::server
