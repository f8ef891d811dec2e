#include "orvanta/pages/remind/RemindManager.h"

#include "content/Contents.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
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
};

std::vector<Pending> pending;

Callback<> onDone;
Weak<RemindGenerator> form;
std::shared_ptr<AddReminder> creator;

void forget(const Event& event)
{
    std::erase_if(pending, [&](const Pending& change) { return change.request.get() == event.target(); });
}

void confirmed(const Event& event)
{
    forget(event);
    WebManager::updateReminderNotification();
}

/// A refusal would only come again, and the session has shown it.
void failed(const WebEvent& failure)
{
    if (failure.connectionProblemCode == WebEvent::error_connection_problem && failure.problemHint.isEmpty())
        failure.targetAs<WebServiceCaller>()->reLoad();
    else
        forget(failure);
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
void send(qint32 notifyId, Change change, const Arguments&... arguments)
{
    followSession();
    std::erase_if(pending, [&](const Pending& waiting) {
        const bool replaced = givesWay(waiting, notifyId, change);
        if (replaced)
            waiting.request->cansel();
        return replaced;
    });
    const auto request = make<Request>();
    request->on(Event::COMPLETE, &confirmed);
    request->on(WebEvent::NO_CONNECTTION, &failed);
    pending.push_back({notifyId, change, request});
    request->load(notifyId, arguments...);
}

void endSession()
{
    for (const Pending& waiting : std::exchange(pending, {}))
        waiting.request->cansel();
}

// Creating

void created()
{
    WebManager::updateReminderNotification();
    Hints::show(Lang::t("remind_sent"));
    PopMenu1::close();
    onDone();
}

void notCreated(const WebEvent& failure)
{
    // The session words a refusal itself, once the please-wait has gone.
    if (failure.connectionProblemCode == WebEvent::error_connection_problem && failure.problemHint.isEmpty())
        Hints::noInternet();
    else
        Hints::hide();
}

void create()
{
    if (!form)
        return;
    Hints::pleaseWait();
    if (creator)
        creator->cansel();
    creator = make<AddReminder>();
    creator->on(Event::COMPLETE, &created);
    creator->on(WebEvent::NO_CONNECTTION, &notCreated);
    const RemindObject record = form->exportRecord();
    creator->load(record.reciversIds, record.letterCode, record.text, record.date);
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
    send<ChangeReminderFireDateTime>(NotifyId, Change::delay, double(DelayInHoures));
}

void RemindManager::NotifyDone(qint32 NotifyId)
{
    send<ChangeReminderStatus>(NotifyId, Change::status, true);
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
    send<ChangeReminderStatus>(model->NotifyId, Change::status, model->IsFinal);
}

void RemindManager::deleteNotify(const SharedNotify& model)
{
    deleted_.push_back(model);
    send<DeleteReminder>(model->NotifyId, Change::removal);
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
