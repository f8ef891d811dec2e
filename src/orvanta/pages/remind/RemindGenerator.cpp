/*
 * Runs the reminder form up to the record that is sent. Receivers come in by two ways, the first
 * one offered to an empty search and those picked in a popup; both pass through add(), which
 * refuses duplicates, and showNames() then redraws them. The due date is one optional value that
 * both pickers write and showDate() displays. submit() sends nothing itself: it opens the popup
 * for whatever is missing, or calls the owner's callback, which can then read the form through
 * exportRecord().
 */
#include "orvanta/pages/remind/RemindGenerator.h"

#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "controls/ScrollZK.h"
#include "controls/popForm/PopButton.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/ClockSelector.h"
#include "orvanta/pages/erja/DateSelector.h"
#include "platform/values/Dates.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/webCallers/ReminderRequests.h"
#include "text/FarsiInputCorrection.h"
#include "text/StringFunctions.h"
#include "text/TextPutter.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

// The wait after an UNLOAD event before the first receiver is asked for again.
constexpr qint64 firstReceiverRepeatMs = 5'000;
/// The default time of a new day.
constexpr int defaultHour = 7;

} // namespace

RemindGenerator::RemindGenerator(SharedMail currentMail, Callback<> OnBack, Callback<> OnSend, QString defaultText)
    : mail_(std::move(currentMail)),
      onBack_(std::move(OnBack)),
      onSend_(std::move(OnSend)),
      defaultText_(std::move(defaultText))
{
}

void RemindGenerator::init()
{
    Obj::setButton(&part("date_back_mc"), {this, &RemindGenerator::chooseDate});
    Obj::setButton(&part("clock_back_mc"), {this, &RemindGenerator::chooseTime});

    TextField& names = part<TextField>("receivers_txt");
    make<ScrollZK>(&names, names.boundsInParent(), ScrollOptions{.freeScrollOnTarget_TD = true});

    // Only a null code counts as no letter; a code that is set but empty would still show the
    // title. RemindManager resets the code for this reason when it has no mail.
    const bool aboutALetter = mail_->LetterCode.has_value();
    part("remindTitle_txt").setVisible(aboutALetter);
    TextPutter::OnButton(&part<TextField>("mail_title_txt/mail_title_txt"),
                         aboutALetter ? mail_->letterTitle() : QString());

    input_ = &part<TextField>("input_txt");
    input_->setText(defaultText_);
    FarsiInputCorrection::setUp(input_);

    auto& back = part<PopButton>("cansel_mc");
    back.setUp(Lang::t("back"));
    back.on(MouseEvent::CLICK, this, [this] { onBack_(); });
    auto& submit = part<PopButton>("add_mc");
    submit.setUp(Lang::t("submit"), 0, PopLook::primary);
    submit.on(MouseEvent::CLICK, this, &RemindGenerator::submit);
    Obj::setButton(&part("add_more_mc"), {this, [this] { search(""); }});
    Obj::setButton(&part("remove_mc"), {this, &RemindGenerator::offerRemoval});

    showNames();
    showDate();
    loadFirstReceiver();
    on(Event::REMOVED_FROM_STAGE, this, &RemindGenerator::unLoad);
}

void RemindGenerator::unLoad()
{
    // A timer left running would call loadFirstReceiver() again for a form that is no longer on
    // the stage.
    firstReceiverRepeat_.stop();
    if (firstReceiver_)
        firstReceiver_->cansel();
    if (searcher_)
        searcher_->cansel();
}

// Receivers

void RemindGenerator::loadFirstReceiver()
{
    // The request and its listeners are made once. Later calls, which come from the timer, only
    // load it again, so one answer is not handled twice.
    if (!firstReceiver_) {
        firstReceiver_ = make<ReminderEmployeePosition>(Policy::CacheFirst);
        firstReceiver_->on(Event::COMPLETE, this, &RemindGenerator::takeFirstReceiver);
        firstReceiver_->on(Event::UNLOAD, this, [this] {
            // Each further UNLOAD starts the wait anew, so the attempts go on until one completes
            // or the form leaves the stage.
            firstReceiverRepeat_.start(firstReceiverRepeatMs, {this, &RemindGenerator::loadFirstReceiver});
        });
    }
    firstReceiver_->load("");
}

void RemindGenerator::takeFirstReceiver()
{
    // A heading of the list has no code, and cannot receive anything.
    const auto first =
        std::ranges::find_if(firstReceiver_->data, [](const auto& entry) { return entry->Code.has_value(); });
    // add() refuses the receiver if the user has already picked the same person while this request
    // was under way.
    if (first != firstReceiver_->data.end() && add(*first, groupAbove(firstReceiver_->data, first)))
        showNames();
}

// Steps back from the entry to the nearest heading and strips its dashes. In a list of "- Sales
// -", A and B, asking for B passes over A and gives "Sales". An entry with no heading above it
// gives an empty string.
QString RemindGenerator::groupAbove(const Models<NotifyReceiverModel>& list,
                                    Models<NotifyReceiverModel>::const_iterator entry)
{
    // The list names each group in a heading, an entry without a code, above its people.
    while (entry != list.begin()) {
        if (const auto& above = *--entry; !above->Code)
            return above->ContactName.value_or("").remove(u'-').trimmed();
    }
    return {};
}

bool RemindGenerator::add(const std::shared_ptr<NotifyReceiverModel>& receiver, const QString& group)
{
    // The code is tested first because it is the key of groups_ below, and exportRecord() sends it
    // as the receiver's identity.
    if (!receiver->Code || std::ranges::count(receivers, receiver->Code, &NotifyReceiverModel::Code) > 0)
        return false;
    receivers.push_back(receiver);
    // Removing a receiver leaves its group here; adding the same code again overwrites it with the
    // group of the latest list.
    groups_[*receiver->Code] = group;
    return true;
}

void RemindGenerator::showNames()
{
    QStringList names;
    for (const auto& receiver : receivers)
        names << receiver->ContactName.value_or("");
    UnicodeStatic::fastUnicodeOnLines(&part<TextField>("receivers_txt"), StringFunctions::listed(names), true);
}

void RemindGenerator::search(const QString& text)
{
    // Otherwise the answer to an older search could still open its popup over the newer one.
    if (searcher_)
        searcher_->cansel();
    searcher_ = make<ReminderEmployeePosition>();
    searcher_->on(Event::COMPLETE, this, &RemindGenerator::offerReceivers);
    searcher_->on(WebEvent::FAILED, this, &tellFailure);

    const auto cancel = [this](const PopMenuEvent&) {
        if (searcher_)
            searcher_->cansel();
    };
    PopMenu2::popUp({}, {}, {.mainTXT = Lang::t("please_wait"), .buttonList = {Lang::t("cansel_search_for_person")}}, 0,
                    {this, cancel});
    // Loading comes last, when the listeners and the waiting popup are in place, so the answer's
    // popup follows the waiting one.
    searcher_->load(text);
}

void RemindGenerator::offerReceivers()
{
    // Finding nobody still opens the popup, with this notice above the search field, so another
    // name can be tried from there.
    const QString notice = searcher_->data.empty() ? Lang::t("no_recevier_found") + u'\n' : QString();
    PopMenuContent content{.mainTXT = notice + Lang::t("enter_receiver_name"),
                           .buttonList = {PopButtonData{.title = Lang::t("search"), .buttonFrame = PopLook::search},
                                          PopButtonData{.title = Lang::t("back"), .buttonFrame = PopLook::back},
                                          QString()},
                           .buttonsInterface = {PopLook::ordinary, PopLook::ordinary, PopLook::choice}};
    content.fieldDatas.emplace().addField(Lang::t("receiver_name"));
    for (const auto& entry : searcher_->data) {
        // The code travels as the button's id, by which takeChoice() finds the entry again. A
        // heading has no id and cannot be selected.
        content.buttonList.emplace_back(
            PopButtonData{.title = entry->ContactName.value_or(""),
                          .buttonFrame = entry->Code ? PopLook::pictureEntry : PopLook::heading,
                          .id = entry->Code ? Value(*entry->Code) : Value(),
                          .selectable = entry->Code.has_value(),
                          .buttonImage = QString()});
    }
    PopMenu2::popUp(Lang::t("select_receiver"), {}, content, 0, {this, &RemindGenerator::takeChoice});
}

void RemindGenerator::takeChoice(const PopMenuEvent& choice)
{
    if (choice.buttonTitle == Lang::t("back"))
        return;
    if (choice.buttonTitle == Lang::t("search")) {
        // Closes the loop: search() leads to offerReceivers(), whose popup answers here again.
        search(choice.field[Lang::t("receiver_name")].toText());
        return;
    }
    const auto& offered = searcher_->data;
    // Looks in the same list that the popup was built from; searcher_ must not be replaced between
    // the offer and the choice.
    const auto chosen = std::ranges::find(offered, OptionalText(choice.buttonID.toText()), &NotifyReceiverModel::Code);
    if (chosen != offered.end() && add(*chosen, groupAbove(offered, chosen)))
        showNames();
}

void RemindGenerator::offerRemoval()
{
    PopEntries buttons{Lang::t("back"), QString()};
    // By place, since two receivers may have the same name.
    for (const auto& receiver : receivers) {
        // Two of one name are told apart by the group they were chosen from.
        QString title = receiver->ContactName.value_or("");
        const auto namesakes = std::ranges::count(receivers, receiver->ContactName, &NotifyReceiverModel::ContactName);
        if (const QString& group = groups_[receiver->Code.value_or("")]; namesakes > 1 && !group.isEmpty())
            title += " - " + group;
        // The id is the receiver's place, found by taking off the two entries put in first: at a
        // size of 2 the first receiver gets 0, at 3 the next gets 1. Another fixed entry at the
        // top would change the number to subtract.
        buttons.emplace_back(PopButtonData{
            .title = title, .buttonFrame = PopLook::pictureEntry, .id = buttons.size() - 2, .buttonImage = QString()});
    }
    // Keeps a copy of the list as offered, because the ids are places in it, while the first
    // receiver may still arrive and be added to the live list.
    const auto remove = [this, offered = receivers](const PopMenuEvent& choice) {
        if (choice.buttonTitle == Lang::t("back"))
            return;
        // Erases by shared pointer, so the place in the copy need not match the place in the live
        // list.
        std::erase(receivers, offered.at(toUint32(choice.buttonID.toNumber())));
        showNames();
    };
    PopMenu2::popUp({}, {}, {.mainTXT = Lang::t("select_receiver_to_remove"), .buttonList = buttons}, 0,
                    {this, remove});
}

// The date and the time

void RemindGenerator::chooseDate()
{
    // Opening the picker already sets today at 7:00, and this stays set if the picker is closed
    // without an answer.
    if (!val_due_date) {
        val_due_date = QDateTime(Clock::now().date(), QTime(defaultHour, 0));
        showDate();
    }
    const auto picker =
        make<DateSelector>(DateAnswer{this, &RemindGenerator::takeDay}, &tellFailure, &PopMenu2::close, val_due_date);
    PopMenu2::popUp(Lang::t("reminder_time"), {}, {.displayObject = picker});
}

// Unlike chooseDate(), sets no default first, so the picker may be given no date at all.
void RemindGenerator::chooseTime()
{
    const auto picker =
        make<ClockSelector>(TimeAnswer{this, &RemindGenerator::takeTime}, &PopMenu2::close, val_due_date);
    PopMenu2::popUp(Lang::t("set_time"), {}, {.displayObject = picker});
}

void RemindGenerator::takeDay(const std::optional<QDateTime>& day)
{
    // An empty answer clears the date, and showDate() then puts the prompts back in both fields.
    val_due_date = day;
    PopMenu2::close();
    showDate();
}

void RemindGenerator::takeTime(const QDateTime& time)
{
    // The picker's answer replaces the whole value, its day as well as its time.
    val_due_date = time;
    showDate();
    PopMenu2::close();
}

void RemindGenerator::showDate()
{
    const bool isSet = val_due_date.has_value();
    markDeadlineButtons(*this, isSet);

    TextPutter::OnButton(&part<TextField>("date_txt/date_txt"),
                         isSet ? Constants::dateToShamsiString(*val_due_date, false) : Lang::t("due_date"),
                         {.arabic = !isSet});
    TextPutter::OnButton(&part<TextField>("clock_mc/clock_mc"),
                         isSet ? val_due_date->toString("H:m") : Lang::t("clock"), {.arabic = !isSet});
}

// Sending

void RemindGenerator::submit()
{
    // Asks for one missing thing at a time, receivers before the date. Filling the gap does not
    // send the form; the user has to press submit again.
    if (receivers.empty())
        search("");
    else if (!val_due_date)
        chooseDate();
    else
        onSend_();
}

// Reads the form as it stands at the call. RemindManager compares the result with a reminder whose
// answer was lost, so an unchanged form has to give an equal record.
RemindObject RemindGenerator::exportRecord() const
{
    RemindObject record{.letterCode = mail_->letterGlobalCode(), .text = input_->text()};
    for (const auto& receiver : receivers)
        record.reciversIds << receiver->Code.value_or("");
    if (val_due_date) {
        // The chosen wall clock travels in the fields of a UTC time.
        DateFields fields = dateFields(val_due_date->toLocalTime());
        // Moves the fields over without converting them: 7:00 chosen locally leaves as 7:00 UTC,
        // whatever the local offset is.
        record.date = utcDateTime(fields);
    }
    return record;
}

} // namespace orvanta
