#include "orvanta/pages/newMail/NewMailManagerInstance.h"

#include "base/zentrik/Syncer.h"
#include "service/webService/webCallers/ChoiceRequests.h"

namespace orvanta {

namespace {

/// Differs from the ids of the other users of the barrier.
constexpr quint32 defaultsLatch = 248252;

struct Run {
    NewMailManagerInstance::Letter letter;
    Callback<> onDone;
    std::shared_ptr<GetEmployeePositionSignatureReq> signatures;
    std::shared_ptr<GetAllSecretariatToSecretariatFormatReq> formats;
    std::shared_ptr<GetLetterFolderReq> folders;
    std::shared_ptr<GetLetterSenderContactReq> senders;
    /// Tells this run's answers from those of a run that was dropped.
    std::shared_ptr<Object> owner;
} run;

void writeDefaults()
{
    LetterModel& header = *run.letter->Letter;
    if (!run.senders->data.empty()) {
        const LetterPersonModel& sender = *run.senders->data.front();
        header.LetterSenderCode = sender.Code;
        header.ContactNameSender = sender.ContactName;
    }
    if (!run.folders->data.empty()) {
        const LetterFolderModel& folder = *run.folders->data.front();
        header.LetterFolderId = folder.LetterFolderId;
        header.LetterFolderName = folder.Name;
    }
    if (!run.formats->data.empty()) {
        const SecretariatToSecretariatFormatModel& format = *run.formats->data.front();
        header.SecretariatToSecretariatFormatId = quint32(std::max(0, format.SecretariatToSecretariatFormatId));
        header.SecretariatToSecretariatFormatName = format.Name;
    }
    if (!run.signatures->data.empty()) {
        const EmployeePositionSignatureModel& signature = *run.signatures->data.front();
        header.EmployeePositionSignatureId = signature.EmployeePositionSignatureId;
        header.EmployeePositionSignerName = signature.EmployeePositionIdOwnerName;
    }
}

void listDone()
{
    if (!Syncer::isFinished(defaultsLatch))
        return;
    if (run.letter && run.letter->Letter)
        writeDefaults();
    // A new run may start from the callback.
    const Callback<> onDone = run.onDone;
    onDone();
}

template <class Request>
void listen(std::shared_ptr<Request>& slot)
{
    slot = make<Request>();
    slot->on(Event::COMPLETE, run.owner.get(), &listDone);
    // A list that cannot be had counts as an empty one, so that the letter still shows.
    slot->on(Event::UNLOAD, run.owner.get(), &listDone);
    Syncer::wait(defaultsLatch);
}

} // namespace

void NewMailManagerInstance::getDefaultSenderEmzaParvandeDabirkhane(const Letter& letter, const Callback<>& onDone)
{
    cansel();
    run.letter = letter;
    run.onDone = onDone;
    run.owner = make<Object>();
    Syncer::reset(defaultsLatch);

    listen(run.signatures);
    listen(run.formats);
    listen(run.folders);
    listen(run.senders);

    // Any of them may answer from the cache before its load() returns.
    run.signatures->load();
    run.formats->load();
    run.folders->load();
    run.senders->load();
}

void NewMailManagerInstance::cansel()
{
    run.owner.reset();
    for (WebServiceCaller* request : std::initializer_list<WebServiceCaller*>{run.signatures.get(), run.formats.get(),
                                                                              run.folders.get(), run.senders.get()}) {
        if (request)
            request->cansel();
    }
}

} // namespace orvanta
