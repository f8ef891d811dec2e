/*
 * Takes a referral from the choice of a letter to its sending, with the state in variables of this
 * file, so that one referral is under way at a time. erja() stores the letter, the callback and
 * the receivers, then opens the registered page or the pop-up forms; sendRefer() gives the members
 * their group's settings and sends, and finishReferral() ends it. Fast refers keep a letter and
 * requests of their own. For the new-letter page, hidden forms run the choosers, and stored
 * callbacks, replaced by each new call, take the result.
 */
#include "orvanta/pages/erja/ErjaManager.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/AddErjaPage.h"
#include "orvanta/pages/erja/ErjaPage.h"
#include "platform/device/Application.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/webCallers/ActionRequests.h"
#include "service/webService/webCallers/FastCommandRequests.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

constexpr quint32 fastReferRepeatMs = 4'000;

SharedMail currentMail;
Callback<> onDone;
Callback<> erjaPageLoaderFunction;
std::shared_ptr<SendLetterReferReq> sendLetter;
std::shared_ptr<GeLetterReferReplyReceiver> replierLoader;

// Kept apart from currentMail, so that a fast refer does not change the letter of a referral being
// edited.
SharedMail currentErjaForFastActions;
std::shared_ptr<GetEmployeePositionFastRefers> service_GetEmployeePositionFastRefers;
std::shared_ptr<SendEmployeePositionFastRefers> service_SendEmployeePositionFastRefers;
/// The fast refer and the letter that it was sent for last.
std::pair<qint32, QString> fastReferSentFor;

Callback<void(const Receivers&)> getOneRecever;
Callback<void(const Receivers&)> changeAllReceviersWithoutinterface;
/// During a removal: the receivers of the other copy types, and those that are offered.
Receivers cashedReceivers;
// Must outlast removeSomeErja(), because it is read again when the user has made the choice.
Receivers removableReceivers;

/// The picker of the pop-up flow, which its pop-up keeps.
Weak<AddErjaPage> shownPicker;
/// A form that serves the new-letter page through its choosers alone, so that no parent keeps it.
std::shared_ptr<Clip> hiddenForm;

// One form is held at a time; a new one takes the place of the last. It is let go on EXITING
// instead of at the destruction of statics, when what it uses may be gone already. The handler
// captures nothing and so does not hold the form itself.
template <class Form>
Form& keepHidden(const std::shared_ptr<Form>& form)
{
    hiddenForm = form;
    Application::events().on(
        Application::EXITING, +[] { hiddenForm.reset(); });
    return *form;
}

// Copies the settings alone and leaves alone who the receiver is. A new setting that counts for a
// whole group has to be added here, or the members are sent without it.
void copySettings(const LetterReceiverModel& leader, LetterReceiverModel& receiver)
{
    receiver.CopyTypeKind = leader.CopyTypeKind;
    receiver.IsConfidential = leader.IsConfidential;
    receiver.LetterReferSendTypeId = leader.LetterReferSendTypeId;
    receiver.LetterReferSendTypeName = leader.LetterReferSendTypeName;
    receiver.LetterReferTypeId = leader.LetterReferTypeId;
    receiver.LetterReferTypeName = leader.LetterReferTypeName;
    receiver.AnswerDate = leader.AnswerDate;
    receiver.PenTypeKind = leader.PenTypeKind;
    receiver.PenReferContent = leader.PenReferContent;
    receiver.ReferText = leader.ReferText;
}

// Leaders are the fake records, and a member belongs to the leader with the same content id,
// wherever either stands in the list. With leaders 0 and 1, a member with id 1 takes its settings
// from leader 1 and none from leader 0. The leaders themselves stay in the list.
void spreadGroupSettings(const Receivers& records)
{
    for (const SharedReceiver& leader : records) {
        if (!leader->isFake())
            continue;
        for (const SharedReceiver& member : records) {
            if (!member->isFake() && member->getContentId() == leader->getContentId())
                copySettings(*leader, *member);
        }
    }
}

void announceReferral()
{
    Hints::show(Lang::t("refer_success"));
}

/// The referral on the page that was left unsent: of which letter, and of which user on which server.
struct LeftUnsent {
    OptionalText letterCode;
    QString account;
};
std::optional<LeftUnsent> leftUnsent;

// User and server together, since the same user name on two servers means two accounts.
QString account()
{
    return WebManager::user() + u'@' + WebManager::ip();
}

void finishReferral()
{
    // Forgotten before onDone() runs, so that a referral of the same letter started from there
    // does not take up the receivers just sent.
    leftUnsent.reset();
    announceReferral();
    PopMenu1::close();
    onDone();
}

void startReply()
{
    Hints::hide();
    // Passes no callback, so the one of an earlier referral is dropped and a reply ends without
    // any, unless sendRefer() is given one.
    ErjaManager::erja(currentMail, replierLoader->data, true);
}

// The pop-up flow

void showSummary();

void showForm(const std::shared_ptr<Clip>& form)
{
    PopMenu1::popUp(Lang::t("refer"), {}, {.displayObject = form});
}

void takePickedReceivers()
{
    // Appending serves both uses of the picker: the first choice, for which erja() has emptied the
    // list, and later additions from the summary. It has to come before showSummary(), which puts
    // another form in the pop-up that keeps the picker.
    std::ranges::copy(shownPicker->receivers, std::back_inserter(ErjaManager::refers));
    showSummary();
}

void showPicker(const Receivers& prepared, const QString& okTitle)
{
    const auto picker =
        make<AddErjaPage>(currentMail, takePickedReceivers, PickerOptions{.receivers = prepared, .okTitle = okTitle});
    shownPicker = picker;
    showForm(picker);
}

void showSummary()
{
    const SummaryActions actions{.send = [] { ErjaManager::sendRefer(false); },
                                 .moveAndSend = [] { ErjaManager::sendRefer(true); },
                                 .back = &PopMenu1::close,
                                 .add = [] { showPicker({}, Lang::t("refer_add")); }};
    showForm(make<ErjaPage>(currentMail, actions, ErjaManager::refers));
}

// Fast refer

void sendFastRefer(const PopMenuEvent& choice)
{
    const qint32 id = toInt32(choice.buttonID.toNumber());
    const QString letterCode = currentErjaForFastActions->LetterCode.value_or("");
    // An earlier referral that has gone out is still heard of; it is no longer the one that is repeated.
    if (waitAgainIfOnItsWay(service_SendEmployeePositionFastRefers.get(), fastReferSentFor, std::pair(id, letterCode)))
        return;
    // A new request for each sending, with its own handlers, so that an earlier one still under
    // way can report its own end.
    const auto request = make<SendEmployeePositionFastRefers>();
    service_SendEmployeePositionFastRefers = request;
    const Hints::DialogId wait = waitForChange(*request);
    request->on(Event::COMPLETE, announceReferral);
    // Sent again only when it did not go out, while the user waits for it.
    request->on(WebEvent::FAILED, wholeRun(), [wait](const WebEvent& failure) {
        // The conditions are tried from left to right, so reLoad() is reached just for a
        // connection failure while the wait is still shown. If it answers false, the failure is
        // told instead of being lost.
        if (failure.failure != Failure::connection || !Hints::isShown(wait) ||
            !failure.targetAs<WebServiceCaller>()->reLoad(fastReferRepeatMs))
            tellFailure(failure);
    });
    request->load(id, {letterCode});
}

void offerFastRefers()
{
    PopEntries entries;
    for (const auto& command : service_GetEmployeePositionFastRefers->data) {
        // The id comes back as the answer's buttonID, from which sendFastRefer() reads which
        // command to apply.
        entries.emplace_back(PopButtonData{
            .title = command->Title.value_or(""), .buttonFrame = PopLook::fastCommand, .id = command->Id});
    }
    if (entries.empty())
        Hints::show(Lang::t("no_fast_refer"));
    else
        Hints::selector(Lang::t("fast_refer"), {}, entries, sendFastRefer);
}

// For the new-letter page

void handOverPickedReceiver(Event& event)
{
    // Takes a share in the picker before hiddenForm lets go of it; otherwise the picker could be
    // destroyed in the middle of its own event, before its receivers are read.
    const auto picker = share(event.targetAs<AddErjaPage>());
    hiddenForm.reset();
    picker->saveAndClose();
    getOneRecever(picker->receivers);
}

void handOverRemainingReceivers()
{
    // Works on a copy, so that cashedReceivers does not grow if this runs again.
    Receivers remaining = cashedReceivers;
    std::ranges::copy(removableReceivers, std::back_inserter(remaining));
    changeAllReceviersWithoutinterface(remaining);
}

} // namespace

void ErjaManager::changeErjaPage(const Callback<>& erjaLoader)
{
    // An empty callback brings the pop-up forms back.
    erjaPageLoaderFunction = erjaLoader;
}

void ErjaManager::erja(const SharedMail& mail, const Receivers& cashedRefers, bool instantsEdit,
                       const Callback<>& OnDone)
{
    // Loads the send types ahead of time for the lists that offer them, unless some are there
    // already.
    if (WebManager::data_foriatCatcher->data.empty())
        WebManager::data_foriatCatcher->load();
    onDone = OnDone;
    currentMail = mail;

    if (erjaPageLoaderFunction) {
        // The referral of this letter that was left unsent, its notes among it, is taken up where it was left, as
        // after a sign-out for an expired ticket; a reply brings its own receivers.
        const LeftUnsent now{mail ? mail->letterGlobalCode() : std::nullopt, account()};
        const bool takenUp = cashedRefers.empty() && leftUnsent && leftUnsent->letterCode == now.letterCode &&
                             leftUnsent->account == now.account;
        // If letter A was left unsent, opening A again without receivers keeps the list. Opening
        // letter B, or A with the receivers of a reply, replaces it.
        if (!takenUp)
            refers = cashedRefers;
        // Noted before the page opens and kept until finishReferral(), so leaving the page at any
        // point before that counts as unsent.
        leftUnsent = now;
        erjaPageLoaderFunction();
    } else if (instantsEdit) {
        showPicker(cashedRefers, Lang::t("refer_send"));
        // The prepared receivers return through takePickedReceivers(), which appends; receivers
        // left from an earlier referral would otherwise be sent along.
        refers.clear();
    } else {
        refers = cashedRefers;
        showSummary();
    }
}

void ErjaManager::sendRefer(bool andMoveIt, const Callback<>& updateOnDone)
{
    // An empty callback leaves the one from erja() in force.
    if (updateOnDone)
        onDone = updateOnDone;
    if (refers.empty() || !currentMail) {
        Hints::show(Lang::t("no_receiver_added"));
        return;
    }
    // Made once and used again, so that the handlers are attached a single time and one success is
    // not announced twice.
    if (!sendLetter) {
        sendLetter = make<SendLetterReferReq>();
        sendLetter->on(Event::COMPLETE, finishReferral);
        sendLetter->on(WebEvent::FAILED, &tellFailure);
    }
    // Must come before load(), since the settings made on the page or form are held by the leaders
    // until now.
    spreadGroupSettings(refers);
    Hints::pleaseWait();
    // The request takes the opposite of andMoveIt: false when the letter is to leave the in-tray.
    sendLetter->load({currentMail->letterGlobalCode().value_or("")}, refers, !andMoveIt);
}

void ErjaManager::reply(const SharedMail& mail, bool toAll)
{
    if (!replierLoader) {
        replierLoader = make<GeLetterReferReplyReceiver>();
        replierLoader->on(Event::COMPLETE, startReply);
        replierLoader->on(WebEvent::FAILED, &tellFailure);
    }
    Hints::pleaseWait();
    // Stored now because startReply() reads it when the answer arrives. Unlike erja(), this method
    // needs a letter that is not null.
    currentMail = mail;
    replierLoader->load(mail->letterGlobalCode(), toAll);
}

void ErjaManager::fastErja(const SharedMail& currentEmail)
{
    currentErjaForFastActions = currentEmail;
    // An earlier request for the list is given up first, so that two answers do not compete to
    // open the selector.
    if (service_GetEmployeePositionFastRefers)
        service_GetEmployeePositionFastRefers->cansel();
    service_GetEmployeePositionFastRefers = make<GetEmployeePositionFastRefers>();
    auto& request = *service_GetEmployeePositionFastRefers;
    Hints::pleaseWait({&request, &WebServiceCaller::cansel});
    request.on(Event::COMPLETE, offerFastRefers);
    request.on(WebEvent::FAILED, &tellFailure);
    request.load();
}

void ErjaManager::addNewErjaContentGroup()
{
    const auto leader = std::make_shared<LetterReceiverModel>(true);
    // The new group's id is one above that of the last record: 0 for an empty list, 3 after a
    // record with id 2. This keeps ids distinct as long as groups stand in rising order.
    leader->setContentId(refers.empty() ? 0 : quint32(refers.back()->getContentId() + 1));
    refers.push_back(leader);
}

void ErjaManager::addReceverForSendMail(const Callback<void(const Receivers&)>& onReceverSelected,
                                        const QString& copyTypeID, const SharedMail& inboxModel,
                                        int val_input_area_type)
{
    getOneRecever = onReceverSelected;
    AddErjaPage& picker = keepHidden(make<AddErjaPage>(
        inboxModel, nullptr, PickerOptions{.copyTypeID = copyTypeID, .val_input_area_type = val_input_area_type}));
    // The COMPLETE handler takes the place of the done callback, passed as null above, and must be
    // attached before the chooser opens.
    picker.on(Event::COMPLETE, handOverPickedReceiver);
    picker.addMoreReceivers();
}

void ErjaManager::removeSomeErja(const Callback<void(const Receivers&)>& newErjaListReturns,
                                 const QString& deleteFromTheseCopyType, const SharedMail& inboxModel,
                                 const Receivers& receivers)
{
    Receivers removable;
    Receivers others;
    for (const SharedReceiver& receiver : receivers)
        (receiver->CopyTypeKind == deleteFromTheseCopyType ? removable : others).push_back(receiver);
    // With nothing of this type to remove, the callback is not called and the lists of an earlier
    // removal stay as they were.
    if (removable.empty())
        return;

    removableReceivers = std::move(removable);
    cashedReceivers = std::move(others);
    changeAllReceviersWithoutinterface = newErjaListReturns;
    // The form gets no actions, since it is not shown and serves just for its removal chooser.
    ErjaPage& summary = keepHidden(make<ErjaPage>(inboxModel, SummaryActions{}, removableReceivers));
    summary.on(Event::CHANGE, handOverRemainingReceivers);
    summary.removeAnOtherRecievr();
}

} // namespace orvanta
