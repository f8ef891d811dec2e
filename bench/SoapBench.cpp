// Turning an answer of 1,000 letters into records, beside merely reading its XML.

#include "Measure.h"
#include "server/StandInServer.h"
#include "service/webService/AnswerRules.h"
#include "service/webService/myWebService.h"
#include "service/webService/webCallers/LetterListRequests.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "support/Sandbox.h"
#include "support/Time.h"

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr quint32 rowCount = 1000;
constexpr int rounds = 31;
const QString operationName = "GetInboxByFolder";

struct Traffic {
    QByteArray description;
    QByteArray answer;
};

// Runs the client once against a server of its own and keeps the two answers that the timings
// need, so that no waiting for a server enters them.
Traffic recordTraffic()
{
    Traffic traffic;
    server::StandInServer office;
    if (!office.start())
        qFatal("%s", qPrintable(office.error()));
    office.fillInbox(server::sample::demoPosition, rowCount);
    // Both hooks copy the body and leave the answer as it is. They are in place before the
    // client's first request, or an answer could pass unrecorded.
    office.rewrite(server::description, [&](server::Answer& answer) { traffic.description = answer.body; });
    office.rewrite(operationName, [&](server::Answer& answer) { traffic.answer = answer.body; });

    myWebService::resetConnectin(office.address());
    const auto signIn = make<SignInReq>();
    signIn->load("demo", server::sample::password);
    test::waitUntil([&] { return signIn->data != nullptr; });
    // The ticket can be read only once the sign-in has answered, hence the wait above, and it is
    // set before the letters are asked for.
    myWebService::setTicket(signIn->data->Ticket);
    myWebService::setEmployeePositionId(QString::number(server::sample::demoPosition));
    make<GetInboxByFolderReq>(Policy::Live)->load(std::nullopt, 0, rowCount);
    // The hook writes into `traffic` by reference, so the letters must have arrived before it is
    // returned.
    test::settle();
    return traffic;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Sandbox sandbox(argc, argv);
    const Traffic traffic = recordTraffic();
    // Parsed once, outside the timing: the client's figure covers the answer alone.
    const soap::ServiceDescription description(traffic.description, {});

    // Each reading takes tens of milliseconds, long enough for the machine to change beneath it: the two take turns,
    // and each figure is the median of its own.
    std::vector<double> reference;
    std::vector<double> client;
    for (int round = 0; round < rounds; ++round) {
        reference.push_back(millisecondsOf([&] {
            for (QXmlStreamReader reader(traffic.answer); !reader.atEnd();)
                reader.readNext();
        }));
        client.push_back(millisecondsOf([&] {
            const WebEvent event = eventOfOutcome(
                soap::readAnswer(description.schema(), *description.operation(operationName), traffic.answer), {});
            // The count is checked in each round, since a reading that lost rows would look fast.
            if (toModels<InboxModel>(firstValue(event.pureData)[u"GetInboxByFolderResult"].items()).size() != rowCount)
                qFatal("The answer did not give all its rows");
        }));
    }
    const double referenceMs = percentile(reference, 0.5);
    const double clientMs = percentile(client, 0.5);
    report("soap_reference_ms", referenceMs);
    report("soap_ms", clientMs);
    // Sets the client's time against plain reading on the same machine: 30 ms beside 10 ms gives
    // 3.
    report("soap_ratio", clientMs / referenceMs);
}
