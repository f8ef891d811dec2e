/*
 * Gathers search criteria from nine rows and sends them through the paging of SearchInput. Picked
 * values and dates are written to the shared criteria as soon as they are chosen, typed ones only
 * when sendSearch() runs. A tap on a list row leads from tapList() through loadList() to the
 * server, back into offerList(), and from the selector into takeChoice(); shownList_ tells these
 * steps which list is meant, as choosingFrom_ does for the two dates. Loading a list first cancels
 * whatever request the form has running, a search included.
 */
#include "orvanta/pages/search/FullSearchInput.h"

#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/DateSelector.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "platform/events/InputEvents.h"
#include "platform/values/Numbers.h"
#include "service/webService/types/AdvancedSearchModel.h"
#include "service/webService/types/ChoiceModels.h"
#include "service/webService/types/LetterPersonModel.h"
#include "service/webService/webCallers/ChoiceRequests.h"
#include "service/webService/webCallers/LetterListRequests.h"

namespace orvanta {

namespace {

constexpr std::size_t markCount = 4;
/// A chosen value shows the mark's second frame, which clears it.
constexpr int markOpens = 1;
constexpr int markClears = 2;

/// 0 for a text that is no whole number.
qint32 trackingNumber(const QString& text)
{
    const double number = textToNumber(text.trimmed());
    // Checked before the cast, because converting a double outside the range of qint32 is
    // undefined. So 12.5, -3 and 2147483648 all give 0, and so does NaN, which fails every
    // comparison here.
    const bool fits = number >= 0 && number <= std::numeric_limits<qint32>::max() && number == std::floor(number);
    return fits ? qint32(number) : 0;
}

PopButtonData entry(const OptionalText& title, Value id, int look = PopLook::choice)
{
    return {.title = title.value_or(""), .buttonFrame = look, .id = std::move(id)};
}

PopEntries people(const Models<LetterPersonModel>& list, bool withHeadings)
{
    PopEntries entries;
    for (const auto& person : list) {
        // People look alike in every list that offers them.
        PopButtonData button = entry(person->shownName(), person->Code, PopLook::pictureEntry);
        button.buttonImage = person->getSenderImage().value_or("");
        // An entry without a Code serves as a heading here and must not be selectable: choosing it
        // would give no id to search by.
        if (withHeadings && !person->Code) {
            button.buttonFrame = PopLook::heading;
            button.selectable = false;
        }
        entries.emplace_back(std::move(button));
    }
    return entries;
}

} // namespace

FullSearchInput::FullSearchInput()
{
    // criteria is static, so making a form replaces the criteria of an earlier one. Done in the
    // constructor, it gives layOut() and the tap handlers a model to work on.
    criteria = std::make_shared<AdvancedSearchModel>();
}

void FullSearchInput::init()
{
    SearchInput::init();
    subject_ = &part<NewMailField>("f_subject_mc");
    sender_ = &part<NewMailField>("sender_mc");
    receiver_ = &part<NewMailField>("receiver_mc");
    letterNumber_ = &part<NewMailField>("letterNumber_mc");
    trackingNumber_ = &part<NewMailField>("letter_mc");
    dateFrom_ = &part<NewMailField>("dateFrom_mc");
    dateTo_ = &part<NewMailField>("DateTo_mc");
    letterType_ = &part<NewMailField>("letter_type_mc");
    format_ = &part<NewMailField>("dabirkhane_mc");
    marks_ = Obj::getChildIn("drop_mc", this);
    // layOut() and showCriteria() index marks_ without a check of their own, in the order sender,
    // receiver, letter type, format.
    if (marks_.size() < markCount)
        throw DesignError("FullSearchInput needs four drop_mc");

    search_ = make<AdvancedSearchInbox>();
    search_->on(Event::COMPLETE, this, [this] { takeResults(search_->data, search_->itemCount); });
    search_->on(Event::UNLOAD, this, &FullSearchInput::failed);
    search_->on(WebEvent::FAILED, this, &tellFailure);
    senders_ = make<GetLetterSenderContactReq>();
    // Stored receivers serve only when the server cannot be reached.
    receivers_ = make<GetReferReceiverContactReq>(Policy::Fallback);
    formats_ = make<GetAllSecretariatToSecretariatFormatReq>();
    for (WebServiceCaller* list :
         std::initializer_list<WebServiceCaller*>{senders_.get(), receivers_.get(), formats_.get()}) {
        // The three lists share offerList(), which goes by shownList_ and not by the request that
        // finished; loadList() cancels the other requests first so that the two agree.
        list->on(Event::COMPLETE, this, &FullSearchInput::offerList);
        list->on(Event::UNLOAD, this, &FullSearchInput::failed);
        list->on(WebEvent::FAILED, this, &tellFailure);
    }

    sender_->on(MouseEvent::CLICK, this, [this] { tapList(List::Senders); });
    receiver_->on(MouseEvent::CLICK, this, [this] { tapList(List::Receivers); });
    format_->on(MouseEvent::CLICK, this, [this] { tapList(List::Formats); });
    letterType_->on(MouseEvent::CLICK, this, &FullSearchInput::tapLetterType);
    dateFrom_->on(MouseEvent::CLICK, this, [this] { tapDate(true); });
    dateTo_->on(MouseEvent::CLICK, this, [this] { tapDate(false); });
}

/// Each pair shares the width of the subject, the right-hand row first; the subject's margin also parts them.
void FullSearchInput::layOut(const QRectF& area)
{
    part("lines_mc").setWidth(area.width());
    // For a width of 640 and a margin of 20, whole is 600, half is 290 and right is 330: the left
    // row covers 20 to 310 and the right one 330 to 620, with 20 between them and at both edges.
    const double margin = subject_->x();
    const double whole = area.width() - 2 * margin;
    const double half = (whole - margin) / 2;
    const double right = area.width() - margin - half;
    const AdvancedSearchModel& model = *criteria;

    const auto place = [&](NewMailField* row, const char* titleKey, const OptionalText& text, double x,
                           const RowOptions& options, double width) {
        row->setUp(Lang::t(titleKey), text, width, options);
        row->setX(x);
    };
    const RowOptions typed{.editable = true};
    place(subject_, "subject", model.Subject, margin, typed, whole);
    place(sender_, "ferestande", model.letterSenderCashedName, right, {.buttons = {marks_[0]}}, half);
    place(receiver_, "girande", model.LetterFirstReceiverCashedName, margin, {.buttons = {marks_[1]}}, half);
    place(letterNumber_, "letter_number_field", model.LetterNumber, right, typed, half);
    place(trackingNumber_, "rahgiri_field", QString(), margin, typed, half);
    place(dateTo_, "date_to_fiedl", QString(), margin, {}, half);
    place(dateFrom_, "date_from_field", QString(), right, {}, half);
    place(letterType_, "search_letter_type", QString(), right, {.buttons = {marks_[2]}}, half);
    place(format_, "search_secretariate", model.SecretariatToSecretariatFormatCashedName, margin,
          {.buttons = {marks_[3]}}, half);
    // Has to follow the calls above, since setUp() gives the date rows an empty text that would
    // replace the dates.
    showDates();
    showCriteria();
}

void FullSearchInput::sendSearch(quint32 pageIndex)
{
    // Typed text is read only here, so each request, also one for a further page, copies these
    // rows into criteria before loading.
    criteria->Subject = subject_->text();
    criteria->LetterNumber = letterNumber_->text();
    criteria->LetterId = trackingNumber(trackingNumber_->text());
    search_->load(pageIndex, pageSize, *criteria);
}

void FullSearchInput::cancelRequests()
{
    // SearchInput::cansel() calls this, so hiding the form, leaving the stage and loading a list
    // each stop all four requests.
    search_->cansel();
    senders_->cansel();
    receivers_->cansel();
    formats_->cansel();
}

// Rows picked from a server's list

NewMailField& FullSearchInput::rowOf(List list) const
{
    switch (list) {
    case List::Senders:
        return *sender_;
    case List::Receivers:
        return *receiver_;
    case List::Formats:
        break;
    }
    return *format_;
}

void FullSearchInput::tapList(List list)
{
    AdvancedSearchModel& model = *criteria;
    bool wasSet = false;
    // std::exchange clears the value and tells in the same step whether there was one. With a
    // sender chosen, the first tap empties the row and returns; the second finds nothing to clear
    // and loads the list.
    switch (list) {
    case List::Senders:
        wasSet = std::exchange(model.LetterSender, std::nullopt).has_value();
        break;
    case List::Receivers:
        wasSet = std::exchange(model.LetterFirstReceiver, std::nullopt).has_value();
        break;
    case List::Formats:
        wasSet = !std::exchange(model.SecretariatToSecretariatFormatId, Value()).isNull();
        break;
    }
    if (wasSet) {
        rowOf(list).setText(QString());
        showCriteria();
        return;
    }
    // Set before loadList(), which picks the request by it, and still needed when takeChoice()
    // stores the answer.
    shownList_ = list;
    loadList(QString());
}

void FullSearchInput::loadList(const QString& searchText)
{
    // Cancels an earlier list request, whose late answer would otherwise be taken for one about
    // shownList_, and a running search too, which then reports SEARCH_STOPPED.
    cansel();
    waitDialog_ = Hints::pleaseWait({this, &FullSearchInput::cansel});
    switch (shownList_) {
    case List::Senders:
        senders_->load(searchText);
        break;
    case List::Receivers:
        receivers_->load(searchText);
        break;
    case List::Formats:
        formats_->load(searchText);
        break;
    }
}

void FullSearchInput::offerList()
{
    Hints::hideIfShown(waitDialog_);
    PopEntries entries;
    const char* textKey = "";
    switch (shownList_) {
    case List::Senders:
        entries = people(senders_->data, false);
        textKey = "ferestande";
        break;
    case List::Receivers:
        entries = people(receivers_->data, true);
        textKey = "girande";
        break;
    case List::Formats:
        for (const auto& format : formats_->data)
            entries.emplace_back(entry(format->Name, format->SecretariatToSecretariatFormatId));
        textKey = "search_secretariate";
        break;
    }
    // loadList() goes along as the second callback: it takes a search text, loads the same list
    // again and so leads back here with new entries.
    Hints::selector(Lang::t("search_title"), Lang::t(textKey), entries, {this, &FullSearchInput::takeChoice},
                    {this, &FullSearchInput::loadList});
}

void FullSearchInput::takeChoice(const PopMenuEvent& choice)
{
    AdvancedSearchModel& model = *criteria;
    const QString& title = choice.buttonTitle;
    switch (shownList_) {
    case List::Senders:
        model.LetterSender = choice.buttonID.toOptionalText();
        model.letterSenderCashedName = title;
        break;
    case List::Receivers:
        model.LetterFirstReceiver = choice.buttonID.toOptionalText();
        model.LetterFirstReceiverCashedName = title;
        break;
    case List::Formats:
        model.SecretariatToSecretariatFormatId = choice.buttonID;
        model.SecretariatToSecretariatFormatCashedName = title;
        break;
    }
    rowOf(shownList_).setText(title);
    showCriteria();
}

// The letter type

void FullSearchInput::tapLetterType()
{
    // letterType_None counts as not set. After it is chosen its title stands in the row, but the
    // mark keeps its opening frame, and the next tap offers the types again instead of clearing.
    if (criteria->LetterType && *criteria->LetterType != Constants::letterType_None) {
        criteria->LetterType.reset();
        letterType_->setText(QString());
        showCriteria();
        return;
    }
    const PopEntries types{
        entry(Lang::t("lettertype_none"), Constants::letterType_None),
        entry(Lang::t("lettertype_external"), Constants::letterType_external),
        entry(Lang::t("lettertype_indoor"), Constants::letterType_indoor),
        entry(Lang::t("lettertype_internal"), Constants::letterType_internal),
    };
    const auto take = [this](const PopMenuEvent& choice) {
        criteria->LetterType = choice.buttonID.toOptionalText();
        letterType_->setText(choice.buttonTitle);
        showCriteria();
    };
    Hints::selector(Lang::t("search_title"), Lang::t("search_letter_type"), types, {this, take});
}

// The dates

void FullSearchInput::tapDate(bool from)
{
    std::optional<QDateTime>& date = from ? criteria->StartLetterDate : criteria->EndLetterDate;
    if (date) {
        date.reset();
        showDates();
        return;
    }
    // takeDate() is handed only a day, so which end of the range it belongs to must be remembered
    // here.
    choosingFrom_ = from;
    DateSelector::popUp(Lang::t(from ? "date_from_field" : "date_to_fiedl"), {this, &FullSearchInput::takeDate},
                        {this, &FullSearchInput::dateFailed}, &PopMenu2::close);
}

void FullSearchInput::takeDate(const std::optional<QDateTime>& day)
{
    PopMenu2::close();
    if (!day)
        return;
    // The range takes in both its days: choosing the same day twice covers its first moment to
    // 23:59:59. startOfDay() also copes with time zones where a clock change skips midnight.
    if (choosingFrom_)
        criteria->StartLetterDate = day->date().startOfDay();
    else
        criteria->EndLetterDate = QDateTime(day->date(), QTime(23, 59, 59));
    showDates();
}

/// The message takes the picker's place, and the form shows itself idle, as after any failure.
void FullSearchInput::dateFailed(const WebEvent& failure)
{
    tellFailure(failure);
    showBusy(false);
}

void FullSearchInput::showDates()
{
    // A cleared date gives an empty text, which empties its row. Only the shown text is Shamsi;
    // criteria keeps the QDateTime.
    const auto shown = [](const std::optional<QDateTime>& date) {
        return date ? Constants::dateToShamsiString(*date, false) : QString();
    };
    dateFrom_->setText(shown(criteria->StartLetterDate));
    dateTo_->setText(shown(criteria->EndLetterDate));
}

void FullSearchInput::showCriteria()
{
    const AdvancedSearchModel& model = *criteria;
    // In the order of marks_, so the two must change together. With only a receiver chosen the
    // four marks go to frames 1, 2, 1, 1.
    const bool set[markCount] = {
        model.LetterSender.has_value(),
        model.LetterFirstReceiver.has_value(),
        model.LetterType && *model.LetterType != Constants::letterType_None,
        !model.SecretariatToSecretariatFormatId.isNull(),
    };
    for (std::size_t mark = 0; mark < markCount; ++mark)
        marks_[mark]->gotoAndStop(set[mark] ? markClears : markOpens);
}

} // namespace orvanta
