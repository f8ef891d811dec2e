/*
 * Runs operations against one office held in memory. perform() has authorize() turn the ticket
 * into an account and check the position, then hands the request to a query, or runs a command
 * inside change(), which stores the outcome or puts the old state back. Both paths set the
 * office's time from the clock first. The constructor fills the tables of operations, and open()
 * starts from a stored state or from the sample.
 */
#include "server/Service.h"

#include "server/Text.h"
#include "server/office/Sample.h"

#include <QDir>
#include <QUuid>

namespace orvanta::server {

std::unique_ptr<Service> Service::open(const QString& folder, std::function<QDateTime()> clock)
{
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath("office.dat");
    if (!path.isEmpty() && QFile::exists(path)) {
        const std::optional<State> state = loadState(path);
        return state ? std::make_unique<Service>(*state, path, std::move(clock)) : nullptr;
    }
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        return nullptr;
    // The clock is read here because the next statement moves it into the service.
    State fresh{clock(), QUuid::createUuid().toRfc4122()};
    auto service = std::make_unique<Service>(std::move(fresh), path, std::move(clock));
    // Played straight into the office, without change(): if saving fails, the whole service is
    // dropped and nothing needs restoring.
    playSample(service->office_);
    return service->save() ? std::move(service) : nullptr;
}

Service::Service(State state, QString statePath, std::function<QDateTime()> clock)
    : office_(std::move(state)), statePath_(std::move(statePath)), clock_(std::move(clock))
{
    addSessionOperations(handlers_);
    addFolderOperations(handlers_);
    addReadingOperations(handlers_);
    addWritingOperations(handlers_);
    addChoiceOperations(handlers_);
    addActionOperations(handlers_);
    addReminderOperations(handlers_);
    addSearchOperations(handlers_);
}

QVariant Service::perform(const Operation& operation, const QVariantMap& arguments)
{
    const Request request = authorize(operation, arguments);
    // A name without a query yields an empty handler, which tests false, so the operation goes on
    // as a command.
    if (const Handler query = handlers_.queries.value(operation.name())) {
        office_.now = clock_();
        return query(request);
    }
    QVariant result;
    change([&](Office&) { result = handlers_.commands.value(operation.name())(request); });
    return result;
}

void Service::change(const std::function<void(Office&)>& changes)
{
    // A full copy, since a command may fail after altering several things. A failed save raises a
    // Fault too, and so also brings the copy back.
    const State before = office_.state;
    office_.now = clock_();
    try {
        changes(office_);
        if (!save())
            throw Fault::refusal("ذخیرهٔ اطلاعات در سرور ممکن نشد.");
    } catch (const Fault&) {
        office_.state = before;
        throw;
    }
}

Request Service::authorize(const Operation& operation, const QVariantMap& arguments)
{
    const auto takes = [&](const QString& name) {
        return std::ranges::count(operation.request.members, name, &Member::name) > 0;
    };
    Request request{office_, arguments};
    // Tickets are looked up by their digest, and an unknown one gives an empty account.
    request.account = office_.state.tickets.value(digest(request.text("ticket").toUtf8()));
    request.position = request.number("employeePositionId");
    if (takes("ticket") && request.account.isEmpty() && operation.name() != "SignOut")
        throw Fault::badTicket();
    if (takes("employeePositionId") && request.caller().account != request.account)
        throw Fault::refusal("این سمت متعلق به شما نیست.");
    return request;
}

bool Service::save() const
{
    // Without a path there is nothing to write, which counts as success.
    return statePath_.isEmpty() || saveState(office_.state, statePath_);
}

} // namespace orvanta::server
