/*
 * Feeds damaged answers and damaged service descriptions to the client and checks that every
 * request still ends. A seed selects the damage, which rewrites the genuine body just before it is
 * sent. Whether a request completes or unloads does not matter here; hearing neither event is the
 * failure. Both tests finish with undamaged traffic to show that the client has recovered.
 */
#include "support/Mutations.h"

#include "SignIn.h"
#include "service/webService/myWebService.h"
#include "service/webService/webCallers/DeskRequests.h"
#include "service/webService/webCallers/LetterListRequests.h"
#include "service/webService/webCallers/LetterRequests.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "support/TestServer.h"

namespace orvanta::test {
namespace {

// Every seed costs a full settled wait for each operation, so raising this number lengthens both
// tests in proportion.
constexpr int seeds = 45;
/// Past the five seconds after which a connection counts as failed.
constexpr double settledMs = 6000;

/// Damaged answers and descriptions: each request ends, with its records or with a failure, and nothing breaks.
class Mutations : public testing::Test, public Object {
protected:
    Mutations() { myWebService::resetConnectin(office.address()); }

    /// Starts the request and tells whether it ended.
    template <class Request>
    bool ends(const std::shared_ptr<Request>& request, const std::function<void(Request&)>& load)
    {
        // Either event sets the flag. The listeners are attached before loading, so an end
        // reported during load() counts too.
        bool ended = false;
        for (const EventType type : {Event::COMPLETE, Event::UNLOAD})
            request->on(type, this, [&ended] { ended = true; });
        load(*request);
        // Waits the whole time even when the request ends early, which also gives an unwanted
        // second call the time to show up in the server's count.
        wait(settledMs);
        return ended;
    }

    void damage(const QString& target, unsigned seed)
    {
        // The seed is captured by value because the rewrite runs later, when the call comes in.
        office.rewrite(target, [seed](server::Answer& answer) { answer.body = mutated(answer.body, seed); });
    }

    TestServer office;
};

TEST_F(Mutations, EveryDamagedAnswerEndsItsRequest)
{
    // Signing in comes before any damage, so the session itself is sound and only the operation
    // under test is affected.
    signInByRequest();
    const std::vector<std::pair<QString, std::function<bool(unsigned)>>> operations{
        {"GetInboxByFolder",
         [&](unsigned) {
             // Asks with the Live policy so that a stored answer cannot stand in for the damaged
             // one.
             return ends<GetInboxByFolderReq>(make<GetInboxByFolderReq>(Policy::Live),
                                              [](auto& request) { request.load({}, 0, 10); });
         }},
        {"GetUserEmployeePosition",
         [&](unsigned) {
             return ends<GetUserEmployeePositionReq>(make<GetUserEmployeePositionReq>(),
                                                     [](auto& request) { request.load(); });
         }},
        {"GetDashboard",
         [&](unsigned) {
             return ends<GetDashboardReq>(make<GetDashboardReq>(), [](auto& request) { request.load(); });
         }},
        {"GetLetterRefer",
         [&](unsigned) {
             return ends<GetLetterReferReq>(make<GetLetterReferReq>(),
                                            [](auto& request) { request.load(OptionalText("1")); });
         }},
        {"GetClientConfiguration",
         [&](unsigned) {
             return ends<GetClientConfigurationReq>(make<GetClientConfigurationReq>(),
                                                    [](auto& request) { request.load(); });
         }},
    };
    for (const auto& [operation, run] : operations) {
        for (unsigned seed = 0; seed < seeds; ++seed) {
            damage(operation, seed);
            // Taken before the run, so that the difference counts this request alone. It has to be
            // exactly one: a damaged answer must not make the client ask again.
            const qsizetype before = office.calls(operation).size();
            EXPECT_TRUE(run(seed)) << operation.toStdString() << ", seed " << seed;
            EXPECT_EQ(office.calls(operation).size(), before + 1) << operation.toStdString() << ", seed " << seed;
        }
    }
    // And the connection still serves.
    EXPECT_TRUE(ends<GetDashboardReq>(make<GetDashboardReq>(), [](auto& request) { request.load(); }));
}

TEST_F(Mutations, ADamagedDescriptionGivesAConnectionOrAFailure)
{
    for (unsigned seed = 0; seed < seeds; ++seed) {
        // A new connection is needed for each seed, since a description that was already read
        // would not be fetched again.
        myWebService::resetConnectin(office.address());
        damage(server::description, seed);
        EXPECT_TRUE(ends<SignInReq>(make<SignInReq>(), [](auto& request) { request.load("demo", "demo"); }))
            << "seed " << seed;
    }
    // An ordinary sign-in on a fresh connection shows that no damaged description has left
    // anything behind.
    myWebService::resetConnectin(office.address());
    signInByRequest();
}

} // namespace
} // namespace orvanta::test
