/*
 * Runs WebManager through whole sessions against a TestServer that can refuse, delay, cut short or
 * stop answering, and compares what the user and the rest of the program get to hear. Callbacks,
 * dispatcher events, hints and pop-up closings all end up as lines of one log, so an expectation
 * checks their order as well as their presence. Reading the log empties it, which makes each
 * expectation cover just the steps since the last reading. Most scenarios sign in first and then
 * choose a position, because the lists and the dashboard are loaded for a position.
 */
#include "service/webServiceManager/WebManager.h"

#include "platform/storage/Files.h"
#include "platform/storage/ProtectedStore.h"
#include "service/webService/myWebService.h"
#include "service/webService/webCallers/LetterListRequests.h"
#include "service/webService/webCallers/LetterRequests.h"
#include "support/SessionBus.h"
#include "support/TestServer.h"

#include <QDirIterator>

namespace orvanta::test {
namespace {

using server::Times;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture that plays the part of the interface: it answers WebManager's questions about pop-ups
// and writes down everything WebManager reports. googletest builds a new one for each test, so a
// test starts with its own server object and an empty log.
class Session : public testing::Test, public Object {
protected:
    Session()
    {
        // The text hook returns the key itself, so expectations name keys such as
        // login_values_are_wrong, while words that come from the server appear as they were sent.
        WebManager::setUp({.isOpen = {this, [this] { return popUpIsOpen; }},
                           .show = {this, [this](const QString& hint) { log << "hint " + hint; }},
                           .close = {this, [this] { log << "close"; }},
                           .text = [](const QString& key) { return key; }});
        // Events are logged under their own type string, in the same list as the callbacks. That
        // is how a test can tell that LOGED_IN comes before "done".
        for (const EventType type : {WebManagerEvent::LOGED_IN, WebManagerEvent::LOGED_OUT,
                                     WebManagerEvent::POSITION_CHANGED, WebManagerEvent::CLIENT_CONFIG_UPDATED})
            WebManager::webDispatcher.on(type, this, [this](Event& event) { log << event.type().c_str(); });
    }

    // Nothing is logged when the callback is made, only when WebManager calls it. The line is
    // captured by value because the call comes after this method has returned.
    Callback<> note(const QString& line)
    {
        return {this, [this, line] { log << line; }};
    }

    QStringList heardAfter(double milliseconds = 0)
    {
        // Time passes first, so that answers and repeats due within it are part of the result.
        // IsEmpty() after a long wait therefore means that nothing came during all of it.
        wait(milliseconds);
        // The exchange hands over the lines and leaves an empty list, so no line is reported
        // twice.
        return std::exchange(log, {});
    }

    QStringList login(const QString& user = "demo", const QString& password = server::sample::password)
    {
        // Returns the log rather than a result: "done" or "failed" tells the outcome, and the
        // lines around it tell what else happened. Lines left from earlier steps would come first,
        // so read or clear the log before calling this in an expectation.
        WebManager::login(user, password, office.address(), note("done"), note("failed"));
        return heardAfter();
    }

    // The returned flag tells whether there was a stored session to go on with; the outcome comes
    // later through one of the three notes. "skipped" is the one heard when the server cannot be
    // reached and the stored values are used.
    bool loginSilently() { return WebManager::controllLoginIfLoged(note("done"), note("failed"), note("skipped")); }

    /// As the login page does it.
    void choosePosition()
    {
        // The order matters: a new list is loaded, its answer is given five seconds, and only then
        // is the remembered index set again, which makes the entry at that index the current
        // position. The log is cleared last, so the events of this step do not show up in the next
        // expectation.
        WebManager::data_employeeList = make<GetUserEmployeePositionReq>();
        WebManager::data_employeeList->load();
        wait(5000);
        WebManager::setSelectedPosition(WebManager::getSelectedPosition());
        log.clear();
    }

    static std::size_t firstPageOfInbox()
    {
        // Used with the server running and with it stopped. In the second case a count of 10 can
        // only come from the stored answer.
        const auto request = make<GetInboxByFolderReq>();
        request->load(std::nullopt, 0, 10);
        wait(5000);
        return request->data.size();
    }

    TestServer office;
    QStringList log;
    // The isOpen hook reads this at the moment it is asked, so a test can open or close the pop-up
    // halfway through.
    bool popUpIsOpen = false;
};

TEST_F(Session, SignsInAndOut)
{
    // With no earlier sign-in there is nothing to renew, so the call declines at once.
    EXPECT_FALSE(loginSilently());
    EXPECT_THAT(login(), ElementsAre("LOGED_IN", "done", "CLIENT_CONFIG_UPDATED"));
    EXPECT_TRUE(WebManager::isLogedIn());
    choosePosition();
    const auto configuration = WebManager::clientConfigData();
    ASSERT_TRUE(configuration) << "Although it was stored before a position was chosen";
    EXPECT_TRUE(configuration->CompanyLogoUrl);

    // The second call finds no session: listeners still hear LOGED_OUT again, but the server gets
    // a single SignOut.
    WebManager::logOut();
    WebManager::logOut();
    EXPECT_THAT(heardAfter(), ElementsAre("LOGED_OUT", "LOGED_OUT"));
    EXPECT_EQ(office.calls("SignOut").size(), 1);
    EXPECT_FALSE(WebManager::data_employeeList) << "The sign-in form would offer the ended session's positions";
    EXPECT_FALSE(loginSilently());
    // User, password and address outlive the session, although it can no longer be renewed
    // silently. The second "demo" is the password.
    EXPECT_THAT((QStringList{WebManager::user(), WebManager::pass(), WebManager::ip()}),
                ElementsAre("demo", "demo", office.address()));
}

TEST_F(Session, AFailedFormSignInSaysWhyAndKeepsNothingOfTheFormerSession)
{
    // Its log lines are dropped; it is here to leave a ticket behind, which the failed sign-in
    // below has to remove.
    login();
    office.fault("SignIn", Times::Once, {"Busy", "بعدا"});
    // A refusal in the server's own words is shown as it is and raises no LOGED_OUT, whereas the
    // wrong password further down does raise it.
    EXPECT_THAT(login("demo2"), ElementsAre("hint بعدا", "failed"));
    EXPECT_FALSE(WebManager::isLogedIn());
    EXPECT_EQ(ProtectedStore::get("ticket_webManager"), std::nullopt);

    EXPECT_THAT(login("demo", "wrong"), ElementsAre("LOGED_OUT", "hint login_values_are_wrong", "failed"));
    // An empty answer is reported like wrong values, but the failure callback is not called. An
    // answer of false is a server problem instead, and a stopped server gives the callback alone,
    // without a hint.
    office.answerWith("SignIn", {});
    EXPECT_THAT(login(), ElementsAre("LOGED_OUT", "hint login_values_are_wrong"));
    office.answerFalse("SignIn");
    EXPECT_THAT(login(), ElementsAre("hint server_activity_problem", "failed"));
    office.stop();
    EXPECT_THAT(login(), ElementsAre("failed"));
}

TEST_F(Session, ALogOutWhileTheSignInIsAnsweredLeavesTheUserSignedOut)
{
    office.hold("SignIn");
    WebManager::login("demo", server::sample::password, office.address(), note("done"), note("failed"));
    // Gives the request time to reach the server, so that the log-out falls between the question
    // and its answer.
    wait(1000);
    WebManager::logOut();
    office.release();
    // The released answer is a valid sign-in, yet neither LOGED_IN nor "done" may follow. The
    // sign-in after it shows that only the overtaken request is dropped, not later ones.
    EXPECT_THAT(heardAfter(5000), ElementsAre("LOGED_OUT"));
    EXPECT_FALSE(WebManager::isLogedIn());
    EXPECT_THAT(login(), ElementsAre("LOGED_IN", "done", "CLIENT_CONFIG_UPDATED"));
}

TEST_F(Session, ARestartWithoutTheServerSignsInFromStoredValuesAndServesStoredLists)
{
    inEarlierRun([&] {
        login();
        choosePosition();
        EXPECT_EQ(firstPageOfInbox(), 10u);
    });
    // From here to the restart each answer has to come from storage: the sign-in, the
    // configuration, the positions and the ten letters.
    office.stop();
    EXPECT_TRUE(loginSilently());
    // No CLIENT_CONFIG_UPDATED is heard here, as nothing new arrived; the stored configuration is
    // there all the same.
    EXPECT_THAT(heardAfter(5000), ElementsAre("skipped", "LOGED_IN"));
    EXPECT_TRUE(WebManager::clientConfigData());
    choosePosition();
    EXPECT_EQ(firstPageOfInbox(), 10u);

    ASSERT_TRUE(office.restart());
    WebManager::data_dashboardLoader->load();
    settle();
    EXPECT_GT(WebManager::data_dashboardLoader->UnreadCount, 0) << "The stored ticket is still good";
}

TEST_F(Session, ASilentSignInRenewsTheTicketOrEndsTheSession)
{
    login();
    // Kept for comparison: a silent sign-in that reaches the server has to bring a different
    // ticket, not confirm the old one.
    const QString ticket = myWebService::ticket();
    loginSilently();
    EXPECT_THAT(heardAfter(), ElementsAre("LOGED_IN", "done", "CLIENT_CONFIG_UPDATED"));
    EXPECT_NE(myWebService::ticket(), ticket);

    // A refusal in the server's own words is no lost connection: the stored ticket lets nobody in.
    office.fault("SignIn", Times::Once, server::Fault::refusal("سامانه در دست تعمیر است"));
    loginSilently();
    EXPECT_THAT(heardAfter(), ElementsAre("failed", "hint سامانه در دست تعمیر است"));
    EXPECT_TRUE(myWebService::ticket().isEmpty());

    // The ticket is already gone by now, but the silent sign-in still asks the server. In both
    // failures "failed" comes before the hint, the reverse of the order after a form sign-in.
    office.fault("SignIn", Times::Once, server::Fault::wrongPassword());
    loginSilently();
    EXPECT_THAT(heardAfter(), ElementsAre("failed", "LOGED_OUT", "hint login_values_are_wrong"));
}

TEST_F(Session, NeitherPasswordNorTicketReachesTheDiskOrTheLog)
{
    // Static, because a Qt message handler is a plain function pointer and its lambda can capture
    // nothing.
    static QString logged;
    qputenv("ORVANTA_LOG", "1");
    const QtMessageHandler former =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged += line; });
    login();
    choosePosition();
    firstPageOfInbox();
    std::vector<QByteArray> contents;
    const auto readFiles = [&] {
        // Zero bytes are taken out so that one search also finds UTF-16 text: "pass" stored as p 0
        // a 0 s 0 s 0 becomes "pass" again.
        for (QDirIterator file(Files::inHome(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            contents.push_back(Files::read(file.next()).value().replace('\0', QByteArrayView()));
    };
    // Read once while the session lasts and again after the failed sign-in, which drops the stored
    // ticket. The second reading alone would miss a ticket that had been on the disk before.
    readFiles();
    const QByteArray ticket = myWebService::ticket().toUtf8();
    // The sample accounts' own password is also a user name.
    login("demo", "pass-4711");
    readFiles();
    qInstallMessageHandler(former);
    contents.push_back(logged.toUtf8());

    const auto isFound = [&](const QByteArray& text) {
        return std::ranges::any_of(contents, [&](const QByteArray& bytes) { return bytes.contains(text); });
    };
    // Proves that the search works at all: a stored list and a log line are found. Without this
    // the two checks below would also pass on empty contents.
    EXPECT_TRUE(isFound("demo_101_GetInboxByFolderReq:") && isFound("Calling SignIn"));
    EXPECT_FALSE(isFound(ticket));
    EXPECT_FALSE(isFound("pass-4711"));

    // A run that has the keyring ends here, so it does not start a further one. entryList() sorts
    // by name, which fixes the order of the expected files.
    if (hasOwnSessionBus()) {
        EXPECT_THAT(QDir(Files::inStorage("secrets")).entryList(QDir::Files), ElementsAre("in-keyring"));
        return;
    }
    EXPECT_THAT(QDir(Files::inStorage("secrets")).entryList(QDir::Files), ElementsAre("key", "sealed"));
    // Once more with the desktop's keyring, whose file lies in this test's home.
    EXPECT_EQ(runWithOwnKeyring(), EXIT_SUCCESS);
    const auto keyring = Files::read(Files::inHome("data/keyrings/login.keyring"));
    ASSERT_TRUE(keyring);
    EXPECT_FALSE(keyring->contains("pass-4711"));
}

TEST_F(Session, ADeadTicketLogsOutEvenOverAPopUpAndIsNeverCoveredByStoredAnswers)
{
    login();
    choosePosition();
    WebManager::data_dashboardLoader->load();
    settle();
    ASSERT_GT(WebManager::data_dashboardLoader->UnreadCount, 0u) << "Now there is a stored answer";
    office.expireTickets();

    popUpIsOpen = true;
    // The handler stays on the loader after this step, so it shares ownership of the counter
    // instead of referring to a local variable.
    const auto completed = std::make_shared<int>(0);
    WebManager::data_dashboardLoader->on(Event::COMPLETE, this, [completed] { ++*completed; });
    WebManager::data_dashboardLoader->load();
    EXPECT_THAT(heardAfter(), ElementsAre("close", "LOGED_OUT", "hint please_login_again"))
        << "A session that ended is no wrong password";
    // COMPLETE would mean that the stored dashboard had been served in place of the refused one.
    EXPECT_EQ(*completed, 0);
    EXPECT_FALSE(WebManager::isLogedIn());

    // The server's own words about the ticket take the place of the text, and still sign out.
    login();
    choosePosition();
    office.fault("GetDashboard", Times::Once, {"Ticket Is not Valid", "نشست شما پایان یافته است"});
    // With no pop-up open there is nothing to close, so "close" is missing from the list below.
    popUpIsOpen = false;
    WebManager::data_dashboardLoader->load();
    EXPECT_THAT(heardAfter(), ElementsAre("LOGED_OUT", "hint نشست شما پایان یافته است"));
}

TEST_F(Session, OnlyWhatTheUserAskedForIsShownAndOnlyWhatTheConnectionLostIsRepeated)
{
    login();
    choosePosition();
    const auto inbox = make<GetInboxByFolderReq>();
    inbox->load(std::nullopt, 0, 1);
    settle();
    ASSERT_EQ(inbox->data.size(), 1u);
    const OptionalText code = inbox->data[0]->LetterCode;
    // The dashboard, the counts and the read flag are the client's own business.
    office.fault("GetDashboard", Times::Once, server::Fault::refusal("نشد"));
    WebManager::data_dashboardLoader->load();
    const auto readFlag = make<SetReadFlagReq>();
    office.answerFalse("SetReadFlag");
    readFlag->load(code);
    EXPECT_THAT(heardAfter(), IsEmpty());

    const auto letter = make<GetInboxModel>();
    office.fault("GetInboxModel", Times::UntilCleared, server::Fault::refusal("بسته است"));
    letter->load(code);
    EXPECT_THAT(heardAfter(), ElementsAre("hint بسته است"));
    // The fault is still in force, so one call after a minute shows that neither reLoad() nor a
    // timer of its own asked again.
    EXPECT_FALSE(letter->reLoad(0)) << "A refusal would only come again";
    EXPECT_THAT(heardAfter(60'000), IsEmpty());
    EXPECT_EQ(office.calls("GetInboxModel").size(), 1);
    office.clear();

    WebManager::okToRepeateErrors();
    FileModel file;
    file.Content = makeBytes("12345");
    const auto attach = make<AddLetterAttach>();
    // The request arrives but its answer is lost, so for a change nobody knows whether it took
    // effect. A read in the same situation, at the end of this test, is simply repeated.
    office.cutShort("AddLetterAttach");
    attach->load(code, file);
    EXPECT_THAT(heardAfter(), ElementsAre("hint change_outcome_unknown"));
    EXPECT_FALSE(attach->reLoad(0)) << "It may have been stored";
    EXPECT_EQ(office.calls("AddLetterAttach").size(), 1);

    // Nothing reaches a stopped server: that is a plain connection failure, for a change too.
    office.stop();
    attach->load(code, file);
    settle();
    EXPECT_THAT(heardAfter(), IsEmpty());
    EXPECT_TRUE(attach->reLoad(0));
    ASSERT_TRUE(office.restart());
    settle();
    // One call from the cut connection and one from the repeat; the load sent to the stopped
    // server was never received.
    EXPECT_EQ(office.calls("AddLetterAttach").size(), 2);

    office.cutShort("GetInboxModel");
    letter->load(code);
    settle();
    EXPECT_TRUE(letter->reLoad(0));
    settle();
    // The refused call, the one cut short and its repeat make 3; clear() ends the faults but keeps
    // the record of calls.
    EXPECT_EQ(office.calls("GetInboxModel").size(), 3);
    EXPECT_THAT(heardAfter(), IsEmpty());
}

TEST_F(Session, ConfigurationAndRemindersRepeatUntilTheyArriveOrTheSessionEnds)
{
    office.cutShort("GetClientConfiguration");
    // The sign-in succeeds without its configuration. The event follows within the next 20
    // seconds, once the repeated request gets through.
    EXPECT_THAT(login(), ElementsAre("LOGED_IN", "done"));
    EXPECT_THAT(heardAfter(20'000), ElementsAre("CLIENT_CONFIG_UPDATED"));
    choosePosition();

    office.cutShort("GetEmployeePositionReminder", Times::UntilCleared);
    WebManager::updateReminderNotification();
    wait(40'000);
    WebManager::logOut();
    // Any repeat that outlived the log-out would raise the count above 3 in this minute.
    wait(60'000);
    const auto calls = office.calls("GetEmployeePositionReminder");
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls.back().arguments["pageSize"], 100);
    EXPECT_EQ(calls.back().arguments["isFinal"], false);
}

TEST_F(Session, ARepeatEndsWithTheSessionOfItsLoad)
{
    const QString operation = "GetAnnouncement";
    const auto request = make<GetAnnouncement>(Policy::Live);
    // Captures the plain pointer, since an owning one held by the request's own listener would
    // keep the request alive for good.
    request->on(Event::UNLOAD, this, [repeated = request.get()] { repeated->reLoad(1000); });
    const auto repeatUntil = [&](const std::function<void()>& endOfSession) {
        choosePosition();
        office.cutShort(operation, Times::UntilCleared);
        request->load();
        // One load and a repeat about every second give at least 3 calls in 3.5 seconds. The count
        // is taken before the session ends, and ten more seconds must not change it.
        wait(3500);
        const auto calls = office.calls(operation).size();
        EXPECT_GE(calls, 3u);
        endOfSession();
        office.clear();
        wait(10'000);
        EXPECT_EQ(office.calls(operation).size(), calls);
    };

    login();
    repeatUntil(WebManager::logOut);
    EXPECT_THAT(heardAfter(), ElementsAre("LOGED_OUT")) << "The dead ticket is not sent";

    login();
    QStringList signedIn;
    // login() empties the log inside the lambda, so its lines are carried out in signedIn and
    // checked afterwards. The second user signs in with no log-out in between.
    repeatUntil([&] { signedIn = login("demo2"); });
    EXPECT_THAT(signedIn, ElementsAre("LOGED_IN", "done", "CLIENT_CONFIG_UPDATED"));
    EXPECT_THAT(heardAfter(), IsEmpty()) << "Nothing logs the new session out";
    EXPECT_TRUE(WebManager::isLogedIn());
}

TEST_F(Session, PositionsAreChosenByIndexOrById)
{
    EXPECT_EQ(WebManager::getSelectedPosition(), 0);
    login();
    choosePosition();
    const auto& positions = WebManager::data_employeeList->data;
    EXPECT_EQ(myWebService::employeePositionId(), "101");

    // An id that is not in the list is ignored: the two calls raise one POSITION_CHANGED, and that
    // is for 102.
    WebManager::selectPositionByEmployeePositionId("999");
    WebManager::selectPositionByEmployeePositionId("102");
    EXPECT_THAT(heardAfter(), ElementsAre("POSITION_CHANGED"));
    EXPECT_EQ(myWebService::employeePositionId(), "102");
    EXPECT_EQ(WebManager::user_full_name, positions.at(1)->FullName);
    EXPECT_EQ(WebManager::getSelectedPosition(), 0) << "The remembered index stays";

    // The list is WebManager's own, so moving the default flag from entry 0 to entry 1 changes
    // what it chooses from. Asked for index 2, it then settles on 1.
    positions[0]->IsDefault = false;
    positions[1]->IsDefault = true;
    WebManager::setSelectedPosition(2);
    EXPECT_THAT(heardAfter(), IsEmpty());
    EXPECT_EQ(WebManager::getSelectedPosition(), 1);
}

TEST_F(Session, AUniqueIdLeadsBackToItsFolderOrToTheWholeBox)
{
    // Builds a folder through the same parser as a server answer, adds it to the given list and
    // returns that very entry, so the check below can compare identity and not just contents.
    const auto add = [](ListRequest<Folder>& list, const Record& members) {
        list.data.push_back(WebServiceParser::pars<Folder>({members}).front());
        return list.data.back();
    };
    // All five folders have the number 5, so the unique id must also tell the box, or the lookup
    // would return a folder of another list.
    for (const auto& folder :
         {add(*WebManager::data_folders_kartabl, {{"LetterReferTypeId", 5}, {"InboxType", "Inbox"}}),
          add(*WebManager::data_folders_sentBox, {{"LetterReferTypeId", 5}, {"InboxType", "SentItem"}}),
          add(*WebManager::data_employeeFolders_draft,
              {{"EmployeePositionFolderId", 5}, {"EmployeeFolderTypeKind", "Draft"}}),
          add(*WebManager::data_allArchive, {{"ArchiveId", 5}}),
          add(*WebManager::data_personalArchive, {{"PersonalArchiveId", 5}})})
        EXPECT_EQ(WebManager::getFolderFromUnicID(WebManager::generateUniceID(*folder)), folder);

    // No folder is added with these numbers, so one is made up for the box: the last part of the
    // id ends its Code, as 9 does in PersonalArchive-9. An id with two parts instead of three
    // gives null.
    const auto inbox = WebManager::getFolderFromUnicID("Inbox_1_0");
    EXPECT_EQ(WebManager::generateUniceID(*inbox), "Inbox_1_0");
    EXPECT_EQ(inbox->Code, "Inbox-0");
    EXPECT_EQ(WebManager::getFolderFromUnicID("Personalbaygani_0_9")->Code, "PersonalArchive-9");
    EXPECT_EQ(WebManager::getFolderFromUnicID("Allbaygani_0_0")->Code, "Archive-0");
    EXPECT_EQ(WebManager::getFolderFromUnicID("Inbox_1"), nullptr);
}

} // namespace
} // namespace orvanta::test
