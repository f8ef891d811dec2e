/*
 * Tests the server through the ServerTest fixture, which supplies the server, a signed-in session
 * called demo and a clock, now, that the tests move by hand. Requests go out as raw envelopes
 * through post where the exact XML or the HTTP status matters, and otherwise through call, which
 * gives back a Value to look into. Network replies arrive asynchronously, so a test waits with
 * finished or waitUntil before it checks them.
 */
#include "ServerTest.h"
#include "server/Text.h"

#include <QFile>
#include <QTemporaryDir>

namespace orvanta::server {
namespace {

using namespace std::chrono_literals;

// Gives 0 when no HTTP status arrived, since an unset attribute converts to 0.
int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

TEST_F(ServerTest, FaultsWhateverTheDescriptionDoesNotAllow)
{
    const QString ticket = "<ticket>" + demo.ticket + "</ticket>";
    // Ticket first, then position: the order is part of what the schema demands, as the first case
    // below shows by swapping them.
    const QString session = ticket + "<employeePositionId>101</employeePositionId>";
    const auto tips = [&](const QString& members) { return std::pair("GetDayTips", envelope("GetDayTips", members)); };
    const auto with = [&](const char* name, const QString& members) {
        return std::pair(name, envelope(name, session + members));
    };
    const QString common = R"( xmlns="http://schemas.datacontract.org/2004/07/Orvanta.Common")";
    // One well-formed call must succeed first. Without it, a mistake in the shared envelope or
    // session would make all the cases below fail for the wrong reason and still pass the test.
    ASSERT_EQ(statusOf(finished(post("GetDayTips", tips(session + "<itemCount>1</itemCount>").second))), 200);

    // The first group breaks the shape: members swapped, a ticket given twice, an unknown element,
    // stray text, a member outside its namespace, nil, empty or nested content. The next breaks
    // single values: 2147483648 is one more than a 32-bit int holds, "True" is not an XML boolean,
    // an enumeration goes by name and not by number, and there is no month 13. The last group
    // breaks the message itself: a body for another operation, an unknown operation, a text cut
    // five characters short, a document type declaration and an empty body.
    const std::pair<const char*, QString> cases[] = {
        tips("<employeePositionId>101</employeePositionId>" + ticket),
        tips(ticket + session),
        tips(session + "<extra/>"),
        tips(session + "text"),
        tips(session + R"(<itemCount xmlns="">1</itemCount>)"),
        tips(session + R"(<itemCount i:nil="true"/>)"),
        tips(session + "<itemCount/>"),
        tips(session + "<itemCount>۱۰</itemCount>"),
        tips(session + "<itemCount>2147483648</itemCount>"),
        tips(session + "<itemCount><itemCount>1</itemCount></itemCount>"),
        with("GetArchiveList", "<accessForArchive>True</accessForArchive>"),
        with("GetLetterReferType", "<inboxType>1</inboxType>"),
        with("AddReminder", "<deadline>2025-13-01T00:00:00Z</deadline>"),
        with("AddReminder", "<deadline>2025-03-01</deadline>"),
        with("DeleteLetterRefer", "<letterCodes><string>1</string></letterCodes>"),
        with("AddLetterAttach", "<file><Content" + common + ">?!?!</Content></file>"),
        {"GetDayTips", envelope("GetDashboard", session)},
        {"GetNothing", envelope("GetNothing", "")},
        {"GetDayTips", tips(session).second.chopped(5)},
        {"GetDayTips", "<!DOCTYPE a []>" + tips(session).second},
        {"GetDayTips", ""},
    };
    for (const auto& [operation, text] : cases) {
        QNetworkReply& reply = finished(post(operation, text));
        EXPECT_EQ(statusOf(reply), 500) << qPrintable(text);
        // SOAP faults share status 500, so the detail text is what tells a malformed request from
        // a fault of another sort.
        EXPECT_TRUE(reply.readAll().contains(Fault::malformed({}).detail.toUtf8())) << qPrintable(text);
    }
}

TEST_F(ServerTest, SignsInAndOut)
{
    const auto attempt = [&](const char* name, const char* password) {
        return call("SignIn", {QVariant(), QVariantMap{{"Username", name}, {"Password", password}}});
    };
    // The name is matched without regard to case and comes back as it was typed, whereas the
    // password below must match exactly.
    EXPECT_EQ(attempt("Demo", "demo")["Username"].text(), "Demo");
    // A wrong password, an unknown name and empty input get the same answer, so the fault does not
    // tell which names exist.
    for (const Value& answer : {attempt("demo", "Demo"), attempt("nobody", ""), attempt("", "")}) {
        EXPECT_EQ(answer["fault"].text(), "FailedAuthentication");
        EXPECT_TRUE(answer["detail"].isNil());
    }
    const Value positions = call("GetUserEmployeePosition", {demo.ticket, "demo"});
    EXPECT_EQ(positions.column("IsDefault"), (QStringList{"true", "false"}));
    EXPECT_EQ(positions[0]["FullName"].text(), "سارا احمدی-مدیریت برنامه‌ریزی");

    EXPECT_EQ(call("SignOut", {demo.ticket, "demo"}).text(), "true");
    // Signing out again with a ticket that has already ended still answers true.
    EXPECT_EQ(call("SignOut", {demo.ticket, "demo"}).text(), "true");
    EXPECT_EQ(call(demo, "GetDashboard")["fault"].text(), "Ticket Is not Valid");
    EXPECT_TRUE(call(demo, "GetDashboard")["detail"].isNil());

    // The old ticket has ended, so a fresh one is needed to show that expiry, and not the
    // sign-out, makes the next call fail.
    demo = signIn("demo", sample::demoPosition);
    server.expireTickets();
    EXPECT_EQ(call(demo, "GetDashboard")["fault"].text(), "Ticket Is not Valid");
}

TEST_F(ServerTest, KeepsPositionsLettersAndRemindersFromOtherAccounts)
{
    const Session other = signIn("demo3", sample::demo3Position);
    const QString code = server.deliverLetter(sample::demoPosition, "x");
    const Value reminder = call(demo, "GetEmployeePositionReminder", {0, 1, false})["rows"][0];
    const QString body = call(demo, "RequestLetterBody", {code}).text();

    // The ticket is valid here but the position belongs to demo: the server has to check the pair,
    // not the two values separately.
    EXPECT_TRUE(isRefusal(call({other.ticket, sample::demoPosition}, "GetDashboard")));
    EXPECT_TRUE(isRefusal(call({other.ticket, 0}, "GetDashboard")));
    EXPECT_TRUE(isRefusal(call("GetUserEmployeePosition", {other.ticket, "demo"})));
    // From here on other uses its own ticket and position, so a refusal has to come from who owns
    // the letter, request, folder or reminder named in the arguments.
    for (const char* operation : {"GetInboxModel", "GetLetterDetail", "GetLetterAttach", "RequestLetterBody"})
        EXPECT_TRUE(isRefusal(call(other, operation, {code}))) << operation;
    EXPECT_TRUE(isRefusal(call(other, "DeleteLetterRefer", {"0", QStringList{code}})));
    EXPECT_TRUE(isRefusal(call(other, "GetLetterBodyRequestStatus", {body})));
    EXPECT_TRUE(isRefusal(call(other, "GetInboxByFolder", {sample::folderOf25, 0, 10})));
    EXPECT_TRUE(isRefusal(call(other, "DeleteReminder", {reminder["NotifyId"].data})));
}

TEST_F(ServerTest, StateTicketsAndFilesOutliveTheServer)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(server.start(0, folder.path()));
    // A new sign-in, because the ticket from the fixture was issued before the server was started
    // on this folder.
    demo = signIn("demo", sample::demoPosition);
    const QString code = server.deliverLetter(sample::demoPosition, "ماندگار");
    call(demo, "AddLetterAttach", {code, QVariantMap{{"Content", QByteArray("bytes")}, {"Extension", ".bin"}}});
    call(demo, "AddLetterResponse", {code, "یادداشت"});
    const Value before = rows(demo);
    const QString attachment = call(demo, "GetLetterAttach", {code})[0]["DownloadUrl"].text();

    // Three days pass across the restart. demo does not sign in again, so reading the rows below
    // also proves that its ticket was kept and is still valid.
    now = now.addDays(3);
    ASSERT_TRUE(server.start(0, folder.path()));
    // Checked on its own, because two equally wrong lists would pass the comparison that follows.
    EXPECT_EQ(before[0]["Subject"].text(), "ماندگار");
    EXPECT_TRUE(rows(demo).data == before.data);
    EXPECT_EQ(finished(get(attachment)).readAll(), "bytes");

    QFile file(folder.filePath("office.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Half of a file stands for one whose writing was broken off. Starting has to fail rather than
    // begin with a new office, which would lose the stored one.
    file.resize(file.size() / 2);
    EXPECT_FALSE(server.start(0, folder.path())) << "a damaged office must not be replaced silently";
}

TEST_F(ServerTest, StoppingDropsConnectionsAndRestartingKeepsThePort)
{
    const QString address = server.address();
    // An unanswered request keeps a connection open, which gives stop something to drop.
    server.hold("GetServerDateTime");
    QNetworkReply& held = post("GetServerDateTime", envelope("GetServerDateTime", ""));
    // post returns before the request has reached the server; stopping earlier would test a
    // connection that was never held.
    waitUntil([&] { return server.heldCount() == 1; });

    server.stop();
    EXPECT_EQ(server.heldCount(), 0);
    EXPECT_NE(finished(held).error(), QNetworkReply::NoError);
    EXPECT_EQ(finished(get("/")).error(), QNetworkReply::ConnectionRefusedError);

    ASSERT_TRUE(server.restart());
    EXPECT_EQ(server.address(), address);
    // demo's ticket still works, so a stop and restart keeps the sessions as well as the port.
    EXPECT_EQ(rows(demo).size(), 32);
}

TEST_F(ServerTest, RecordsCallsWithoutSecrets)
{
    call(demo, "GetInboxByFolder", {QVariant(), 2, 10});
    // No letter has this code, so the call ends in a fault and is recorded with it.
    call(demo, "SetReadFlag", {"nonsense"});

    const QVariantMap user = server.calls("SignIn").at(0).arguments["user"].toMap();
    // The password is left out of the record altogether, not blanked. The ticket is likewise
    // missing from the arguments below and appears as a digest.
    EXPECT_EQ(user.keys(), QStringList{"Username"});
    const Call list = server.calls("GetInboxByFolder").at(0);
    EXPECT_TRUE(list.arguments == (QVariantMap{{"employeePositionId", sample::demoPosition},
                                               {"employeePositionFolder", QVariant()},
                                               {"pageIndex", 2},
                                               {"pageSize", 10}}));
    EXPECT_EQ(list.ticketDigest, digest(demo.ticket.toUtf8()));
    EXPECT_TRUE(list.fault.isEmpty());
    // The record runs in order of arrival: the fixture's SignIn is 0, the inbox call 1 and the
    // failing SetReadFlag 2.
    EXPECT_FALSE(server.calls().at(2).fault.isEmpty());
}

TEST_F(ServerTest, FaultsAndFalseAnswersLeaveTheOfficeAlone)
{
    // Read before any fault is set up, because it takes the code of a real row that a working
    // deletion would remove.
    const QVariantList deletion{"0", QStringList{rows(demo)[0]["LetterCode"].text()}};
    server.fault("DeleteLetterRefer", Times::Once, {"reason", "<جزئیات>"});
    EXPECT_EQ(rows(demo).size(), 32);
    // The angle brackets have to be escaped in the XML to come back unchanged. The listing above
    // did not use up the single fault, which is tied to its operation.
    EXPECT_EQ(call(demo, "DeleteLetterRefer", deletion)["detail"].text(), "<جزئیات>");

    server.answerFalse(anyOperation, Times::UntilCleared);
    EXPECT_EQ(call(demo, "DeleteLetterRefer", deletion).text(), "false");
    EXPECT_EQ(call(demo, "GetDashboard").text(), "false");
    // The description is fetched by GET and is not an operation, so anyOperation does not reach
    // it.
    EXPECT_EQ(statusOf(finished(get("/services/MobileAppService.svc?singleWsdl"))), 200);
    // Cleared before listing, or the listing too would be answered with false. The 32 rows then
    // show that neither deletion took effect.
    server.clear();
    EXPECT_EQ(rows(demo).size(), 32);
}

TEST_F(ServerTest, DelaysFollowTheClockAndHoldsWaitForRelease)
{
    const QString request = envelope("GetServerDateTime", "");
    server.delay("GetServerDateTime", 5s);
    QNetworkReply& delayed = post("GetServerDateTime", request);
    // The delayed request must have arrived before the hold is set, so that it meets the delay and
    // not the hold.
    waitUntil([&] { return server.heldCount() == 1; });
    server.hold("GetServerDateTime", Times::UntilCleared);
    QNetworkReply& held = post("GetServerDateTime", request);
    QNetworkReply& abandoned = post("GetServerDateTime", request);
    waitUntil([&] { return server.heldCount() == 3; });
    // A client that gives up is dropped from the count, which goes from 3 to 2.
    abandoned.abort();
    waitUntil([&] { return server.heldCount() == 2; });

    // One millisecond short of the 5 seconds nothing may move; the next one makes 5000 and frees
    // the delayed request, while the held one ignores the clock.
    now = now.addMSecs(4999);
    EXPECT_EQ(server.heldCount(), 2);
    now = now.addMSecs(1);
    EXPECT_EQ(server.heldCount(), 1);
    EXPECT_EQ(statusOf(finished(delayed)), 200);
    EXPECT_FALSE(held.isFinished());
    server.release();
    EXPECT_EQ(statusOf(finished(held)), 200);
}

TEST_F(ServerTest, CutsAndRewritesAnswersAndDownloads)
{
    const QString logo = call("GetClientConfiguration", {})["CompanyLogoUrl"].text();
    server.cutShort(download);
    EXPECT_EQ(finished(get(logo)).error(), QNetworkReply::RemoteHostClosedError);
    // The cut applied to one download; this one must be complete, with as many bytes as its
    // Content-Length announces.
    QNetworkReply& whole = finished(get(logo));
    EXPECT_EQ(whole.header(QNetworkRequest::ContentLengthHeader).toInt(), whole.bytesAvailable());
    EXPECT_EQ(statusOf(finished(get("/files/logo.png"))), 404);

    server.cutShort("GetServerDateTime");
    EXPECT_EQ(finished(post("GetServerDateTime", envelope("GetServerDateTime", ""))).error(),
              QNetworkReply::RemoteHostClosedError);
    server.rewrite(anyOperation, [](Answer& answer) { answer.body.replace("Sepidkooh", "Another"); });
    EXPECT_EQ(call("GetClientConfiguration", {})["CompanyLatinName"].text(), "Another Water and Energy");
}

TEST(ServerText, WritesSolarDatesAcrossALeapYearsEnd)
{
    // 1403 is a leap year, so its last month has 30 days and 20 March 2025 still belongs to it;
    // 1404 is not and ends on day 29. The September pair checks the change from months of 31 days
    // to months of 30: 22 September is day 186 of the year, and 6 × 31 = 186.
    const std::pair<QDate, const char*> cases[] = {{{2025, 3, 20}, "1403/12/30 08:05"},
                                                   {{2025, 3, 21}, "1404/01/01 08:05"},
                                                   {{2025, 9, 22}, "1404/06/31 08:05"},
                                                   {{2025, 9, 23}, "1404/07/01 08:05"},
                                                   {{2026, 3, 20}, "1404/12/29 08:05"}};
    for (const auto& [date, text] : cases)
        EXPECT_EQ(solarDateTime({date, QTime(8, 5)}).toStdString(), text);
}

} // namespace
} // namespace orvanta::server
