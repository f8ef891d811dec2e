/*
 * Answers HTTP requests as the service would, except where a test has asked for something else.
 * receive() logs each request as a Call, gathers the instructions aimed at it into a Treatment,
 * makes the answer, and sends it at once or parks it in the waiting list. A timer, or release(),
 * works through that list with sendWaiting(). All of this shares one Private object and runs in
 * callbacks of the caller's event loop, so while that loop stands still no request comes in and no
 * delay runs out.
 */
#include "server/StandInServer.h"

#include "server/Listener.h"
#include "server/Service.h"
#include "server/Text.h"
#include "server/office/Sample.h"
#include "server/soap/Description.h"
#include "server/soap/Envelope.h"

#include <QHash>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace orvanta::server {
namespace {

const QString servicePath = "/services/MobileAppService.svc";
/// The clock may be a test's, which no timer follows; so delayed answers are looked after this often.
constexpr std::chrono::milliseconds dueCheckInterval(2);

/// What a test has asked to be done to one request.
struct Treatment {
    std::optional<Fault> fault;
    std::optional<QVariant> result;
    std::chrono::milliseconds delay{0};
    bool hold = false;
    bool cutShort = false;
    std::chrono::milliseconds trickle{0};
    std::vector<std::function<void(Answer&)>> rewrites;
};

// A standing order from a test. Its apply() writes one wish into the Treatment of a request that
// the target fits, so several orders can shape the same answer.
struct Instruction {
    QString target;
    Times times;
    std::function<void(Treatment&)> apply;
};

struct WaitingAnswer {
    // Becomes null when the socket is deleted, so an entry may outlive its connection; ask
    // isAwaited() before using it.
    QPointer<QTcpSocket> socket;
    Answer answer;
    bool cutShort = false;
    /// Invalid while it is held.
    QDateTime due;
    /// Of a trickling answer, whose headers have gone out: the time between its bytes.
    std::chrono::milliseconds trickle{0};

    bool isAwaited() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
    bool isDue(const QDateTime& now) const { return due.isValid() && due <= now; }
};

// anyOperation covers whatever is neither the description nor a download, even a name that the
// contract does not know. Those two have to be named to be hit.
bool isAimedAt(const QString& target, const QString& operation)
{
    return target == operation || (target == anyOperation && operation != description && operation != download);
}

Answer errorPage(int status)
{
    return {"<html><body><h1>Error " + QByteArray::number(status) + "</h1></body></html>", status, "text/html"};
}

// Judges by the first bytes, not by the ending of the path; what is not recognised goes out as
// plain binary data.
QByteArray contentTypeOf(const QByteArray& bytes)
{
    if (bytes.startsWith("%PDF-"))
        return "application/pdf";
    if (bytes.startsWith("\x89PNG"))
        return "image/png";
    return bytes.startsWith("\xFF\xD8") ? "image/jpeg" : "application/octet-stream";
}

// Works on its own copy of the arguments, so the service still gets the ticket and the password
// that are removed here.
void record(Call& call, QVariantMap arguments)
{
    if (arguments.contains("ticket"))
        call.ticketDigest = digest(arguments.take("ticket").toString().toUtf8());
    // Rebuilt with the user name alone, so whatever else the record held, the password included,
    // stays out of the log.
    if (arguments.contains("user"))
        arguments["user"] = QVariantMap{{"Username", arguments["user"].toMap().value("Username")}};
    call.arguments = arguments;
}

/// The operation that the request's action names, if it is a call.
QString targetOf(const QHttpServerRequest& request)
{
    if (request.url().path() != servicePath)
        return download;
    if (request.method() != QHttpServerRequest::Method::Post)
        return description;
    // The header carries the action in quotes, and its last part is the name: one that ends in
    // "/SignOut" gives "SignOut". A missing header gives an empty name, which answerCall() turns
    // into a fault.
    return QString::fromUtf8(request.value("SOAPAction")).remove('"').section('/', -1);
}

// The sender is never the recipient: a letter to 101 or 301 comes from 201, and one to 201 comes
// from 301.
QVariantMap letterTo(int position, const QString& subject, const QString& text)
{
    const int sender = position == sample::demo2Position ? sample::demo3Position : sample::demo2Position;
    return {{"from", sender}, {"to", QVariantList{position}}, {"subject", subject}, {"text", text}};
}

} // namespace

struct StandInServer::Private {
    Clock clock;
    std::unique_ptr<Service> service;
    quint16 port = 0;
    QString error;
    QList<Call> calls;
    std::vector<Instruction> instructions;
    QList<WaitingAnswer> waiting;
    /// Paths whose downloads swell: their sizes, and whether the sizes are announced.
    QHash<QString, std::pair<qint64, bool>> swollen;
    QTimer dueCheck;
    // Declared last and therefore destroyed first: the port closes while the members that
    // receive() uses still exist.
    std::unique_ptr<Listener> listener;

    Treatment treatmentFor(const QString& operation);
    void receive(const QHttpServerRequest& request, QTcpSocket& socket);
    Answer answerCall(const QHttpServerRequest& request, Call& call, const Treatment& treatment);
    Answer answerGet(const QHttpServerRequest& request, Call& call, const Treatment& treatment);
    void sendWaiting(bool evenIfNotDue);
};

// One request uses up every Once instruction that fits it, not just the first. Of two delays one
// replaces the other, they do not add up; rewrites are collected and all run.
Treatment StandInServer::Private::treatmentFor(const QString& operation)
{
    Treatment treatment;
    std::erase_if(instructions, [&](const Instruction& instruction) {
        if (!isAimedAt(instruction.target, operation))
            return false;
        instruction.apply(treatment);
        return instruction.times == Times::Once;
    });
    return treatment;
}

void StandInServer::Private::receive(const QHttpServerRequest& request, QTcpSocket& socket)
{
    Call call{targetOf(request)};
    // Taken before the request is parsed, so a malformed call uses up its instructions as well.
    const Treatment treatment = treatmentFor(call.operation);
    call.altered = treatment.result || !treatment.rewrites.empty() || treatment.cutShort;
    // A swollen path goes before the stored files and before any fault or delay aimed at
    // downloads. The call is logged first, as the picture may take long to send.
    if (const auto swell = swollen.find(request.url().path()); call.operation == download && swell != swollen.end()) {
        call.arguments["path"] = request.url().path();
        calls << call;
        Listener::sendSwollen(socket, swell->first, swell->second);
        return;
    }
    // Fills in the rest of the call, so it has to come before the call is copied into the log.
    // Logging in turn precedes sending: a client that holds its answer can count on finding the
    // call in calls().
    Answer answer = isAimedAt(anyOperation, call.operation) ? answerCall(request, call, treatment)
                                                            : answerGet(request, call, treatment);
    calls << call;
    for (const auto& change : treatment.rewrites)
        change(answer);

    // When several are asked for, trickling wins over holding, and holding over a delay.
    if (treatment.trickle.count() > 0) {
        socket.write(Listener::head(answer));
        // The first byte of the body follows one interval after the headers, not together with
        // them.
        waiting << WaitingAnswer{&socket, answer, false, clock().addMSecs(treatment.trickle.count()),
                                 treatment.trickle};
        dueCheck.start(dueCheckInterval);
    } else if (treatment.hold) {
        // No due time is given, so it stays invalid and isDue() is false whatever the clock says;
        // only release() sends this answer.
        waiting << WaitingAnswer{&socket, answer, treatment.cutShort};
    } else if (treatment.delay.count() > 0) {
        waiting << WaitingAnswer{&socket, answer, treatment.cutShort, clock().addMSecs(treatment.delay.count())};
        dueCheck.start(dueCheckInterval);
    } else {
        Listener::send(socket, answer, treatment.cutShort);
    }
}

// The order of the steps decides what a test sees. The headers and the body are checked first, so
// a planned fault or result replaces only the answer to a well-formed call. The arguments are
// logged before the service runs, so a refused call shows them too. A Fault thrown on the way ends
// up in the log and in the answer.
Answer StandInServer::Private::answerCall(const QHttpServerRequest& request, Call& call, const Treatment& treatment)
{
    try {
        const Operation* operation = Contract::instance().find(call.operation);
        if (!operation || request.value("SOAPAction") != '"' + operation->action().toUtf8() + '"')
            throw Fault::malformed("SOAPAction is not the quoted action of an operation.");
        if (!request.value("Content-Type").startsWith("text/xml"))
            throw Fault::malformed("Content-Type is not text/xml.");
        const QVariantMap arguments = readCall(*operation, request.body());
        record(call, arguments);
        if (treatment.fault)
            throw *treatment.fault;
        if (treatment.result)
            return {writeAnswer(*operation, *treatment.result)};
        Answer answer{writeAnswer(*operation, service->perform(*operation, arguments))};
        // Reached only when perform() has not thrown.
        call.carriedOut = true;
        return answer;
    } catch (const Fault& fault) {
        call.fault = (fault.reason + ' ' + fault.detail).trimmed();
        // SOAP over HTTP sends a fault with status 500.
        return {writeFault(fault), 500};
    }
}

Answer StandInServer::Private::answerGet(const QHttpServerRequest& request, Call& call, const Treatment& treatment)
{
    const QString path = request.url().path();
    if (call.operation == download)
        call.arguments["path"] = path;
    if (treatment.fault)
        return errorPage(500);
    // The query is compared in lower case, so "?singleWsdl" fits. The address in the description
    // is built from the Host header, and so leads back to wherever the client reached this server.
    // Without that query the request is looked up among the files, like a download.
    if (call.operation == description && request.url().query().toLower() == "singlewsdl")
        return {serviceDescription("http://" + QString::fromUtf8(request.value("Host")) + servicePath)};
    if (!service->office().files.contains(path))
        return errorPage(404);
    const QByteArray bytes = service->office().files.bytes(path);
    return {bytes, 200, contentTypeOf(bytes)};
}

// Goes through the parked answers in order of arrival. Those whose client has gone are dropped,
// those that are due are sent, and the rest are parked again. With evenIfNotDue the time plays no
// part, and a trickling answer gets all the rest of its body at once.
void StandInServer::Private::sendWaiting(bool evenIfNotDue)
{
    const QDateTime now = clock();
    // The list is emptied before the loop, because the loop appends to it the entries that must
    // wait on.
    for (WaitingAnswer entry : std::exchange(waiting, {})) {
        if (!entry.isAwaited())
            continue;
        if (entry.trickle.count() > 0 && (evenIfNotDue || entry.isDue(now))) {
            const qsizetype bytes = evenIfNotDue ? entry.answer.body.size() : 1;
            entry.socket->write(entry.answer.body.left(bytes));
            entry.socket->flush();
            entry.answer.body.remove(0, bytes);
            // Counted from the last due time, not from now, so a jump of the clock loses no bytes.
            // With an interval of 100 ms and a jump of 350 ms, the bytes due at 100, 200 and 300
            // go out in three successive checks, and the fourth waits for 400.
            entry.due = entry.due.addMSecs(entry.trickle.count());
            if (!entry.answer.body.isEmpty())
                waiting << entry;
        } else if (evenIfNotDue || entry.isDue(now)) {
            Listener::send(*entry.socket, entry.answer, entry.cutShort);
        } else {
            waiting << entry;
        }
    }
    // receive() starts the timer again with the next delayed or trickling answer.
    if (waiting.isEmpty())
        dueCheck.stop();
}

StandInServer::StandInServer(Clock clock) : d_(std::make_unique<Private>())
{
    d_->clock = std::move(clock);
    d_->dueCheck.callOnTimeout([this] { d_->sendWaiting(false); });
}

StandInServer::~StandInServer() = default;

bool StandInServer::start(quint16 port, const QString& stateFolder)
{
    stop();
    // Without a folder an existing office is kept, so a second start goes on with the same state;
    // with a folder the state is read anew. If open() fails the service is null, which restart()
    // reports.
    if (!d_->service || !stateFolder.isEmpty())
        d_->service = Service::open(stateFolder, d_->clock);
    d_->port = port;
    return restart();
}

bool StandInServer::restart()
{
    stop();
    if (!d_->service) {
        d_->error = "the state folder cannot be read or written";
        return false;
    }
    // The listener keeps a bare pointer to the Private object, which is sound because that object
    // owns the listener.
    d_->listener = std::make_unique<Listener>(std::bind_front(&Private::receive, d_.get()));
    const quint16 port = d_->listener->open(d_->port);
    if (port == 0) {
        d_->error = QString("port %1 is not free").arg(d_->port);
        return false;
    }
    // If port 0 was asked for, the port actually taken is remembered here, so that address() is
    // right and a later restart() comes back on the same one.
    d_->port = port;
    return true;
}

void StandInServer::stop()
{
    d_->listener.reset();
}

QString StandInServer::error() const
{
    return d_->error;
}

QString StandInServer::address() const
{
    return QString("127.0.0.1:%1").arg(d_->port);
}

QString StandInServer::descriptionUrl() const
{
    return "http://" + address() + servicePath + "?singleWsdl";
}

// With the default target the log is shown without descriptions and downloads; those are asked for
// by name.
QList<Call> StandInServer::calls(const QString& target) const
{
    QList<Call> found = d_->calls;
    found.removeIf([&](const Call& call) { return !isAimedAt(target, call.operation); });
    return found;
}

void StandInServer::forgetCalls()
{
    d_->calls.clear();
}

void StandInServer::fault(const QString& target, Times times, const Fault& fault)
{
    d_->instructions.push_back({target, times, [fault](Treatment& treatment) { treatment.fault = fault; }});
}

void StandInServer::answerWith(const QString& target, const QVariant& result, Times times)
{
    d_->instructions.push_back({target, times, [result](Treatment& treatment) { treatment.result = result; }});
}

void StandInServer::delay(const QString& target, std::chrono::milliseconds time, Times times)
{
    d_->instructions.push_back({target, times, [time](Treatment& treatment) { treatment.delay = time; }});
}

void StandInServer::hold(const QString& target, Times times)
{
    d_->instructions.push_back({target, times, [](Treatment& treatment) { treatment.hold = true; }});
}

void StandInServer::cutShort(const QString& target, Times times)
{
    d_->instructions.push_back({target, times, [](Treatment& treatment) { treatment.cutShort = true; }});
}

void StandInServer::trickle(const QString& target, std::chrono::milliseconds interval, Times times)
{
    d_->instructions.push_back({target, times, [interval](Treatment& treatment) { treatment.trickle = interval; }});
}

void StandInServer::swell(const QString& path, qint64 bytes, bool announced)
{
    d_->swollen[path] = {bytes, announced};
}

void StandInServer::rewrite(const QString& target, std::function<void(Answer&)> change, Times times)
{
    // Each use copies the function into the Treatment, because an instruction that holds until
    // cleared is applied again and again.
    d_->instructions.push_back(
        {target, times, [change = std::move(change)](Treatment& treatment) { treatment.rewrites.push_back(change); }});
}

void StandInServer::clear()
{
    d_->instructions.clear();
}

void StandInServer::release()
{
    d_->sendWaiting(true);
}

int StandInServer::heldCount() const
{
    // An answer that is already due but not yet sent is not counted. A trickling one counts while
    // its next byte is still to come.
    const auto isHeld = [&](const WaitingAnswer& entry) { return entry.isAwaited() && !entry.isDue(d_->clock()); };
    return static_cast<int>(std::ranges::count_if(d_->waiting, isHeld));
}

void StandInServer::expireTickets()
{
    // Goes through change() like the other alterations below, so it is stored along with the
    // state, and a failed save throws a Fault.
    d_->service->change([](Office& office) { office.state.tickets.clear(); });
}

QString StandInServer::deliverLetter(int position, const QString& subject, const QString& text)
{
    QString code;
    d_->service->change([&](Office& office) { code = playLetter(office, letterTo(position, subject, text)).code(); });
    return code;
}

void StandInServer::fillInbox(int position, int count)
{
    d_->service->change([&](Office& office) {
        // Starts at the number of letters already there, so the numbers in the subjects run on:
        // with 25 in the tray and a count of 1000, 975 letters are added, numbered 26 to 1000. A
        // tray that is full enough gets none. The whole loop is one change, hence one save and not
        // one for each letter.
        for (qsizetype i = office.rowsIn(position, Box::Inbox).size(); i < count; ++i) {
            const QString subject = QString("گزارش روزانهٔ ایستگاه شمارهٔ %1").arg(i + 1);
            playLetter(office,
                       letterTo(position, subject,
                                "با سلام، گزارش برای استحضار ارسال می‌شود."));
        }
    });
}

void StandInServer::addReminder(int position, const QString& text, const QDateTime& fireDate)
{
    d_->service->change([&](Office& office) { office.remind(position, text, fireDate); });
}

QVariantList StandInServer::faxes() const
{
    return d_->service->office().state.faxes;
}

} // namespace orvanta::server
