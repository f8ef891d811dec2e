/*
 * Runs the request classes against the test server and checks three things for each: the call as
 * the server received it, the model made from the answer, and the request's default policy. The
 * fixture signs in first, because the ticket, user name and position set there go into the later
 * calls. check() compares and leaves the received arguments in a member, ask() only fetches, and
 * both rest on completes(), which waits for the end of a request. Some tests sign in a second user
 * to see a letter from the receiving side.
 */
#include "content/PageData.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpTransfer.h"
#include "server/soap/Contract.h"
#include "service/webService/myWebService.h"
#include "service/webService/webCallers/ActionRequests.h"
#include "service/webService/webCallers/ChoiceRequests.h"
#include "service/webService/webCallers/DeskRequests.h"
#include "service/webService/webCallers/DraftRequests.h"
#include "service/webService/webCallers/FastCommandRequests.h"
#include "service/webService/webCallers/FolderRequests.h"
#include "service/webService/webCallers/LetterListRequests.h"
#include "service/webService/webCallers/LetterRequests.h"
#include "service/webService/webCallers/ReminderRequests.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "support/TestServer.h"

#include <QRegularExpression>

#include <numeric>

namespace orvanta::test {

namespace {

using enum Policy;
using namespace server::sample;

// Gives an argument a short form for comparison: a record is just "{}", a list is written item by
// item, and an invalid value is "nil". A list of two codes and a record reads "[a, b, {}]", and an
// empty list "[]".
QString describe(const QVariant& argument)
{
    if (argument.typeId() == QMetaType::QVariantMap)
        return "{}";
    if (argument.typeId() != QMetaType::QVariantList)
        return argument.isValid() ? argument.toString() : "nil";
    QStringList items;
    for (const QVariant& item : argument.toList())
        items << describe(item);
    return '[' + items.join(", ") + ']';
}

/// Every request class against the stand-in server, signed in as the first position of "demo".
class Operations : public testing::Test {
protected:
    void SetUp() override
    {
        // The address has to be set before signing in, since the sign-in is already a call to this
        // server.
        myWebService::resetConnectin(server.address());
        signIn("demo", demoPosition);
    }

    void signIn(const QString& user, int position)
    {
        const auto session = ask<SignInReq>(user, password)->data;
        // These settings are global to the client. Signing in another user therefore changes the
        // sender of every later request in the test.
        myWebService::setTicket(session->Ticket);
        myWebService::setUserName(session->Username);
        myWebService::setEmployeePositionId(QString::number(position));
    }

    /// Whether the request ends in COMPLETE.
    static bool completes(WebServiceCaller& request, const std::function<void()>& load)
    {
        Object owner;
        // Three states are needed: still running, completed and unloaded. The listeners are
        // attached before load(), because a stored answer can complete a request before load()
        // returns.
        std::optional<bool> completed;
        request.on(Event::COMPLETE, &owner, [&] { completed = true; });
        request.on(Event::UNLOAD, &owner, [&] { completed = false; });
        load();
        waitUntil([&] { return completed.has_value(); });
        return *completed;
    }

    template <class R, class... Arguments>
    std::shared_ptr<R> ask(const Arguments&... arguments)
    {
        auto request = make<R>();
        // Throwing ends the test at the failed call, so that callers can use the data without
        // checking. The message names the last call the server saw and its fault.
        if (!completes(*request, [&] { request->load(arguments...); }))
            throw std::runtime_error((lastCall() + " failed: " + server.calls().last().fault).toStdString());
        return request;
    }

    /// Makes the call and compares what the server received, less ticket and position. Then finds out the default
    /// policy by asking again while the server's answers are lost.
    template <class R, class... Arguments>
    std::shared_ptr<R> check(Policy policy, const QString& call, const Arguments&... arguments)
    {
        const auto request = ask<R>(arguments...);
        EXPECT_EQ(lastCall(), call);
        received = server.calls().last().arguments;

        // A second object with no policy given shows the class's own default. It repeats the same
        // arguments, for which the first request may have stored an answer.
        const auto again = make<R>();
        server.forgetCalls();
        // A lost answer of a change would leave it made twice.
        if (again->changesServer())
            server.fault(server::anyOperation);
        else
            server.rewrite(server::anyOperation, [](server::Answer& sent) { sent.status = 503; });
        const bool served = completes(*again, [&] { again->load(arguments...); });
        server.clear();
        // A request that failed had no stored answer to use and is Live. One that was served
        // without any call is CacheFirst, and one that was served after its call had failed is
        // Fallback. The calls are read after clear(), so clear() must leave them in place.
        EXPECT_EQ(!served ? Live : server.calls().isEmpty() ? CacheFirst : Fallback, policy) << qPrintable(call);
        return request;
    }

    QString lastCall() const
    {
        const server::Call call = server.calls().last();
        QStringList arguments;
        // Goes through the members in the order of the contract. The received arguments are a map
        // sorted by name, which would give another order.
        for (const server::Member& member : server::Contract::instance().find(call.operation)->request.members) {
            if (member.name != "ticket" && member.name != "employeePositionId")
                arguments << describe(call.arguments[member.name]);
        }
        return call.operation + '(' + arguments.join(", ") + ')';
    }

    QByteArray download(const QString& path) const
    {
        HttpTransfer transfer;
        QByteArray body;
        transfer.get("http://" + server.address() + path, {&transfer, [&](const HttpResult& got) { body = got.body; }});
        // The transfer and the body are local, so the download has to be over before the function
        // returns. On a failure the result is whatever body came, possibly empty.
        settle();
        return body;
    }

    std::shared_ptr<InboxModel> newestLetter() { return ask<GetInboxByFolderReq>(std::nullopt, 0, 1)->data.at(0); }
    QString newLetter() { return server.deliverLetter(demoPosition, "نامهٔ تازه"); }

    /// The code of the first that is no heading: the caller.
    template <class M>
    static QString firstPerson(const Models<M>& people)
    {
        // A heading is a row without a Code. With no person in the list the result is an empty
        // string.
        const auto found = std::ranges::find_if(people, [](const auto& person) { return person->Code.has_value(); });
        return found == people.end() ? QString() : *(*found)->Code;
    }

    static std::shared_ptr<LetterReceiverModel> receiver(const char* code)
    {
        auto receiver = std::make_shared<LetterReceiverModel>();
        receiver->Code = code;
        return receiver;
    }

    TestServer server;
    /// The arguments of the last check().
    QVariantMap received;
};

TEST_F(Operations, Session)
{
    const QString application = myWebService::applicationGuid();
    // This signs in "demo2" without adopting its session, so the calls below still carry "demo".
    EXPECT_EQ(check<SignInReq>(Live, "SignIn(" + application + ", {})", "demo2", password)->data->Username, "demo2");

    const auto positions = check<GetUserEmployeePositionReq>(Fallback, "GetUserEmployeePosition(demo)")->data;
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0]->EmployeePositionId, "101");
    EXPECT_TRUE(positions[0]->IsDefault);
    // The model has to turn the picture's path into a full address on the connected server.
    EXPECT_TRUE(positions[0]->imageURL().value().startsWith("http://" + server.address() + '/'));

    EXPECT_EQ(check<GetClientConfigurationReq>(Fallback, "GetClientConfiguration()")->data->WebOfficeVersion, 1);
    // The prepared answer serves the first request. The repeat inside check() then has to find it
    // in the store.
    server.answerWith("GetServerDateTime", Clock::now().addDays(3));
    EXPECT_EQ(check<GetServerDateTimeReq>(Fallback, "GetServerDateTime()")->data, Clock::now().addDays(3));
    EXPECT_TRUE(check<SignOutReq>(Live, "SignOut(demo)")->data);
}

TEST_F(Operations, Desk)
{
    const auto dashboard = check<GetDashboardReq>(Fallback, "GetDashboard()");
    EXPECT_GT(dashboard->UnreadCount, 0);
    // The count is kept both on the request and in the first row, and the two must agree.
    EXPECT_EQ(dashboard->data.at(0)->Value, dashboard->UnreadCount);
    const QStringList tips = check<GetDayTips>(Fallback, "GetDayTips(10)")->data;
    EXPECT_THAT(tips, testing::AllOf(testing::SizeIs(10), testing::Each(testing::Ne(""))));
    // The announcement began 26 hours ago: 26 times 3600 is 93600 seconds before the current time.
    EXPECT_EQ(check<GetAnnouncement>(Fallback, "GetAnnouncement()")->data.at(0)->StartDate,
              Clock::now().addSecs(-26 * 3600));
}

TEST_F(Operations, FoldersAndCounts)
{
    // Puts type and id of the first row into one list, so that a single comparison covers both.
    const auto first = [](const auto& request) { return Value(List{request->data.at(0)->Type, request->data[0]->Id}); };
    EXPECT_EQ(first(check<GetEmployeePositionFolderReq>(Fallback, "GetEmployeePositionFolder(Draft)", "Draft")),
              List({"Draft", 15}));
    EXPECT_EQ(first(check<GetLetterReferTypeReq>(Fallback, "GetLetterReferType(SentItem)", "SentItem")),
              List({"SentItem", 1}));
    EXPECT_EQ(first(check<GetAllArchiveListReq>(Fallback, "GetAllArchiveList()")), List({"Allbaygani", 21}));
    EXPECT_EQ(first(check<GetPersonalArchiveReq>(Fallback, "GetPersonalArchive()")), List({"Personalbaygani", 31}));

    const auto count = check<GetInboxEmployeePositionFolderItemCountReq>(
                           Fallback, "GetInboxEmployeePositionFolderItemCount(Inbox)", "Inbox")
                           ->data.at(0);
    EXPECT_EQ(count->Id, folderOf25);
    EXPECT_EQ(count->Count, 25u);
    EXPECT_EQ(
        check<GetInboxLetterReferItemCountReq>(Fallback, "GetInboxLetterReferItemCount(Inbox)", "Inbox")->data.size(),
        5u);
}

// Loads each folder page by page with one and the same request object. A folder of 25 must give
// 10, 10 and 5 rows, and an empty folder one page without rows.
TEST_F(Operations, FoldersArriveInPagesOfTen)
{
    const std::pair<int, std::vector<std::size_t>> folders[]{
        {emptyFolder, {0}}, {folderOf1, {1}}, {folderOf25, {10, 10, 5}}};
    const auto list = make<GetInboxByFolderReq>();
    // hasData() tells whether a page has arrived and not whether it has rows: it is false before
    // the first load and true even for the empty folder.
    EXPECT_FALSE(list->hasData());
    for (const auto& [folder, pageSizes] : folders) {
        QSet<QString> codes;
        for (quint32 page = 0; page < pageSizes.size(); ++page) {
            // The folder comes from a structured binding, and the init capture gives the lambda an
            // ordinary copy of it.
            ASSERT_TRUE(completes(*list, [&, id = folder] { list->load(id, page, 10); }));
            EXPECT_TRUE(list->hasData());
            EXPECT_EQ(list->data.size(), pageSizes[page]);
            for (const auto& row : list->data)
                codes << row->LetterCode.value();
        }
        // A set ignores duplicates. Its size equals the reported total only if no letter appears
        // on two pages and none is missing.
        EXPECT_EQ(list->itemCount, codes.size());
    }
}

// The marks are set by the client according to the request class, so each list class is checked
// for exactly the marks it should give.
TEST_F(Operations, OnlyTheSentBoxesAndSearchesMarkTheirRows)
{
    const auto marks = [](const std::shared_ptr<PagedRequest<InboxModel>>& list) {
        // Looks at the last row, because marking just the first would otherwise go unnoticed. The
        // list must have at least one row.
        const InboxModel& row = *list->data.at(list->data.size() - 1);
        return QString(row.isLoadedFromSentBox ? "sent" : "") + (row.isLoadedBySearch ? "found" : "");
    };
    const std::nullopt_t all = std::nullopt;
    EXPECT_EQ(marks(check<GetInboxByFolderReq>(Fallback, "GetInboxByFolder(11, 1, 10, nil, nil)", 11, 1, 10)), "");
    EXPECT_EQ(marks(check<GetSentInboxByFolderReq>(Fallback, "GetSentInboxByFolder(nil, 0, 3, nil, nil)", all, 0, 3)),
              "sent");
    EXPECT_EQ(marks(check<GetDraftInboxByFolderReq>(Fallback, "GetDraftInboxByFolder(nil, 0, 3, nil, nil)", all, 0, 3)),
              "");
    EXPECT_EQ(marks(check<GetInboxByReferTypeReq>(Fallback, "GetInboxByReferType(1, 0, 3)", 1, 0, 3)), "");
    // Called without page and size, which shows that both default to 0.
    EXPECT_EQ(marks(check<GetSentInboxByReferTypeReq>(Fallback, "GetSentInboxByReferType(nil, 0, 0)", all)), "sent");
    EXPECT_EQ(marks(check<GetArchiveInboxByFolderReq>(Fallback, "GetArchiveInboxByFolder(21, 0, 0, nil, nil)", 21)),
              "");
    EXPECT_EQ(marks(check<GetPersonalArchiveInboxByFolderReq>(
                  Fallback, "GetPersonalArchiveInboxByFolder(31, 0, 0, nil, nil)", 31)),
              "");
    EXPECT_EQ(marks(check<AdvancedStringSearchInbox>(Live, "AdvancedStringSearchInbox(0, 3, بودجه)", 0, 3, "بودجه")),
              "found");

    newLetter();
    AdvancedSearchModel criteria;
    criteria.Subject = "تازه";
    // Subject and start date together match the letter delivered just before, so the total has to
    // be one.
    criteria.StartLetterDate = Clock::now().addSecs(-60);
    const auto found = check<AdvancedSearchInbox>(Live, "AdvancedSearchInbox(0, 10, {})", 0, 10, criteria);
    EXPECT_EQ(marks(found), "found");
    EXPECT_EQ(found->itemCount, 1u);
}

// Makes changes to a fresh letter and reads the row back, so that each change is seen in what the
// server returns and not just in the call.
TEST_F(Operations, ReadingAnsweringAndFlagging)
{
    const QString code = newLetter();
    EXPECT_FALSE(newestLetter()->isRed);
    check<SetReadFlagReq>(Live, "SetReadFlag(" + code + ")", code);
    check<AddLetterResponseReq>(Live, "AddLetterResponse(" + code + ", دیدم)", code, "دیدم");
    check<SetLetterReferFlag>(Live, "SetLetterReferFlag(" + code + ", true)", code);

    const auto row = check<GetInboxModel>(Fallback, "GetInboxModel(" + code + ")", code)->data;
    EXPECT_TRUE(row->isRed);
    EXPECT_TRUE(row->IsFlagged);
    EXPECT_EQ(row->Response.value().at(0)[u"Text"], "دیدم");
    EXPECT_EQ(row->Response->at(0)[u"CreateDateTime"], Clock::now());
    // A date that a server never set is no date.
    server.rewrite("GetInboxModel", [](server::Answer& sent) {
        const QRegularExpression date(R"((CreateDateTime>)[^<]+)");
        // The pattern has a single group, so "\10" can only mean group 1 followed by a zero. The
        // element's opening tag is kept and its content becomes 0001-01-01T00:00:00, which must be
        // read as an empty value.
        sent.body = QString::fromUtf8(sent.body).replace(date, R"(\10001-01-01T00:00:00)").toUtf8();
    });
    EXPECT_EQ(ask<GetInboxModel>(code)->data->Response->at(0)[u"CreateDateTime"], Value());

    const QString id = check<RequestLetterBodyReq>(Live, "RequestLetterBody(" + code + ")", code)->data.value();
    const auto pending =
        check<GetLetterBodyRequestStatusReq>(Fallback, "GetLetterBodyRequestStatus(" + id + ")", id)->data;
    EXPECT_EQ(pending->Percent, 40);
    // While the document is being prepared, neither an address nor an error may be set. A later
    // request finds the address of the finished PDF.
    EXPECT_FALSE(pending->Url || pending->Error);
    EXPECT_TRUE(ask<GetLetterBodyRequestStatusReq>(id)->data->Url.value().endsWith(".pdf"));
}

TEST_F(Operations, Attachments)
{
    const QString code = newLetter();
    FileModel file;
    // Only the content is given. The length of 5 follows from "12345", and the extension in the
    // listing is checked although none was set here.
    file.Content = makeBytes("12345");
    check<AddLetterAttach>(Live, "AddLetterAttach(" + code + ", {})", code, file);

    const auto attached = check<GetLetterAttach>(Fallback, "GetLetterAttach(" + code + ")", code)->data.at(0);
    EXPECT_EQ(attached->FileLength, 5);
    EXPECT_EQ(attached->FileExtension, ".jpg");
    const qint32 id = attached->LetterAttachmentId;
    check<RemoveLetterAttach>(Live, QString("RemoveLetterAttach(%1, %2)").arg(code).arg(id), code, id);
    // An empty list also confirms that the removal used the id from the listing.
    EXPECT_TRUE(ask<GetLetterAttach>(code)->data.empty());
}

TEST_F(Operations, AReferralReachesAllButTheLeaders)
{
    const QStringList codes{newLetter(), newLetter()};
    const auto colleague = receiver("P201");
    colleague->AnswerDate = Clock::now().addDays(2);
    colleague->PenTypeKind = Constants::pen_slpen;
    colleague->setPenRefferContent(BitmapData::create(8, 8));
    // The model built with true is a leader and goes first. The expected call lists a single
    // receiver, so the leader must be dropped before sending.
    const Models<LetterReceiverModel> receivers{std::make_shared<LetterReceiverModel>(true), colleague};
    check<SendLetterReferReq>(Live, "SendLetterRefer([" + codes.join(", ") + "], [{}], true, false)", codes, receivers,
                              true);
    // Since the leader was left out, the first receiver that arrived is the colleague, whose drawn
    // note must come through unchanged.
    EXPECT_EQ(received["receivers"].toList().at(0).toMap()["PenReferContent"], *colleague->PenReferContent);

    const auto history = check<GetLetterReferReq>(Fallback, "GetLetterRefer(" + codes[0] + ", 0, 5)", codes[0]);
    ASSERT_EQ(history->itemCount, 2u);
    EXPECT_TRUE(history->data.at(1)->penImage());
    // Compares shared pointers: the page data has to refer to the same model object as the list
    // and not to a copy.
    EXPECT_EQ(history->pageData()->links1.at(1)->dynamicData.as<LetterReferDetailModel>(), history->data[1]);

    // From here on the receiver's view is tested. The deadline must have arrived with the letter,
    // and a reply must go back to P101, the first user.
    signIn("demo2", demo2Position);
    const auto row = newestLetter();
    EXPECT_TRUE(row->DeadlineDateTime);
    const QString code = row->letterGlobalCode().value();
    EXPECT_EQ(
        check<GeLetterReferReplyReceiver>(Fallback, "GeLetterReferReplyReceiver(" + code + ", false)", code, false)
            ->data.at(0)
            ->Code,
        "P101");
}

TEST_F(Operations, ArchivingFaxingAndDeleting)
{
    EXPECT_EQ(check<GetArchiveListReq>(Fallback, "GetArchiveList(true)")->data.at(0)->ArchiveId, 21u);
    EXPECT_EQ(check<GetPersonalArchive>(Fallback, "GetPersonalArchive()")->data.at(0)->PersonalArchiveId, 31u);

    const QString code = newLetter();
    // The caller passes one code, but the operation takes a list, so the request has to wrap it as
    // a list of one.
    check<ArchiveLetterReferReq>(Live, "ArchiveLetterRefer(21, [" + code + "], false)", 21, code, false);
    check<PersonalArchiveLetterRefer>(Live, "PersonalArchiveLetterRefer(31, [" + code + "], false)", 31, code, false);
    check<SendLetterReferAsFax>(Live, "SendLetterReferAsFax(" + code + ", true, 021888)", code, true, "021888");
    check<DeleteLetterReferReq>(Live, "DeleteLetterRefer(Inbox-0, [" + code + "])", "Inbox-0", code);
    // The deleted letter was the newest, so it would be the first row again if the deletion had
    // not taken effect.
    EXPECT_NE(newestLetter()->LetterCode, code);
}

TEST_F(Operations, FastCommands)
{
    // Loaded without arguments, so "None, true, true" are the defaults of the request.
    EXPECT_EQ(check<GetEmployeePositionFastArchive>(CacheFirst, "GetEmployeePositionFastArchive(None, true, true)")
                  ->data.at(1)
                  ->Id,
              2);
    EXPECT_EQ(check<GetEmployeePositionFastRefers>(Fallback, "GetEmployeePositionFastRefers()")->data.at(1)->Id, 2);
    EXPECT_EQ(check<GetEmployeePositionFastSignature>(CacheFirst, "GetEmployeePositionFastSignature()")
                  ->data.at(1)
                  ->EmployeePositionFastSignatureId,
              2);

    const QStringList codes{newLetter()};
    // The three commands below share this text because each takes an id and a list of letter
    // codes.
    const QString arguments = "(2, [" + codes[0] + "])";
    check<EmployeePositionFastSignatures>(Live, "EmployeePositionFastSignatures" + arguments, 2, codes);
    check<SendEmployeePositionFastRefers>(Live, "SendEmployeePositionFastRefers" + arguments, 2, codes);
    check<EmployeePositionFastArchive>(Live, "EmployeePositionFastArchive" + arguments, 2, codes);
}

TEST_F(Operations, Reminders)
{
    const QStringList self{firstPerson(check<ReminderEmployeePosition>(Fallback, "ReminderEmployeePosition()")->data)};
    const QString code = newLetter();
    // The time is marked as UTC so that 11:00 is sent as 11:00:00.000Z. A conversion from some
    // local zone would shift the hour in the expected call.
    const QDateTime wallClock(QDate(2026, 12, 26), QTime(11, 0), Qt::UTC);
    check<AddReminder>(Live, "AddReminder(" + code + ", تماس, 2026-12-26T11:00:00.000Z, [P101])", self, code, "تماس",
                       wallClock);

    const auto open =
        check<GetEmployeePositionReminder>(Fallback, "GetEmployeePositionReminder(0, 20, false)", 0, 20, false);
    // The total of 24 is larger than the requested page of 20, so it has to come from the answer's
    // count and not from the number of rows.
    EXPECT_EQ(open->itemCount, 24u);
    EXPECT_EQ(open->data.at(0)->FireDate, Clock::now().addSecs(3600));

    // Taken once, before the changes, so that the three calls below address the same reminder.
    const qint32 id = open->data[0]->NotifyId;
    check<ChangeReminderFireDateTime>(Live, QString("ChangeReminderFireDateTime(%1, 2)").arg(id), id, 2);
    check<ChangeReminderStatus>(Live, QString("ChangeReminderStatus(%1, true)").arg(id), id, true);
    check<DeleteReminder>(Live, QString("DeleteReminder(%1)").arg(id), id);
}

// Checks one field of a known row in each list. The expected policy matters as much as the data
// here: a CacheFirst list may be shown without asking the server.
TEST_F(Operations, ListsToPickFrom)
{
    EXPECT_EQ(check<GetLetterReferSendTypeReq>(CacheFirst, "GetLetterReferSendType()")->data.at(1)->AnswerTimeInMin,
              "1440");
    EXPECT_EQ(check<GetEmployeePositionReservedReferTextReq>(Fallback, "GetEmployeePositionReservedReferText()")
                  ->data.at(1)
                  ->Text,
              "جهت استحضار");
    EXPECT_EQ(check<GetReservedSubjectTextReq>(Fallback, "GetReservedSubjectText()")->data.at(1)->Text, "دعوت به جلسه");
    EXPECT_EQ(
        check<GetConfidentialTypeListReq>(CacheFirst, "GetConfidentialTypeList()")->data.at(1)->ConfidentialTypeId, 2);
    EXPECT_EQ(check<GetAllSecretariatToSecretariatFormatReq>(CacheFirst, "GetAllSecretariatToSecretariatFormat(صادره)",
                                                             "صادره")
                  ->data.at(0)
                  ->SecretariatToSecretariatFormatId,
              3);
    EXPECT_EQ(check<GetEmployeePositionSignatureReq>(CacheFirst, "GetEmployeePositionSignature()")
                  ->data.at(0)
                  ->EmployeePositionSignatureId,
              101u);
    EXPECT_EQ(check<GetLetterFolderReq>(CacheFirst, "GetLetterFolder(بودجه)", "بودجه")->data.at(0)->Code, 300u);
    EXPECT_EQ(check<GetLetterTemplateReq>(Fallback, "GetLetterTemplate()")->data.at(0)->LetterTemplateId, 1);
    // The content must be a picture that can be decoded, so damage on the way would make this
    // fail.
    EXPECT_TRUE(BitmapData::decode(*check<GetLetterTemplateFileReq>(Live, "GetLetterTemplateFile(-4)", -4)->data));
    EXPECT_EQ(check<GetLetterSenderContactReq>(CacheFirst, "GetLetterSenderContact()")->data.at(0)->LetterSenderCode,
              "P101");
    EXPECT_EQ(check<GetLetterReceiverContactReq>(CacheFirst, "GetLetterReceiverContact(رودسنگ)", "رودسنگ")
                  ->data.at(1)
                  ->ContactPositionId,
              "902");

    const auto contacts = check<GetReferReceiverContactReq>(Live, "GetReferReceiverContact(کریمی)", "کریمی")->data;
    ASSERT_EQ(contacts.size(), 2u);
    // The first row is a heading without a code, and the person searched for follows it.
    EXPECT_FALSE(contacts[0]->Code);
    EXPECT_EQ(contacts[1]->EmployeePositionId, demo2Position);
}

// With steps of 0, 4, 5 and 2 minutes, the lists are asked for at minutes 0, 4, 9 and 11. At 4 all
// nine are still fresh. At 9 the three with a five-minute limit are fetched again. At 11 the six
// with a ten-minute limit have expired, while those three are two minutes old.
TEST_F(Operations, ListsStayFreshForFiveOrTenMinutes)
{
    const auto callsAfter = [&](int minutes) {
        Clock::setNow(Clock::now().addSecs(60 * minutes));
        server.forgetCalls();
        ask<GetLetterReferSendTypeReq>();
        ask<GetEmployeePositionFastArchive>();
        ask<GetEmployeePositionFastSignature>();
        ask<GetConfidentialTypeListReq>();
        ask<GetAllSecretariatToSecretariatFormatReq>();
        ask<GetEmployeePositionSignatureReq>();
        ask<GetLetterFolderReq>();
        ask<GetLetterSenderContactReq>();
        ask<GetLetterReceiverContactReq>();
        // Gives calls that start late the time to arrive, so that they are counted in this round.
        wait(1000);
        return server.calls().size();
    };
    EXPECT_EQ(callsAfter(0), 9);
    EXPECT_EQ(callsAfter(4), 0);
    EXPECT_EQ(callsAfter(5), 3);
    EXPECT_EQ(callsAfter(2), 6);
}

TEST_F(Operations, AStoredFirstPageOfLettersGivesWayOnceAChangeOfTheUsersMayHaveTakenEffect)
{
    // Asks for the first page with CacheFirst and tells whether that needed the server. When it
    // did, the new page is stored, so a second try straight after should answer no.
    const auto asksServer = [&] {
        wait(1000);
        server.forgetCalls();
        const auto page = make<GetSentInboxByFolderReq>(CacheFirst);
        EXPECT_TRUE(completes(*page, [&] { page->load(std::nullopt, 0, 10); }));
        return !server.calls().isEmpty();
    };
    const QString code = newLetter();
    LetterDetailModel draft;
    draft.Letter->Subject = "پیش‌نویس";
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"read flag", [&] { ask<SetReadFlagReq>(code); }},
        {"follow-up", [&] { ask<SetLetterReferFlag>(code); }},
        {"reply note", [&] { ask<AddLetterResponseReq>(code, "دیدم"); }},
        {"saved draft", [&] { ask<SaveLetterReq>(draft, false, false); }},
        {"fast signature", [&] { ask<EmployeePositionFastSignatures>(2, QStringList{code}); }},
        {"delete whose answer was lost",
         [&] {
             // The delete may have been carried out although its answer never came. The stored
             // page could then show a letter that is gone, so it must not be used.
             server.cutShort("DeleteLetterRefer");
             make<DeleteLetterReferReq>()->load("Inbox-0", code);
             settle();
         }},
    };
    EXPECT_TRUE(asksServer());
    EXPECT_FALSE(asksServer()) << "A page stored a second ago stands in";
    // Both of these calls succeed, yet the stored page must survive them; otherwise opening a
    // letter would cost a new fetch of the list.
    ask<GetInboxModel>(code);
    const QStringList self{firstPerson(ask<ReminderEmployeePosition>()->data)};
    ask<AddReminder>(self, code, "تماس", Clock::now());
    EXPECT_FALSE(asksServer()) << "Neither a read nor a reminder alters a letter";

    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(asksServer()) << change;
        // One change makes the page be fetched once. If this second try also asked the server, the
        // store would be of no use after the first change.
        EXPECT_FALSE(asksServer()) << change;
    }
}

TEST_F(Operations, ADraftComesBackIdenticalAndIsDelivered)
{
    // Contains the characters that XML has to escape and a Persian letter, so both escaping and
    // encoding are tested.
    const QString subject = "<a>&\"ی";
    // Holds each byte value from 0 to 255 once, which brings out any step that treats the content
    // as text.
    QByteArray allBytes(256, 0);
    std::iota(allBytes.begin(), allBytes.end(), 0);

    LetterDetailModel letter;
    letter.Letter->Subject = subject;
    letter.Letter->LetterTemplateId = -4;
    letter.FirstReceiver = {receiver("P201")};
    letter.Bodies.emplace_back(std::make_shared<LetterBodyModel>())->FileImage = makeBytes(allBytes);
    letter.Attachments.emplace().emplace_back(std::make_shared<LetterAttachmentModel>())->FileImage =
        makeBytes(allBytes);
    letter.Attachments->at(0)->FileName = "bytes.bin";

    const QString code = check<SaveLetterReq>(Live, "SaveLetter({}, false, true)", letter, false, true)
                             ->data->Letter->LetterCode.value();
    const QVariantMap sent = received["letter"].toMap();
    // The default "absent" tells a missing member from an empty one. The template id -4 has to be
    // sent as a present but empty element.
    EXPECT_EQ(describe(sent["Letter"].toMap().value("LetterTemplateId", "absent")), "nil");
    // Relations was never set and goes out as nil, while the empty list of receivers goes out as a
    // list. The two must not be mixed up.
    EXPECT_EQ(describe(sent["Relations"]), "nil");
    EXPECT_EQ(describe(sent["Receiver"]), "[]");
    // Sending must adjust its own copy of the id and leave the caller's letter as it was.
    EXPECT_EQ(letter.Letter->LetterTemplateId, -4);

    const auto draft = check<GetLetterDetailReq>(Fallback, "GetLetterDetail(" + code + ")", code)->data;
    EXPECT_EQ(draft->Letter->Subject, subject);
    EXPECT_FALSE(draft->Letter->LetterNumber);
    EXPECT_EQ(*draft->Bodies.at(0)->FileImage, allBytes);
    EXPECT_EQ(download(draft->Attachments.value().at(0)->DownloadUrl.value()), allBytes);

    // Unlike the negative id above, zero is an ordinary value and has to arrive as "0".
    draft->Letter->LetterTemplateId = 0;
    // A saved draft has no letter number; sending it is what gives it one.
    EXPECT_TRUE(
        check<SendLetterReq>(Live, "SendLetter({}, false, false)", *draft, false, false)->data->Letter->LetterNumber);
    EXPECT_EQ(describe(received["letter"].toMap()["Letter"].toMap()["LetterTemplateId"]), "0");
    // The receiver P201 belongs to this user, whose newest letter must now be the one just sent.
    signIn("demo2", demo2Position);
    EXPECT_EQ(newestLetter()->Subject, subject);
    EXPECT_TRUE(newestLetter()->HasAttachment);
}

// Both submitting requests get a letter to hold and then an empty answer. They must end in a
// failure and still point to the same letter, so that a user's text is not lost.
TEST_F(Operations, AnEmptyAnswerNeverReplacesALetter)
{
    const auto letter = std::make_shared<LetterDetailModel>();
    const std::shared_ptr<SubmitLetterRequest> requests[]{make<SaveLetterReq>(), make<SendLetterReq>()};
    for (const auto& request : requests) {
        request->data = letter;
        server.answerWith(request->serviceName(), QVariant());
        EXPECT_FALSE(completes(*request, [&] { request->load(*letter, false, false); }));
        EXPECT_EQ(request->data, letter);
    }
}

// Tells apart the kinds of emptiness: some requests end with a null model, others with an empty
// list, a default model or empty bytes. All of them complete, since ask() would throw otherwise.
TEST_F(Operations, WhatAnAnswerLacksIsEmpty)
{
    server.answerWith(server::anyOperation, QVariant(), server::Times::UntilCleared);
    EXPECT_FALSE(ask<SignInReq>("demo", password)->data);
    EXPECT_FALSE(ask<GetLetterBodyRequestStatusReq>()->data);
    EXPECT_TRUE(ask<GetDashboardReq>()->data.empty());
    EXPECT_EQ(ask<GetInboxModel>("1")->data->letterTitle(), "0");
    EXPECT_EQ(*ask<GetLetterTemplateFileReq>(1)->data, "");
    // The empty answer applies to every operation until cleared, so it has to go before single
    // operations get their own.
    server.clear();

    server.answerWith("GetInboxByFolder", QVariantMap{{"itemCount", 25}});
    const auto page = ask<GetInboxByFolderReq>(std::nullopt);
    // The total is kept even though no rows came with it.
    EXPECT_EQ(page->itemCount, 25u);
    EXPECT_TRUE(page->data.empty());

    server.answerWith("GetLetterDetail", QVariantMap{{"SyncBodies", true}});
    const auto letter = ask<GetLetterDetailReq>("1")->data;
    EXPECT_TRUE(letter->SyncBodies);
    // Just one simple field was sent. The nested parts must exist all the same, so that code using
    // the letter can reach into them.
    EXPECT_TRUE(letter->Letter && letter->Attachments && letter->Relations);
}

} // namespace

} // namespace orvanta::test
