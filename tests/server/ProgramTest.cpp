/*
 * Runs the built server program as a process of its own and has zeep, a SOAP client written in
 * Python, talk to it over HTTP. The server's first line of output gives the address, the script
 * takes that address as its argument, and the script's whole output is compared with a fixed text.
 * The test needs orvanta-server beside the test executable and zeep installed for
 * /usr/bin/python3.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvanta::server {
namespace {

// zeep knows nothing but the description's address. After the in-tray it calls every operation that the description
// lists, with arguments chosen by name, and checks each answer against the description's schemas.
constexpr auto zeepScript = R"py(
import datetime, sys, zeep

client = zeep.Client(sys.argv[1])
service = client.service
user = {'Username': 'demo', 'Password': 'demo'}
application = '6F9619FF-8B86-D011-B42D-00C04FC964FF'
ticket = service.SignIn(application, user).Ticket
position = service.GetUserEmployeePosition(ticket, 'demo')[0].EmployeePositionId
inbox = service.GetInboxByFolder(ticket, position, None, 0, 10, None, None)
rows = inbox.GetInboxByFolderResult.InboxModel
print(len(rows), 'of', inbox.itemCount, rows[0].Subject)

code = rows[0].LetterCode
file = {'Content': b'x', 'Name': 'x.txt', 'Extension': '.txt'}
receivers = {'LetterReceiverModel': [{'Code': 'P201', 'CopyTypeKind': 'Copy'}]}
service.AddLetterAttach(ticket, position, code, file)
arguments = dict(
    applicationGuid=application, user=user, ticket=ticket, username='demo', employeePositionId=position, itemCount=10,
    typeKind='Inbox', inboxType='Inbox', pageIndex=0, pageSize=5, letterCode=code, letterCodes={'string': [code]},
    text='x', searchText='', file=file, receivers=receivers, folderCode='0', archiveId=21, personalArchiveId=32,
    letter={'Letter': {'Subject': 'x'}, 'FirstReceiver': receivers}, letterTemplateId=1, number='021', hours=1,
    employeePositionFastArchiveId=1, employeePositionFastSignatureId=1, employeePositionFastReferId=1,
    deadline=datetime.datetime.now(), receiverCodes={'string': ['P101']}, criteria={'LetterType': 'None'},
    letterAttachmentId=service.GetLetterAttach(ticket, position, code)[-1].LetterAttachmentId,
    requestId=service.RequestLetterBody(ticket, position, code),
    notifyId=service.GetEmployeePositionReminder(ticket, position, 0, 1, False)
        .GetEmployeePositionReminderResult.NotifyModel[0].NotifyId)

port = client.wsdl.services['MobileAppService'].ports['BasicHttpBinding_IMobileAppService']
operations = sorted(port.binding.all().items(), key=lambda item: item[0] == 'SignOut')
for name, operation in operations:
    service[name](**{key: arguments[key] for key, _ in operation.input.body.type.elements if key in arguments})
print(len(operations), 'operations')
)py";

TEST(ServerProgram, ServesAnIndependentClientFromItsDescriptionAlone)
{
    const QTemporaryDir state;
    QProcess program;
    // Port 0 lets the system pick a free port, so a port already in use cannot fail the test; the
    // real one is read from the output.
    program.start(QCoreApplication::applicationDirPath() + "/orvanta-server", {"--port", "0", "--state", state.path()});
    ASSERT_TRUE(program.waitForReadyRead(60'000)) << qPrintable(program.errorString());
    const QString line = program.readLine().trimmed();
    EXPECT_TRUE(line.startsWith("listening on 127.0.0.1:"));

    QProcess zeep;
    zeep.start("/usr/bin/python3", {"-X", "utf8", "-c", zeepScript,
                                    "http://" + line.section(' ', -1) + "/services/MobileAppService.svc?singleWsdl"});
    EXPECT_TRUE(zeep.waitForFinished(120'000));
    // The page holds 10 rows while itemCount reports all 32. The operations line is printed after
    // the loop, so a call that raises leaves it out and the traceback is shown instead. SignOut is
    // sorted last because it ends the ticket that the other calls use.
    EXPECT_EQ(zeep.readAllStandardOutput().toStdString(), "10 of 32 تدوین بودجهٔ سال آینده\n67 operations\n")
        << zeep.readAllStandardError().toStdString();

    // Ended first, so that the error output read below covers the whole run.
    program.terminate();
    program.waitForFinished();
    EXPECT_FALSE(program.readAllStandardError().contains("The contract's"));
}

} // namespace
} // namespace orvanta::server
