/*
 * Runs a form that gathers receivers and gives them one common note and one set of options.
 * Contacts come from a server search, pass through a selector and end up in `receivers`; the note
 * comes from a drawing pad or a text pad, whichever the option strip asks for. Nothing is written
 * into the receivers until saveAndClose(), which reads the strip and the pad once and copies the
 * result to each. Both ways out, saving and emptying, finish with onClose_, so `receivers` must
 * have its final content before that call.
 */
#include "orvanta/pages/erja/AddErjaPage.h"

#include "base/BitmapEffects.h"
#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "controls/ScrollZK.h"
#include "media/drawPad/DrawPad.h"
#include "media/textPad/TextPad.h"
#include "media/textPad/TextPadTopMenu.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/ErjaChoices.h"
#include "platform/display/Stage.h"
#include "platform/values/Dates.h"
#include "service/webService/types/LetterReceiverModel.h"
#include "service/webService/webCallers/ChoiceRequests.h"
#include "text/StringFunctions.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr quint32 paperColor = 0xFFFFFF;
constexpr int jpegQuality = 80;

// Copies only what identifies the person. The options and the note are filled in by
// saveAndClose().
SharedReceiver receiverFor(const LetterPersonModel& person)
{
    auto receiver = std::make_shared<LetterReceiverModel>();
    receiver->Code = person.Code;
    receiver->ContactName = person.ContactName;
    receiver->ContactPositionId = person.ContactPositionId;
    receiver->EmployeePositionId = person.EmployeePositionId;
    receiver->EmployeePositionRecieverGroupId = person.EmployeePositionRecieverGroupId;
    return receiver;
}

} // namespace

// `receivers` is declared before options_, so it is copied from `options` before the move empties
// that. The list holds shared records: those passed in are the ones that saveAndClose() later
// writes to. With A and B in `options.receivers` and C as `firstReceiver`, the form opens with A,
// B, C.
AddErjaPage::AddErjaPage(SharedMail mail, Callback<> onClose, PickerOptions options)
    : ErjaForm(std::move(mail)),
      receivers(options.receivers),
      onClose_(std::move(onClose)),
      options_(std::move(options))
{
    if (options_.firstReceiver)
        receivers.push_back(options_.firstReceiver);
}

void AddErjaPage::init()
{
    ErjaForm::init();
    makeRequests();
    setUpStrip();
    DisplayObject& names = part("receivers_txt");
    make<ScrollZK>(&names, names.boundsInParent(), ScrollOptions{.freeScrollOnTarget_TD = true});

    Obj::setButton(&part("add_more_mc"), {this, &AddErjaPage::addMoreReceivers});
    Obj::setButton(&part("remove_mc"), {this, &AddErjaPage::offerRemoval});
    setUpButton("cansel_mc", Lang::t("back"), PopLook::ordinary, {this, &AddErjaPage::leaveEmpty});
    setUpButton("add_mc", options_.okTitle.isEmpty() ? Lang::t("refer_add") : options_.okTitle, PopLook::primary,
                {this, &AddErjaPage::confirm});
    // Pop-ups come and go with changes on the screen; at rest there is nothing to follow.
    Stage::instance().followChanges({this, &AddErjaPage::wake});
    // Called once by hand, so that the pad's visibility is also settled for a pop-up that was
    // already open.
    wake();
    on(Event::REMOVED_FROM_STAGE, this, &AddErjaPage::unLoad);

    showNames();
    showInputArea();
}

void AddErjaPage::makeRequests()
{
    if (options_.type == PickerType::ReferReceivers)
        contacts_ = make<GetReferReceiverContactReq>();
    else
        contacts_ = make<GetLetterReceiverContactReq>();
    contacts_->on(Event::COMPLETE, this, &AddErjaPage::offerContacts);
    contacts_->on(WebEvent::FAILED, this, &tellFailure);

    readyTexts_ = make<GetEmployeePositionReservedReferTextReq>();
    readyTexts_->on(Event::COMPLETE, this, &AddErjaPage::offerReadyTexts);
    readyTexts_->on(WebEvent::FAILED, this, &tellFailure);
}

// Must run before init() calls showInputArea(), which picks the pad from the strip's
// val_input_area_type.
void AddErjaPage::setUpStrip()
{
    strip_ = &part<ErjaMenu>("erja_menu_mc");
    strip_->setType(options_.type);
    strip_->on(Event::CHANGE, this, &AddErjaPage::showInputArea);
    if (!options_.copyTypeID.isEmpty())
        strip_->val_letterType = options_.copyTypeID;
    if (options_.val_input_area_type != -1)
        strip_->val_input_area_type = options_.val_input_area_type;
}

void AddErjaPage::unLoad()
{
    off(Event::ENTER_FRAME, this, &AddErjaPage::hideTextPadUnderPopUps);
    readyTexts_->cansel();
}

// Arms a check for the next frame only; hideTextPadUnderPopUps() takes itself off again after one
// run. A form that is off the stage is not armed, as changes there may still be reported to it.
void AddErjaPage::wake()
{
    if (stage())
        on(Event::ENTER_FRAME, this, &AddErjaPage::hideTextPadUnderPopUps);
}

void AddErjaPage::hideTextPadUnderPopUps()
{
    if (textPad_)
        textPad_->setVisible(!PopMenu2::isOpen());
    off(Event::ENTER_FRAME, this, &AddErjaPage::hideTextPadUnderPopUps);
}

// Receivers

void AddErjaPage::showNames()
{
    QStringList names;
    for (const SharedReceiver& receiver : receivers)
        names << receiver->ContactName.value_or("");
    UnicodeStatic::fastUnicodeOnLines(&part<TextField>("receivers_txt"), StringFunctions::listed(names), true);
}

// Also the selector's own search callback: each new text leads through the server back to
// offerContacts(), until the user picks someone or gives up.
void AddErjaPage::search(const QString& text)
{
    Hints::pleaseWait({contacts_.get(), &WebServiceCaller::cansel});
    contacts_->load(text);
}

void AddErjaPage::offerContacts()
{
    // An empty result still opens the selector, with a notice above the prompt, so that another
    // name can be tried.
    const QString notice = contacts_->data.empty() ? Lang::t("no_recevier_found") + u'\n' : QString();
    Hints::selector(notice + Lang::t("enter_receiver_name"), {}, ErjaChoices::contacts(contacts_->data),
                    {this, &AddErjaPage::add}, {this, &AddErjaPage::search});
}

void AddErjaPage::add(const PopMenuEvent& choice)
{
    const auto person = ErjaChoices::chosenContact(contacts_->data, choice);
    // Receivers are told apart by Code, so a person already in the list is passed over without an
    // event.
    if (!person || std::ranges::count(receivers, person->Code, &LetterReceiverModel::Code) > 0)
        return;
    receivers.push_back(receiverFor(*person));
    // Listeners already find the new receiver in the list, though the names on the form are not
    // yet redrawn.
    dispatch(Event::COMPLETE);
    showNames();
}

void AddErjaPage::offerRemoval()
{
    PopEntries entries;
    // By place, since two receivers may have the same name.
    for (const SharedReceiver& receiver : receivers) {
        // The id is the size before this entry is added, so ids start at 0 and match places in
        // `receivers`.
        entries.emplace_back(PopButtonData{
            .title = receiver->ContactName.value_or(""), .buttonFrame = PopLook::choice, .id = entries.size()});
    }
    // Holds a copy of the list as it was offered, so an id keeps its meaning even if `receivers`
    // changes before the answer. The erase compares pointers, not names: with namesakes at places
    // 0 and 2, id 2 removes only the latter record.
    const auto remove = [this, offered = receivers](const PopMenuEvent& choice) {
        std::erase(receivers, offered.at(toUint32(choice.buttonID.toNumber())));
        showNames();
    };
    ErjaChoices::ask({}, Lang::t("select_receiver_to_remove"), entries, {this, remove});
}

// The note

void AddErjaPage::showInputArea()
{
    // The fields are cleared as the old pads go, so a kind of note that is neither drawn nor typed
    // leaves both null, and saveAndClose() then writes an empty note.
    removeChild(std::exchange(drawPad_, nullptr));
    removeChild(std::exchange(textPad_, nullptr));
    const DisplayObject& place = part("area_mc");
    const QRectF area = place.boundsInParent();
    // Directly above area_mc and below whatever covered it: with area_mc at 4, the pad takes 5 and
    // the former 5 becomes 6.
    const int belowFrame = childIndex(&place) + 1;

    if (strip_->val_input_area_type == NoteKind::drawn) {
        drawPad_ = addChildAt(make<DrawPad>(paperColor, area), belowFrame);
    } else if (strip_->val_input_area_type == NoteKind::typed) {
        textPad_ = addChildAt(make<TextPad>(area, Lang::t("popular_texts")), belowFrame);
        textPad_->setPosition(area.topLeft());
        textPad_->on(TextPadTopMenu::EVENT_USER_OPTION, this, &AddErjaPage::loadReadyTexts);
    }
}

void AddErjaPage::loadReadyTexts()
{
    Hints::pleaseWait({readyTexts_.get(), &WebServiceCaller::cansel});
    readyTexts_->load();
}

void AddErjaPage::offerReadyTexts()
{
    // The pad is tested when the answer comes, since the strip may have replaced it after the
    // texts were requested.
    const auto take = [this](const PopMenuEvent& choice) {
        if (textPad_)
            textPad_->setText(choice.buttonTitle);
    };
    ErjaChoices::ask(Lang::t("popular_texts"), {}, ErjaChoices::readyTexts(readyTexts_->data, PopLook::choice),
                     {this, take});
}

Bytes AddErjaPage::encodedDrawing() const
{
    // Nothing drawn is no note, not a blank picture.
    const SharedBitmapData drawing = drawPad_ && !drawPad_->isBlank() ? drawPad_->exportBitmap(true, false) : nullptr;
    // Empty bytes rather than null, because saveAndClose() calls isEmpty() on the result.
    if (!drawing)
        return makeBytes();
    // JPEG has no transparency, so the strokes are first laid on an opaque white ground.
    const auto onWhite = BitmapData::create(drawing->width(), drawing->height(), false, Qt::white);
    onWhite->draw(*drawing);
    return makeBytes(BitmapEffects::createJPG(*onWhite, jpegQuality));
}

// Closing

void AddErjaPage::confirm()
{
    if (!receivers.empty()) {
        saveAndClose();
        return;
    }
    // The answer is recognised by its title, so this must be the same text as on the button below.
    // Any other answer leaves the form open and unchanged.
    const auto onAnswer = [this](const PopMenuEvent& answer) {
        if (answer.buttonTitle == Lang::t("delete_and_return"))
            leaveEmpty();
    };
    const PopEntries buttons{PopButtonData{.title = Lang::t("back"), .singleLine = true},
                             PopButtonData{.title = Lang::t("delete_and_return"), .singleLine = true}};
    PopMenu2::popUp(Lang::t("caution"), {}, {.mainTXT = Lang::t("no_receiver_selects"), .buttonList = buttons}, 0,
                    {this, onAnswer});
}

void AddErjaPage::saveAndClose()
{
    const Bytes drawing = encodedDrawing();
    // This form's deadline travels as the local wall clock in the fields of a UTC time.
    std::optional<QDateTime> dueDate;
    // Only the label changes, not the clock reading: 14:30 local at UTC+3:30 becomes 14:30 UTC,
    // not 11:00. Without a date in the strip, dueDate stays empty and clears an earlier
    // AnswerDate.
    if (strip_->val_due_date)
        dueDate = utcDateTime(dateFields(strip_->val_due_date->toLocalTime()));

    for (const SharedReceiver& receiver : receivers) {
        receiver->CopyTypeKind = strip_->val_letterType;
        receiver->IsConfidential = strip_->val_mahramane;
        receiver->LetterReferSendTypeId = quint32(strip_->val_LetterReferSendTypeId);
        receiver->LetterReferTypeId = strip_->val_referType;
        receiver->AnswerDate = dueDate;
        receiver->PenReferContent = drawing;
        // A pad left blank counts as no pen, so the kind always agrees with PenReferContent.
        receiver->PenTypeKind = drawPad_ && !drawing->isEmpty() ? Constants::pen_slpen : Constants::pen_none;
        receiver->ReferText = textPad_ ? textPad_->text() : "";
    }
    // Last, because the caller reads the finished receivers from here. An empty list gets here
    // too, as only confirm() asks about it.
    onClose_();
}

void AddErjaPage::leaveEmpty()
{
    // Drops the receivers that came with the options as well, so the caller finds an empty list.
    receivers.clear();
    onClose_();
}

} // namespace orvanta
