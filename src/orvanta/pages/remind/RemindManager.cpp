#include "orvanta/pages/remind/RemindManager.h"

#include "content/Contents.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/remind/RemindGenerator.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/webCallers/ReminderRequests.h"
#include "service/webServiceManager/WebManager.h"
#include "text/StringFunctions.h"

namespace orvanta {

namespace {

constexpr qsizetype titleLength = 50;

enum class Change { status, delay, removal };

/// A change that the server has not yet confirmed.
struct Pending {
    qint32 notifyId;
    Change change;
    std::shared_ptr<WebServiceCaller> request;
    /// What the reminder shows once the change has taken effect: its done flag, or a fire date other than this one.
    bool isFinal = false;
    std::optional<QDateTime> fireDateBefore = {};
    /// Its answer was lost, and the reminders are read to find out whether it took effect.
    bool inDoubt = false;
};

std::vector<Pending> pending;

Callback<> onDone;
Weak<RemindGenerator> form;
std::shared_ptr<AddReminder> creator;

/// A reminder that went out and whose answer was lost. It may have been made, so it is looked for among the open
/// reminders before it is sent again.
struct Doubt {
    RemindObject record;
    /// How many open reminders like it there were before it went out.
    qsizetype before = 0;
};

std::optional<Doubt> doubt;
std::shared_ptr<GetEmployeePositionReminder> doubtCheck;

/// The open and the done reminders, read to find out what became of the changes in doubt.
struct Check {
    std::shared_ptr<GetEmployeePositionReminder> open;
    std::shared_ptr<GetEmployeePositionReminder> done;
    int awaited = 0;
};

Check check;
constexpr qint32 checkedPageSize = 100;

void forget(const Event& event)
{
    std::erase_if(pending, [&](const Pending& change) { return change.request.get() == event.target(); });
}

void confirmed(const Event& event)
{
    forget(event);
    WebManager::updateReminderNotification();
}

std::optional<QDateTime> knownFireDate(qint32 notifyId)
{
    for (const auto* list : {&WebManager::service_getRemindsNotDone->data, &RemindManager::notifies}) {
        const auto found = std::ranges::find(*list, notifyId, &NotifyModel::NotifyId);
        if (found != list->end())
            return (*found)->FireDate;
    }
    return std::nullopt;
}

enum class Outcome { tookEffect, didNot, cannotTell };

SharedNotify findIn(const GetEmployeePositionReminder& list, qint32 notifyId)
{
    const auto found = std::ranges::find(list.data, notifyId, &NotifyModel::NotifyId);
    return found == list.data.end() ? nullptr : *found;
}

Outcome outcomeOf(const Pending& change)
{
    const SharedNotify open = findIn(*check.open, change.notifyId);
    const SharedNotify done = findIn(*check.done, change.notifyId);
    switch (change.change) {
    case Change::status:
        if (change.isFinal ? done : open)
            return Outcome::tookEffect;
        return (change.isFinal ? open : done) ? Outcome::didNot : Outcome::cannotTell;
    case Change::delay:
        if (!open || !change.fireDateBefore)
            return Outcome::cannotTell;
        return open->FireDate == change.fireDateBefore ? Outcome::didNot : Outcome::tookEffect;
    case Change::removal:
        if (open || done)
            return Outcome::didNot;
        return check.open->itemCount <= check.open->data.size() && check.done->itemCount <= check.done->data.size()
                   ? Outcome::tookEffect
                   : Outcome::cannotTell;
    }
    return Outcome::cannotTell;
}

/// The user is told, once, of the changes whose fate the lists do not show, and of all when the lists cannot be read.
void giveUpChecking()
{
    const auto doubtful = std::ranges::count_if(pending, &Pending::inDoubt);
    std::erase_if(pending, [](const Pending& change) { return change.inDoubt; });
    if (doubtful > 0)
        Hints::show(Lang::t("change_outcome_unknown"));
}

void takeCheck()
{
    if (--check.awaited > 0)
        return;
    bool tookEffect = false;
    for (Pending& change : pending) {
        if (!change.inDoubt)
            continue;
        switch (outcomeOf(change)) {
        case Outcome::tookEffect:
            tookEffect = true;
            change.request.reset();
            break;
        case Outcome::didNot:
            change.inDoubt = false;
            change.request->sendAgainChecked();
            break;
        case Outcome::cannotTell:
            continue;
        }
    }
    std::erase_if(pending, [](const Pending& change) { return !change.request; });
    giveUpChecking();
    if (tookEffect)
        WebManager::updateReminderNotification();
}

void checkFailed(const WebEvent& failure)
{
    if (failure.failure != Failure::connection || !failure.targetAs<WebServiceCaller>()->reLoad())
        giveUpChecking();
}

/// Reads both lists, unless that is under way.
void findOut()
{
    if (check.awaited > 0)
        return;
    check.awaited = 2;
    for (auto* list : {&check.open, &check.done}) {
        if (*list)
            (*list)->cansel();
        *list = make<GetEmployeePositionReminder>(Policy::Live);
        (*list)->on(Event::COMPLETE, &takeCheck);
        (*list)->on(WebEvent::FAILED, &checkFailed);
    }
    check.open->load(0, checkedPageSize, false);
    check.done->load(0, checkedPageSize, true);
}

/// Only a change that did not go out is sent again as it is. One that went out unanswered may have taken effect, and
/// is sent again only once the reminders show that it did not; a refusal is the session's to show.
void failed(WebEvent& failure)
{
    const auto change = std::ranges::find_if(
        pending, [&](const Pending& waiting) { return waiting.request.get() == failure.target(); });
    if (change == pending.end())
        return;
    if (failure.failure == Failure::connection && change->request->reLoad())
        return;
    if (failure.failure == Failure::unknownOutcome) {
        failure.preventDefault();
        change->inDoubt = true;
        findOut();
        return;
    }
    pending.erase(change);
}

/// Whether a change still waiting gives way to this one: any, to a removal; an older status, to a newer one.
bool givesWay(const Pending& waiting, qint32 notifyId, Change change)
{
    return waiting.notifyId == notifyId &&
           (change == Change::removal || (change == Change::status && waiting.change == Change::status));
}

void endSession();

void followSession()
{
    // Listening twice has no further effect.
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_OUT, &endSession);
}

template <class Request, class... Arguments>
void send(Pending change, const Arguments&... arguments)
{
    followSession();
    std::erase_if(pending, [&](const Pending& waiting) {
        const bool replaced = givesWay(waiting, change.notifyId, change.change);
        if (replaced)
            waiting.request->cansel();
        return replaced;
    });
    const auto request = make<Request>();
    request->on(Event::COMPLETE, &confirmed);
    request->on(WebEvent::FAILED, &failed);
    change.request = request;
    pending.push_back(std::move(change));
    request->load(pending.back().notifyId, arguments...);
}

void endSession()
{
    for (const Pending& waiting : std::exchange(pending, {}))
        waiting.request->cansel();
    for (const auto& list : {check.open, check.done}) {
        if (list)
            list->cansel();
    }
    check.awaited = 0;
    doubt.reset();
    if (doubtCheck)
        doubtCheck->cansel();
}

// Creating

qsizetype likeIt(const Models<NotifyModel>& reminders, const RemindObject& record)
{
    return std::ranges::count_if(reminders, [&](const SharedNotify& reminder) {
        return reminder->NotifyText.value_or("") == record.text &&
               reminder->LetterCode.value_or("") == record.letterCode.value_or("");
    });
}

void created()
{
    doubt.reset();
    WebManager::updateReminderNotification();
    Hints::show(Lang::t("remind_sent"));
    if (form && form->stage())
        PopMenu1::close();
    onDone();
}

void findOutAboutCreated(bool pressedAgain);

void sendCreation(const RemindObject& record)
{
    followSession();
    doubt.reset();
    Hints::pleaseWait();
    creator = make<AddReminder>();
    creator->on(Event::COMPLETE, &created);
    const Doubt sent{record, likeIt(WebManager::service_getRemindsNotDone->data, record)};
    creator->on(WebEvent::FAILED, wholeRun(), [sent](WebEvent& failure) {
        if (failure.failure != Failure::unknownOutcome) {
            tellFailure(failure);
            return;
        }
        failure.preventDefault();
        doubt = sent;
        findOutAboutCreated(false);
    });
    creator->load(record.reciversIds, record.letterCode, record.text, record.date);
}

/// Looks for the reminder in doubt among the open reminders. One that is not there may still have been made for others
/// alone, so a press that would send it again first asks the user.
void findOutAboutCreated(bool pressedAgain)
{
    Hints::pleaseWait();
    if (doubtCheck)
        doubtCheck->cansel();
    doubtCheck = make<GetEmployeePositionReminder>(Policy::Live);
    doubtCheck->on(Event::COMPLETE, wholeRun(), [pressedAgain] {
        if (!doubt)
            return;
        if (likeIt(doubtCheck->data, doubt->record) > doubt->before)
            created();
        else if (!pressedAgain)
            Hints::show(Lang::t("change_outcome_unknown"));
        else
            Hints::ask({}, Lang::t("remind_may_exist"),
                       {wholeRun(), [record = doubt->record] { sendCreation(record); }});
    });
    doubtCheck->on(WebEvent::FAILED, wholeRun(), [](WebEvent& failure) {
        if (failure.failure == Failure::login)
            return;
        failure.preventDefault();
        Hints::show(Lang::t("change_outcome_unknown"));
    });
    doubtCheck->load(0, checkedPageSize, false);
}

void create()
{
    if (!form)
        return;
    // A reminder still on its way is waited for again rather than sent twice.
    if (creator && !creator->stopUnlessSent()) {
        Hints::pleaseWait();
        return;
    }
    const RemindObject record = form->exportRecord();
    if (doubt && doubt->record == record)
        findOutAboutCreated(true);
    else
        sendCreation(record);
}

} // namespace

void RemindManager::remindEmail(const SharedMail& mailItem, const Callback<>& OnDone)
{
    onDone = OnDone ? OnDone : Callback<>([] {});
    SharedMail mail = mailItem;
    QString defaultText;
    if (mail) {
        defaultText = Lang::t("remind_about") + " «" + mail->Subject.value_or("") + "»";
    } else {
        mail = std::make_shared<InboxModel>();
        mail->LetterCode.reset();
    }
    const auto generator = make<RemindGenerator>(mail, &PopMenu1::close, &create, defaultText);
    form = generator;
    PopMenu1::popUp(Lang::t("remind"), {}, {.displayObject = generator});
}

void RemindManager::NotifyDelay(qint32 NotifyId, quint32 DelayInHoures)
{
    send<ChangeReminderFireDateTime>(
        {.notifyId = NotifyId, .change = Change::delay, .fireDateBefore = knownFireDate(NotifyId)},
        double(DelayInHoures));
}

void RemindManager::NotifyDone(qint32 NotifyId)
{
    send<ChangeReminderStatus>({.notifyId = NotifyId, .change = Change::status, .isFinal = true}, true);
}

void RemindManager::setUp()
{
    notifies.clear();
    deleted_.clear();
}

Links RemindManager::addMore(const Models<NotifyModel>& values)
{
    Links links;
    for (const SharedNotify& value : values) {
        notifies.push_back(value);
        auto link = std::make_shared<LinkData>(QString::number(value->NotifyId));
        const QString text = value->NotifyText.value_or("");
        const bool aboutALetter = value->LetterCode && !value->LetterCode->isEmpty();
        link->name = aboutALetter ? *value->LetterCode + " : " + text : text;
        links.push_back(std::move(link));
    }
    return links;
}

SharedNotify RemindManager::getNotify(const SharedLink& link)
{
    bool isNumber = false;
    const qint32 id = link ? link->id.toInt(&isNumber) : 0;
    if (isNumber) {
        const auto found = std::ranges::find(notifies.rbegin(), notifies.rend(), id, &NotifyModel::NotifyId);
        if (found != notifies.rend())
            return *found;
    }
    return std::make_shared<NotifyModel>();
}

void RemindManager::updateNotify(const SharedNotify& model)
{
    send<ChangeReminderStatus>({.notifyId = model->NotifyId, .change = Change::status, .isFinal = model->IsFinal},
                               model->IsFinal);
}

void RemindManager::deleteNotify(const SharedNotify& model)
{
    deleted_.push_back(model);
    send<DeleteReminder>({.notifyId = model->NotifyId, .change = Change::removal});
}

bool RemindManager::isDeleted(const SharedNotify& model)
{
    return std::ranges::count(deleted_, model) > 0;
}

SharedLink RemindManager::remindMailLink(const SharedNotify& model, const SharedLink& defaultLink)
{
    if (!model->LetterCode || model->LetterCode->isEmpty() || !defaultLink)
        return nullptr;
    const SharedPage page = Contents::getPage(defaultLink->id);
    if (!page)
        return nullptr;
    page->content = *model->LetterCode;
    page->title = StringFunctions::shorten(model->NotifyText, titleLength);
    Contents::addSinglePageData(page);
    return defaultLink;
}

} // namespace orvanta
