/*
 * Runs one shared sequence for six choices: start records the picker, letter and callback in open,
 * startList loads the list, listArrived offers it, and chosen writes the record and calls back. A
 * Picker supplies what differs: its request, entries and way of writing. The requests and the open
 * picker are file-wide state, so a new start replaces the previous choice. Answers are matched to
 * the open picker by the address of their request, and others are ignored.
 */
#include "orvanta/pages/newMail/NewMailManager.h"

#include "base/Constants.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "orvanta/TellFailure.h"
#include "service/webService/webCallers/ChoiceRequests.h"

namespace orvanta {

namespace {

/// One header field's list, and how a choice from it is written.
class Picker {
public:
    Picker(QString hintKey, bool searchField, bool backButton)
        : hintKey(std::move(hintKey)), searchField(searchField), backButton(backButton)
    {
    }
    virtual ~Picker() = default;

    /// The request of the moment; the signature picker's is made anew at every start.
    virtual WebServiceCaller& request() = 0;
    virtual void load(const QString& searchText) = 0;
    virtual PopEntries entries() const = 0;
    /// False when the list holds no record of that id.
    virtual bool write(LetterModel& header, const Value& id) const = 0;

    // Kept as a key and translated whenever the list is offered, so the title follows the language
    // of that moment.
    const QString hintKey;
    // When true, the list offers a search whose text goes back through startList.
    const bool searchField;
    const bool backButton;
};

/// Only people have pictures; an entry without one is a plain row.
PopButtonData entry(const OptionalText& title, Value id, const OptionalText& picture = {})
{
    return {.title = title.value_or(QString()),
            .buttonFrame = PopLook::pictureEntry,
            .id = std::move(id),
            .buttonImage = picture};
}

/// A picker whose entries are the records of a list that a text narrows down.
template <class Request>
class ListPicker : public Picker {
public:
    using Record = typename decltype(Request::data)::value_type::element_type;

    // What a list needs to know about its record type. The id given by entry and the one given by
    // id must be equal for the same record, since write finds the chosen record by comparing them.
    struct Fields {
        std::function<PopButtonData(const Record&)> entry;
        std::function<Value(const Record&)> id;
        std::function<void(LetterModel&, const Record&)> write;
    };

    // Takes the request slot by reference, not the request in it. Pickers are built while the
    // slots may still be null, and the signature slot gets a new request at each start; through
    // the reference they see the current one.
    ListPicker(std::shared_ptr<Request>& request, QString hintKey, bool searchField, bool backButton, Fields fields)
        : Picker(std::move(hintKey), searchField, backButton), request_(request), fields_(std::move(fields))
    {
    }

    WebServiceCaller& request() override { return *request_; }
    void load(const QString& searchText) override { request_->load(searchText); }
    PopEntries entries() const override
    {
        PopEntries entries;
        for (const auto& record : request_->data)
            entries.emplace_back(fields_.entry(*record));
        return entries;
    }
    // Searches the list as it stands now, not as it was when offered. If the choice with id 12 is
    // no longer in it, the header stays untouched and false keeps the callback from running.
    bool write(LetterModel& header, const Value& id) const override
    {
        const auto& list = request_->data;
        const auto found = std::ranges::find_if(list, [&](const auto& record) { return fields_.id(*record) == id; });
        if (found == list.end())
            return false;
        fields_.write(header, **found);
        return true;
    }

private:
    std::shared_ptr<Request>& request_;
    Fields fields_;
};

/// Offers the two levels that the client knows, and writes the server's name of the one chosen.
class ConfidentialityPicker : public Picker {
public:
    explicit ConfidentialityPicker(std::shared_ptr<GetConfidentialTypeListReq>& request)
        : Picker("select_confidential", false, true), request_(request)
    {
    }

    WebServiceCaller& request() override { return *request_; }
    // The search text is ignored, as this picker has no search field.
    void load(const QString&) override { request_->load(); }
    PopEntries entries() const override
    {
        // The two entries are fixed, so this list is never empty. The server's list is still
        // needed, because write takes the name from it and returns false if it lacks the chosen
        // id.
        return {entry(Constants::confidential_no, Constants::confidential_no_id),
                entry(Constants::confidential_yes, Constants::confidential_yes_id)};
    }
    bool write(LetterModel& header, const Value& id) const override
    {
        const auto& list = request_->data;
        const auto found =
            std::ranges::find_if(list, [&](const auto& type) { return Value(type->ConfidentialTypeId) == id; });
        if (found == list.end())
            return false;
        header.ConfidentialTypeId = (*found)->ConfidentialTypeId;
        header.ConfidentialTypeName = (*found)->Name;
        return true;
    }

private:
    std::shared_ptr<GetConfidentialTypeListReq>& request_;
};

// The slots shared by the pickers. They stay null until makeRequests fills them, which has to
// happen before a picker's request is used.
struct Requests {
    std::shared_ptr<GetEmployeePositionSignatureReq> signatures;
    std::shared_ptr<GetConfidentialTypeListReq> confidentialTypes;
    std::shared_ptr<GetLetterTemplateReq> templates;
    std::shared_ptr<GetAllSecretariatToSecretariatFormatReq> formats;
    std::shared_ptr<GetLetterFolderReq> folders;
    std::shared_ptr<GetLetterSenderContactReq> senders;
};

Requests requests;

struct Pickers {
    ListPicker<GetEmployeePositionSignatureReq> signature{
        requests.signatures,
        "search_or_select_emza",
        false,
        true,
        {[](const auto& s) { return entry(s.EmployeePositionIdOwnerName, s.EmployeePositionSignatureId); },
         [](const auto& s) { return Value(s.EmployeePositionSignatureId); },
         [](LetterModel& header, const auto& s) {
             header.EmployeePositionSignatureId = s.EmployeePositionSignatureId;
             header.EmployeePositionSignerName = s.EmployeePositionIdOwnerName;
         }}};
    ConfidentialityPicker confidentiality{requests.confidentialTypes};
    ListPicker<GetLetterTemplateReq> letterTemplate{
        requests.templates,
        "select_letter_themp",
        true,
        false,
        {[](const auto& t) { return entry(t.Name, t.LetterTemplateId); },
         [](const auto& t) { return Value(t.LetterTemplateId); },
         [](LetterModel& header, const auto& t) { header.LetterTemplateId = t.LetterTemplateId; }}};
    ListPicker<GetAllSecretariatToSecretariatFormatReq> secretariatFormat{
        requests.formats,
        "select_dabirkhane",
        false,
        true,
        {[](const auto& f) { return entry(f.Name, f.SecretariatToSecretariatFormatId); },
         [](const auto& f) { return Value(f.SecretariatToSecretariatFormatId); },
         [](LetterModel& header, const auto& f) {
             // The header's field is unsigned, so a negative id is raised to 0 first: -1 becomes 0
             // and not 4294967295. The entry and the lookup keep the signed id.
             header.SecretariatToSecretariatFormatId = quint32(std::max(0, f.SecretariatToSecretariatFormatId));
             header.SecretariatToSecretariatFormatName = f.Name;
         }}};
    ListPicker<GetLetterFolderReq> folder{requests.folders,
                                          "select_parvande",
                                          true,
                                          true,
                                          {[](const auto& f) { return entry(f.Name, f.LetterFolderId); },
                                           [](const auto& f) { return Value(f.LetterFolderId); },
                                           [](LetterModel& header, const auto& f) {
                                               header.LetterFolderId = f.LetterFolderId;
                                               header.LetterFolderName = f.Name;
                                           }}};
    ListPicker<GetLetterSenderContactReq> sender{
        requests.senders,
        "select_sender",
        false,
        true,
        {[](const auto& c) { return entry(c.ContactName, c.Code, c.getSenderImage().value_or("")); },
         [](const auto& c) { return Value(c.Code); },
         [](LetterModel& header, const auto& c) {
             header.LetterSenderCode = c.Code;
             header.ContactNameSender = c.ContactName;
         }}};
};

/// The picker that is open, with its letter and its caller.
struct Open {
    // Null until the first start. It stays set after a choice, so the letter is kept alive until
    // another picker opens.
    Picker* picker = nullptr;
    NewMailManager::Letter letter;
    Callback<> onDone;
} open;

// Built at the first call and kept from then on, so the addresses stored in open.picker stay
// valid.
Pickers& pickers()
{
    static Pickers all;
    return all;
}

// Declared ahead because the functions form a ring: the requests report to listArrived, whose
// search leads back to startList and so to makeRequests.
void listArrived(const WebServiceCaller& from);
void listFailed(const WebServiceCaller& from, const WebEvent& failure);

template <class Request>
void makeRequest(std::shared_ptr<Request>& request)
{
    request = make<Request>();
    // The handlers capture a plain pointer; capturing the shared one would make the request own
    // itself through its own handlers. The pointer also serves as the mark by which an answer is
    // recognised.
    const WebServiceCaller* made = request.get();
    request->on(Event::COMPLETE, wholeRun(), [made] { listArrived(*made); });
    request->on(WebEvent::FAILED, wholeRun(), [made](const WebEvent& failure) { listFailed(*made, failure); });
}

void makeRequests()
{
    // One slot answers for five, because these requests are made together and then reused by later
    // pickers.
    if (!requests.confidentialTypes) {
        makeRequest(requests.confidentialTypes);
        makeRequest(requests.templates);
        makeRequest(requests.formats);
        makeRequest(requests.folders);
        makeRequest(requests.senders);
    }
    // The signature request is replaced on each pass, even when another picker is open. The old
    // one is cancelled before its slot is overwritten.
    if (requests.signatures)
        requests.signatures->cansel();
    makeRequest(requests.signatures);
}

void cancelList()
{
    if (open.picker)
        open.picker->request().cansel();
}

void startList(const QString& searchText)
{
    // Comes first, since on the first start the picker's slot is still null and, for signatures,
    // the slot is about to change.
    makeRequests();
    // Shown before loading, because a stored list may arrive before load returns; the wait notice
    // would then cover the list already offered.
    Hints::pleaseWait(&cancelList);
    WebServiceCaller& request = open.picker->request();
    // A reused request may still be busy with an earlier search, which has to end before the next
    // load.
    request.cansel();
    // The requests outlive many pickers; a stored list serves while it is recent, not for the rest of the run.
    if (request.justLoadOffline())
        request.changeOfflineDate(Clock::now().addSecs(-60 * choiceFreshMinutes));
    open.picker->load(searchText);
}

void chosen(const PopMenuEvent& choice)
{
    // The letter may have been opened without a header, in which case nothing is written and
    // nobody is called.
    if (!open.picker || !open.letter || !open.letter->Letter)
        return;
    if (open.picker->write(*open.letter->Letter, choice.buttonID))
        open.onDone();
}

void listArrived(const WebServiceCaller& from)
{
    // Drops the answer of a picker that has since been replaced, so its list does not open over
    // the current one.
    if (!open.picker || &open.picker->request() != &from)
        return;
    const PopEntries entries = open.picker->entries();
    const QString hint = Lang::t(open.picker->hintKey);
    // An empty list is still offered, with the notice above the usual hint, so that a searchable
    // picker can be given another text.
    const QString title = entries.empty() ? Lang::t("no_matches_found") + '\n' + hint : hint;
    Callback<void(const QString&)> onSearch;
    // A search starts the list again for the picker already in open, so the letter and the
    // callback carry over.
    if (open.picker->searchField)
        onSearch = &startList;
    Hints::selector(title, {}, entries, &chosen, onSearch, open.picker->backButton);
}

void listFailed(const WebServiceCaller& from, const WebEvent& failure)
{
    // Only the open picker's failure is told. The callback is not run, so the caller's display
    // stays as it was.
    if (open.picker && &open.picker->request() == &from)
        tellFailure(failure);
}

void start(Picker& picker, const NewMailManager::Letter& letter, const Callback<>& onDone)
{
    // Must come before open is overwritten, as it reaches the previous request through the
    // previous picker.
    cancelList();
    open = {&picker, letter, onDone};
    startList({});
}

} // namespace

void NewMailManager::selectEmza(const Letter& letter, const Callback<>& onDone)
{
    start(pickers().signature, letter, onDone);
}

void NewMailManager::selectMahramanegi(const Letter& letter, const Callback<>& onDone)
{
    start(pickers().confidentiality, letter, onDone);
}

void NewMailManager::selectDoodleThemplete(const Letter& letter, const Callback<>& onDone)
{
    start(pickers().letterTemplate, letter, onDone);
}

void NewMailManager::selectDabirkhane(const Letter& letter, const Callback<>& onDone)
{
    start(pickers().secretariatFormat, letter, onDone);
}

void NewMailManager::selectParvande(const Letter& letter, const Callback<>& onDone)
{
    start(pickers().folder, letter, onDone);
}

void NewMailManager::selectSender(const Letter& letter, const Callback<>& onDone)
{
    start(pickers().sender, letter, onDone);
}

} // namespace orvanta
