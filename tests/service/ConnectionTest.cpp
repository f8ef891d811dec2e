/*
 * Exercises the client's connection layer against a test server that can be stopped, delayed, held
 * or made to give wrong answers. Requests made by watched() write their events into one shared log
 * next to the global failure event, and heardAfter() waits, hands over the log and empties it. A
 * test therefore arranges a server state, loads, and compares the exact order of what was heard.
 * One group of checks needs no server and feeds outcomes straight to eventOfOutcome().
 */
#include "SignIn.h"
#include "base/dataManager/SavedDatas2.h"
#include "content/Lang.h"
#include "service/webService/AnswerRules.h"
#include "service/webService/WebServiceParser.h"
#include "service/webService/WebServiceSaver.h"
#include "service/webService/myWebService.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "support/TestServer.h"

namespace orvanta::test {
namespace {

using namespace std::chrono_literals;
using server::Times;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int minuteMs = 60'000;
const QString tips = "GetDayTips";

// One request class whose policy and operation are chosen by the test. It keeps the answer's raw
// list, so a test can tell by the list's size which count was answered.
class Tips : public WebServiceCaller {
public:
    explicit Tips(Policy policy, const QString& operation = tips) : WebServiceCaller("Tips", operation, policy) {}
    void load(const Value& count) { loadParams(withSession(count)); }
    /// For an operation that takes no arguments.
    void loadBare() { loadParams({}); }

    List data;

protected:
    void manageData(const List& pureData) override { data = pureData; }
};

// The fixture is itself an Object, which lets it be the owner of the listeners it registers with
// on().
class Connection : public testing::Test, public Object {
protected:
    Connection()
    {
        myWebService::resetConnectin(office.address());
        WebServiceCaller::globalEventDispatcher.on(WebEvent::NO_CONNECTTION, this, [this](WebEvent& event) {
            // Trimming removes the space left by an empty hint, so a failure without one reads
            // "global 0".
            log << QString("global %1 %2").arg(event.connectionProblemCode).arg(event.problemHint).trimmed();
        });
    }

    /// A request whose events go to the log.
    std::shared_ptr<Tips> watched(const QString& name, Policy policy, const QString& operation = tips)
    {
        const auto request = make<Tips>(policy, operation);
        // An entry is the request's name and the event's type, such as "first unload". The order
        // in the log is the order in which the events were dispatched.
        for (const EventType type : {Event::COMPLETE, Event::UNLOAD, WebEvent::NO_CONNECTTION})
            request->on(type, this, [this, name](Event& event) { log << name + u' ' + event.type().c_str(); });
        return request;
    }

    QStringList heardAfter(double milliseconds = 0)
    {
        wait(milliseconds);
        // Emptying the log while returning it means that each expectation sees just what happened
        // since the one before.
        return std::exchange(log, {});
    }

    TestServer office;
    QStringList log;
};

// The second request, 3000 ms after the first, starts the five seconds again. The failure is thus
// due at 8000 ms: nothing is heard up to 7999, and everything in the next millisecond.
TEST_F(Connection, WaitingRequestsFailTogetherFiveSecondsAfterTheLastOne)
{
    office.stop();
    myWebService::eventListen.on(WebEvent::NO_CONNECTTION, this, [this] { log << "bus"; });
    watched("first", Policy::Fallback)->load(1);
    wait(3000);
    watched("second", Policy::Live)->load(1);
    EXPECT_THAT(heardAfter(4999), IsEmpty());
    // The two policies differ in their events: Fallback gives an unload before the global event,
    // while Live first gives its own NO_CONNECTTION and unloads after the global one. The bus
    // speaks once for both requests.
    EXPECT_THAT(heardAfter(1),
                ElementsAre("first unload", "global 0", "second NO_CONNECTTION", "global 0", "second unload", "bus"));
    EXPECT_THAT(heardAfter(minuteMs), IsEmpty());
}

// All three requests wait for the same description and would fail in one pass. The first one's
// unload listener changes the other two in the middle of that pass, so neither may report a
// failure from it.
TEST_F(Connection, TheFailurePassSkipsWhatAnEarlierCallbackCancelsOrRestarts)
{
    office.fault(server::description, Times::UntilCleared);
    const auto first = watched("first", Policy::Fallback);
    const auto cancelled = watched("cancelled", Policy::Fallback);
    const auto restarted = watched("restarted", Policy::Fallback, "GetServerDateTime");
    // This listener is added after the one from watched(). It takes the requests by reference, so
    // they must still exist when the failure pass runs.
    first->on(Event::UNLOAD, this, [&] {
        cancelled->cansel();
        restarted->reLoad(0);
    });
    first->load(1);
    cancelled->load(1);
    restarted->loadBare();
    EXPECT_THAT(heardAfter(5000), ElementsAre("first unload", "global 0"));

    office.clear();
    EXPECT_THAT(heardAfter(1000), ElementsAre("restarted complete"));
    // The single call belongs to the restarted request. The first had already failed and the
    // cancelled one must not come back when the server recovers.
    EXPECT_EQ(office.calls().size(), 1);
}

// An answer that takes 2500 ms must still be used, although the client has asked again in the
// meantime. Once the address has changed, an answer from the former address must no longer count.
TEST_F(Connection, ASlowDescriptionCountsUnlessTheAddressHasChanged)
{
    office.delay(server::description, 2500ms, Times::UntilCleared);
    watched("slow", Policy::Live, "GetServerDateTime")->loadBare();
    EXPECT_THAT(heardAfter(2600), ElementsAre("slow complete"));
    // Three fetches began within 2600 ms. With a delay of 2500 ms, only one begun in the first 100
    // ms can have been answered by then, so the later ones did not make the client drop it.
    EXPECT_EQ(office.calls(server::description).size(), 3);

    myWebService::setUp();
    watched("former", Policy::Live, "GetServerDateTime")->loadBare();
    // Lets the fetch from the former address get under way before the address is replaced.
    settle();
    myWebService::resetConnectin("not an address");
    watched("later", Policy::Fallback, "GetServerDateTime")->loadBare();
    EXPECT_THAT(heardAfter(5000), ElementsAre("former unload", "later unload", "global 0"));
    // The one call is that of the slow request; neither "former" nor "later" reached the service.
    EXPECT_EQ(office.calls().size(), 1);
}

// Blanks around the address, trailing slashes, the case of the scheme, a query and a fragment must
// not matter. A missing scheme becomes http, and a typed https is kept.
TEST_F(Connection, AnAddressTypedAsABrowserShowsItReachesTheService)
{
    const QString service = "office.example.org:8080/services/MobileAppService.svc?singleWsdl";
    // A path that already names the service is not appended a second time, even when typed as
    // "/Services/". Any other path stays in front, so "/oa/" gives
    // "/oa/services/MobileAppService.svc".
    const std::vector<std::pair<QString, QString>> cases{
        {"office.example.org:8080", "http://" + service},
        {" http://office.example.org:8080/ ", "http://" + service},
        {"HTTPS://office.example.org:8080//", "https://" + service},
        {"http://" + service, "http://" + service},
        {"office.example.org:8080/Services/MobileAppService.svc/", "http://" + service},
        {"https://office.example.org:8080/services/MobileAppService.svc?wsdl#top", "https://" + service},
        {"office.example.org/oa/", "http://office.example.org/oa/services/MobileAppService.svc?singleWsdl"},
    };
    for (const auto& [typed, expected] : cases) {
        myWebService::resetConnectin(typed);
        EXPECT_EQ(myWebService::webServiceWsdl(), expected) << typed.toStdString();
    }

    // Typed either way, it is the same server, with the same stored answers.
    const auto request = watched("tips", Policy::Fallback, "GetServerDateTime");
    // The first pass asks the running server. It then stops, so the second pass can complete only
    // from the answer stored under the other spelling of the address.
    for (const QString& typed : {"http://" + office.address() + '/', office.address()}) {
        myWebService::resetConnectin(typed);
        request->loadBare();
        EXPECT_THAT(heardAfter(1000), ElementsAre("tips complete")) << typed.toStdString();
        office.stop();
    }
    EXPECT_TRUE(office.calls(server::description).size() == 1);
}

namespace {

/// A fault whose detail is a record, as a WCF service sends its exception detail.
QByteArray structuredFault(const QString& members)
{
    // The members go in unescaped, because the callers pass finished elements. The fault code
    // carries a prefix declared on its own element, so the parser has to cope with a local
    // namespace there.
    return (R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
            R"(<faultcode xmlns:a="urn:dispatcher">a:InternalServiceFault</faultcode><faultstring>رد شد</faultstring>)"
            R"(<detail><ExceptionDetail xmlns="urn:service">)" +
            members + "</ExceptionDetail></detail></s:Fault></s:Body></s:Envelope>")
        .toUtf8();
}

} // namespace

// Each case arranges one failure for the next call and states the global entry it must produce.
// Code 1 stands for a login problem and 2 for an answer of false; the other failures here give 0.
TEST_F(Connection, EveryKindOfFailureHasItsCodeAndHint)
{
    signInByRequest();
    // The answer is captured by value, since the rewrite runs when the call arrives, after the
    // argument of this lambda is gone.
    const auto answer = [&](const server::Answer& given) {
        office.rewrite(tips, [given](server::Answer& sent) { sent = given; });
    };
    const auto fault = [&](const server::Fault& given) { office.fault(tips, Times::Once, given); };
    const std::vector<std::pair<std::function<void()>, QString>> cases{
        {[&] { fault(server::Fault::badTicket()); }, "global 1"},
        {[&] {
             fault({"FailedAuthentication", "رمز"});
         },
         "global 1 رمز"},
        {[&] {
             // The login problem is recognised from the second text alone, as the first is empty
             // here.
             fault({"", "کاربر تعریف نشده است"});
         },
         "global 1 کاربر تعریف نشده است"},
        {[&] {
             // Markup is taken out of a hint, leaving the words inside it. The "<" in the next
             // case starts no tag, so "1 < 2" must come through whole.
             fault({"No", "<a>نشد</a>"});
         },
         "global 0 نشد"},
        {[&] {
             fault({"No", "1 < 2"});
         },
         "global 0 1 < 2"},
        {[&] {
             // Of a structured detail, the user sees the Message and not the stack trace. Without
             // a Message, as in the next case, the fault string is used.
             answer(
                 {structuredFault("<Message>پایگاه در دسترس نیست.</Message><StackTrace>at Records.Read</StackTrace>"),
                  500, "text/xml; charset=utf-8"});
         },
         "global 0 پایگاه در دسترس نیست."},
        {[&] {
             answer({structuredFault("<Code>17</Code>"), 500, "text/xml; charset=utf-8"});
         },
         "global 0 رد شد"},
        {[&] {
             // With an empty second text, the first becomes the hint.
             fault({"Broken", ""});
         },
         "global 0 Broken"},
        {[&] {
             // The inner exception's Message comes first in the text, yet the outer one has to be
             // chosen. A search for the first Message would give "inner".
             fault({"Internal", "<ExceptionDetail><InnerException><Message>inner</Message></InnerException>"
                                "<Message>پیدا نشد</Message><StackTrace>at A()</StackTrace></ExceptionDetail>"});
         },
         "global 0 پیدا نشد"},
        {[&] {
             fault({"دلیل", "<ServiceFault><Code>12</Code></ServiceFault>"});
         },
         "global 0 دلیل"},
        {[&] { office.answerFalse(tips); }, "global 2"},
        {[&] { office.cutShort(tips); }, "global 0"},
        {[&] {
             // The unclosed br makes this body malformed XML, which must end in an ordinary
             // failure without a hint.
             answer({"<html>Bad gateway<br></html>", 502, "text/html"});
         },
         "global 0"},
        {[&] { office.rewrite(tips, [](server::Answer& sent) { sent.status = 500; }); }, "global 0"},
        {[&] { office.hold(tips); }, "global 0"},
        {[&] { office.stop(); }, "global 0"},
    };
    // The cases run in order on one server. Stopping it has to be last, because nothing in the
    // loop starts it again.
    for (const auto& [arrange, expected] : cases) {
        arrange();
        watched("tips", Policy::Live)->load(1);
        // The wait must outlast the held call, which is never released in this test and ends only
        // when the client gives up.
        EXPECT_THAT(heardAfter(30'000), ElementsAre("tips NO_CONNECTTION", expected, "tips unload"));
    }

    Lang::load();
    watched("unknown", Policy::Fallback, "Dance")->load(1);
    // A failure known at once is still not announced from within load(), so a caller can finish
    // its own work first.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(heardAfter(), ElementsAre("unknown unload", "global 0 " + Lang::t("server_activity_problem")));
}

// Runs each failure once with a reading request and once with a changing one. The two differ only
// where the connection broke after the call may have reached the server.
TEST_F(Connection, EachFailureIsOneOfFourCasesAndOnlyAChangeThatMayHaveArrivedIsInDoubt)
{
    class Change : public WebServiceCaller {
    public:
        // Same operation as the reading request, but declared with Effect::changes. A difference
        // in the result can therefore come only from that declaration.
        Change() : WebServiceCaller("Change", tips, Policy::Live, {}, Effect::changes) {}
        void load() { loadParams(withSession(1)); }
    };
    signInByRequest();
    struct Case {
        std::function<void()> arrange;
        Failure ofARead;
        Failure ofAChange;
    };
    // A cut connection or a 502 leaves open whether a change was made, hence unknownOutcome. A
    // 500, or a body shortened by 20 bytes, still counts as an answer and so as a refusal. With
    // the server stopped nothing was delivered, so even a change is a plain connection failure.
    const Case cases[] = {
        {[&] { office.fault(tips, Times::Once, server::Fault::badTicket()); }, Failure::login, Failure::login},
        {[&] { office.fault(tips); }, Failure::refusal, Failure::refusal},
        {[&] { office.answerFalse(tips); }, Failure::refusal, Failure::refusal},
        {[&] { office.cutShort(tips); }, Failure::connection, Failure::unknownOutcome},
        {[&] { office.rewrite(tips, [](server::Answer& sent) { sent.status = 502; }); }, Failure::connection,
         Failure::unknownOutcome},
        {[&] { office.rewrite(tips, [](server::Answer& sent) { sent.status = 500; }); }, Failure::refusal,
         Failure::refusal},
        {[&] { office.rewrite(tips, [](server::Answer& sent) { sent.body.chop(20); }); }, Failure::refusal,
         Failure::refusal},
        {[&] { office.stop(); }, Failure::connection, Failure::connection},
    };
    // The stopped server comes last.
    for (int index = 0; const auto& [arrange, ofARead, ofAChange] : cases) {
        for (const bool change : {false, true}) {
            arrange();
            const auto read = make<Tips>(Policy::Live);
            const auto changing = make<Change>();
            change ? changing->load() : read->load(1);
            wait(30'000);
            const auto& failure = change ? changing->connectinError : read->connectinError;
            // Must be fatal, because the next line dereferences the failure.
            ASSERT_TRUE(failure) << index;
            EXPECT_EQ(failure->failure, change ? ofAChange : ofARead) << index << (change ? " change" : " read");
            // Removes an arrangement that the call did not use up, so that it cannot affect the
            // next round.
            office.clear();
        }
        ++index;
    }
    log.clear();
}

TEST(Answers, EveryAnswerBecomesOneList)
{
    // The wrapper element makes the result its child, so raw("") stands for an answer that holds
    // no result at all.
    const auto raw = [](const QByteArray& result) { return soap::XmlNode::parse("<w>" + result + "</w>").value(); };
    const Record row{{"a", "1"}};
    // A single value or record becomes a list of one. In XML, children that repeat one name are
    // rows, while differing names make one record in which a repeated name becomes a list: y, x, y
    // gives y = ["1", "2"]. A lone child is a field when it is called x but a row when it is
    // called InboxModel. Text beside child elements wins over them, and attributes are dropped.
    const std::vector<std::pair<soap::Outcome, List>> cases{
        {Value(), {}},
        {Value(true), {true}},
        {Value(0), {0}},
        {Value(List{1, 2}), {1, 2}},
        {Value(row), {row}},
        {raw("<p:r xmlns:p='urn:p' n='1'>text<dropped/></p:r>"), {"text"}},
        {raw("<r/>"), {""}},
        {raw("<r> <x><a>1</a></x> <x><a>1</a></x> </r>"), {row, row}},
        {raw("<r><InboxModel><a>1</a></InboxModel></r>"), {row}},
        {raw("<r><x><a>1</a></x></r>"), {Record{{"x", row}}}},
        {raw("<r><y>1</y><x/><y>2</y></r>"), {Record{{"y", List{"1", "2"}}, {"x", ""}}}},
    };
    for (const auto& [outcome, expected] : cases) {
        const WebEvent event = eventOfOutcome(outcome, CallToken::None);
        EXPECT_EQ(event.type(), WebEvent::RESULT);
        EXPECT_EQ(event.pureData, expected);
    }
    EXPECT_EQ(eventOfOutcome(raw(""), CallToken::None).connectionProblemCode, WebEvent::error_loginProblem);
    // A call that this client would not send is refused once, in the user's language, and never sent again.
    const WebEvent notSent = eventOfOutcome(soap::Fault{.reason = "no such operation", .raisedHere = true}, {});
    EXPECT_EQ(notSent.failure, Failure::refusal);
    EXPECT_TRUE(notSent.unreached);
    EXPECT_EQ(notSent.problemHint, Lang::t("server_activity_problem"));
    // An answer that could not be read is refused, and the user reads which kind it was.
    Lang::load();
    // A limit of zero means that the size was not the problem. The other is 3 shifted by 20 bits,
    // 3145728 bytes, which the user must read as 3.
    for (const auto& [limit, words] : {std::pair{qint64(0), Lang::t("answer_unreadable")},
                                       std::pair{qint64(3) << 20, Lang::t("answer_too_large").arg(3)}}) {
        const WebEvent unreadable = eventOfOutcome(soap::Unreadable{.limitBytes = limit}, {});
        EXPECT_EQ(unreadable.failure, Failure::refusal);
        EXPECT_FALSE(unreadable.unreached);
        EXPECT_EQ(unreadable.problemHint, words);
    }

    // An item that is no record leaves a null pointer in its place, so positions still match the
    // answer. The number 5 is read into a text field as "5", and the unknown field is ignored.
    const auto records = WebServiceParser::pars<SignIn>({List(), Record{{"Ticket", 5}, {"Other", 1}}});
    EXPECT_EQ(records.at(0), nullptr);
    EXPECT_EQ(records.at(1)->Ticket, "5");
}

// Follows one stored answer as it ages, first with a working server, then with one out of service,
// then with one that refuses, and last with one that is stopped.
TEST_F(Connection, ThePolicyDecidesWhenAStoredAnswerServes)
{
    signInByRequest();
    watched("live", Policy::Live)->load(1);
    // This is the answer the rest of the test relies on. Later loads with the argument 2 find it;
    // the Live request used the argument 1.
    watched("stored", Policy::Fallback)->load(2);
    EXPECT_EQ(heardAfter(2 * minuteMs).size(), 2);

    const auto early = watched("early", Policy::CacheFirst);
    early->load(2);
    EXPECT_THAT(log, ElementsAre("early complete")) << "Before load() returns";
    EXPECT_EQ(early->data.size(), 2u);
    // Brings the stored answer to an age of about six minutes.
    heardAfter(4 * minuteMs);

    // Out of service for a while: the service itself said nothing.
    office.rewrite(
        tips,
        [](server::Answer& sent) {
            sent = {"<html>Service Unavailable</html>", 503, "text/html"};
        },
        Times::UntilCleared);
    office.forgetCalls();
    early->setJustLoadOffline(true);
    early->load(2);
    EXPECT_THAT(heardAfter(), ElementsAre("early complete"));
    EXPECT_THAT(office.calls(), IsEmpty()) << "The limit does not move";

    // Switching off and on makes a difference: the load before it made no call, while the same
    // load after it asks the server once, gets the 503 and falls back to the stored answer.
    early->setJustLoadOffline(false);
    early->setJustLoadOffline(true);
    early->load(2);
    EXPECT_THAT(heardAfter(), ElementsAre("early complete")) << "A lost answer is made up for at any age, in silence";
    EXPECT_EQ(office.calls().size(), 1);

    // What the server says of the call itself, or an answer it could not have meant, is never covered up by a stored
    // answer, nor asked for again by itself.
    Lang::load();
    // Status and body are copied into the rewrite, which runs again for every call until it is
    // cleared.
    const auto rewritten = [&](int status, const QByteArray& body) {
        office.rewrite(
            tips,
            [=](server::Answer& sent) {
                sent = {body, status, "text/html"};
            },
            Times::UntilCleared);
    };
    const std::vector<std::pair<std::function<void()>, QString>> refusals{
        {[&] { office.fault(tips, Times::UntilCleared); }, "global 0 خطای آزمایشی سرور"},
        {[&] { office.answerFalse(tips, Times::UntilCleared); }, "global 2"},
        {[&] { office.fault(tips, Times::UntilCleared, server::Fault::badTicket()); }, "global 1"},
        {[&] { rewritten(500, "<html>Internal Server Error</html>"); }, "global 0 " + Lang::t("answer_unreadable")},
        {[&] { rewritten(200, "<html>Welcome</html>"); }, "global 0 " + Lang::t("answer_unreadable")},
    };
    for (const auto& [arrange, expected] : refusals) {
        // The arrangements last until cleared, so the former one has to go before the next is
        // made.
        office.clear();
        arrange();
        const auto refused = watched("refused", Policy::Fallback);
        refused->load(2);
        EXPECT_THAT(heardAfter(), ElementsAre("refused unload", expected));
        // After a refusal even an explicit repeat is declined, and the following minute must bring
        // no further event.
        EXPECT_FALSE(refused->reLoad(0));
        EXPECT_THAT(heardAfter(minuteMs), IsEmpty());
    }
    office.clear();
    office.stop();

    // The argument 1 was answered earlier, but to a Live request, which left nothing for a
    // Fallback to use.
    watched("not stored", Policy::Fallback)->load(1);
    EXPECT_THAT(heardAfter(minuteMs), testing::Contains("not stored unload"));
    // An answer for the argument 2 is stored, but CacheFirstLive does not accept it at this age,
    // even with the server gone.
    watched("too old", Policy::CacheFirstLive)->load(2);
    EXPECT_THAT(heardAfter(minuteMs), testing::Contains("too old unload"));
}

// Works on the saver directly. Each part of the key is changed in turn and must hide the entry.
TEST_F(Connection, EntriesAreKeptApartByUserPositionTicketAndServer)
{
    const Tips request(Policy::Fallback);
    const auto stored = [&](const char* ticket = "ticket") { return WebServiceSaver::load(request, {ticket, 1}); };
    WebServiceSaver::save(request, {"ticket", 1}, {"answer"});
    EXPECT_FALSE(stored("other"));
    for (const auto change : {WebServiceSaver::changeGlobalIndex1, WebServiceSaver::changeGlobalIndex2}) {
        change("other");
        EXPECT_FALSE(stored());
        // Changing the value back brings the answer back, which shows that the entry was hidden
        // and not deleted.
        change("");
        EXPECT_EQ(stored(), List{"answer"});
    }
    myWebService::resetConnectin("other");
    EXPECT_FALSE(stored());

    WebServiceSaver::save(request, {}, {"answer"});
    // The key must name the entry saved just above. Otherwise the good answer would be loaded and
    // the expectation would fail.
    SavedDatas2::save("Tips::other", QByteArray("\x06\xFF\xFF"));
    EXPECT_FALSE(WebServiceSaver::load(request, {})) << "Unreadable bytes";
}

// A later load() on the same request object takes the place of the earlier one, both while the
// client is still connecting and while a call is under way.
TEST_F(Connection, ANewStartReplacesTheEarlierOne)
{
    signInByRequest();
    const auto request = watched("tips", Policy::CacheFirst);
    // Starts connecting anew, so both loads are made before any call can go out. Only the second
    // is sent, and one completion is heard.
    myWebService::setUp();
    request->load(1);
    request->load(2);
    EXPECT_THAT(heardAfter(), ElementsAre("tips complete"));
    EXPECT_EQ(office.calls(tips).size(), 1) << "While connecting";

    office.hold(tips);
    request->load(3);
    // The held call has to reach the server before it is superseded, or there would be no late
    // answer to ignore.
    settle();
    request->reLoad();
    request->load(2);
    office.release();
    EXPECT_THAT(heardAfter(minuteMs), ElementsAre("tips complete"));
    // The superseded call asked for three items and the stored answer has two, so the size tells
    // which one was delivered.
    EXPECT_EQ(request->data.size(), 2u) << "The late answer is not taken for the cached one";
    // The first load(2) and the held load(3) make two calls; neither the repeat nor the last load
    // adds another.
    EXPECT_EQ(office.calls(tips).size(), 2);
}

// The test keeps just a weak reference, so between the calls nothing but the pending repeat holds
// the request alive.
TEST_F(Connection, ARepeatKeepsItsRequestAliveButNotItsSession)
{
    signInByRequest();
    const Weak<Tips> request = [&] {
        const auto shared = watched("tips", Policy::Live);
        shared->load(1);
        // Captures a plain pointer. A shared one, stored in the request's own listener, would keep
        // the request alive for good and the last expectation would fail.
        shared->on(Event::COMPLETE, this, [repeated = shared.get()] {
            repeated->reLoad(1000);
            // The second repeat replaces the first. The next answer is therefore heard at 20000 ms
            // and not at 1000.
            repeated->reLoad();
        });
        return shared;
    }();
    EXPECT_THAT(heardAfter(19'999), ElementsAre("tips complete"));
    EXPECT_THAT(heardAfter(1), ElementsAre("tips complete"));

    // Ending the session drops the scheduled repeat, and with it the last owner of the request.
    myWebService::endSession();
    EXPECT_THAT(heardAfter(minuteMs), IsEmpty());
    EXPECT_EQ(office.calls(tips).size(), 2);
    EXPECT_EQ(request.get(), nullptr);
}

// The refusal of the expired ticket arrives after the connection was reset. The request still has
// to end, but with neither its own NO_CONNECTTION nor a global event, since these would concern a
// session that is gone.
TEST_F(Connection, ALateRefusalOfAnEndedSessionIsNotAnnounced)
{
    signInByRequest();
    office.expireTickets();
    office.hold(tips);
    watched("tips", Policy::Live)->load(1);
    // Ensures that the call is already held at the server when the connection is reset.
    settle();
    myWebService::resetConnectin(office.address());
    office.release();
    EXPECT_THAT(heardAfter(), ElementsAre("tips unload"));
}

} // namespace
} // namespace orvanta::test
