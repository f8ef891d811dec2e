/*
 * Binds the header's clips to the letter that the view holds and keeps no copy of that letter. The
 * constructor finds the parts and wires the taps; setUp then sizes the rows, and layOut stacks
 * them. A tap changes the letter or the page's static state at once, or opens a picker whose
 * callback makes the change later; either way the matching show step redraws from the stored data.
 * Because answers come late, callbacks ask the view for its letter again instead of trusting the
 * one from the tap. leave ends the subject request and the attachment timer.
 */
#include "orvanta/pages/newMail/NewMailHeader.h"

#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/attaches/AttachManager.h"
#include "orvanta/pages/erja/ErjaManager.h"
#include "orvanta/pages/mails/yaddasht/YaddashtManager.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "orvanta/pages/newMail/NewMailManager.h"
#include "orvanta/pages/newMail/NewMailPage.h"
#include "platform/events/InputEvents.h"
#include "service/webService/webCallers/ChoiceRequests.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

// These three strings are compared with a receiver's CopyTypeKind and handed to the receiver
// pickers, so a changed spelling would send receivers to the wrong row.
const QString original = "Original";
const QString copy = "Copy";
const QString blindCopy = "BlindCarbonCopy";
/// The receiver picker asks for a typed note.
constexpr int typedNote = 2;
// The time between two looks at the attachment list while attachIntervalInterfaceID runs, so the
// icon can lag behind the list by about a second.
constexpr qint64 attachmentCheckMs = 1000;
const QColor ordinaryConfidentiality(0x8A, 0x8A, 0x8A);

// Frames count from 1, so a two-state marker shows frame 1 for off and frame 2 for on.
void showFrame(Clip& marker, bool on)
{
    marker.gotoAndStop(on ? 2 : 1);
}

} // namespace

// The members are initialised in the order the class declares them, so strip_ has to stay declared
// before the five clips that are looked up inside it.
NewMailHeader::NewMailHeader(NewMailPage& view, Clip& container)
    : view_(view),
      subject_(&container.part<NewMailField>("mozu_mc")),
      receivers_(&container.part<NewMailField>("girande_mc")),
      copies_(&container.part<NewMailField>("runevesht_mc")),
      blindCopies_(&container.part<NewMailField>("runeveshtPenhan_mc")),
      sender_(&container.part<NewMailField>("sender_txt")),
      signature_(&container.part<NewMailField>("emza_mc")),
      secretariat_(&container.part<NewMailField>("dabirkhane_mc")),
      folder_(&container.part<NewMailField>("parvande_mc")),
      drops_(Obj::getChildIn("drop_mc", &container)),
      receiverOptions_(&container.part<Clip>("addReceiverOption_mc")),
      sendOptions_(&container.part<Clip>("addSendOption_mc")),
      back_(&container.part<Clip>("back_mc")),
      strip_(&container.part<Clip>("r_buttons_mc")),
      flag_(&strip_->part<Clip>("flag_mc")),
      urgent_(&strip_->part<Clip>("foriat_mc")),
      attachments_(&strip_->part<Clip>("attachlist_mc")),
      notes_(&strip_->part<Clip>("yaddasht_mc")),
      secret_(&strip_->part<Clip>("secret_mc"))
{
    // The code below and setUp index drops_ from 0 to 4, so a container with another number of
    // drop-downs is refused here, before any index is used.
    if (drops_.size() != 5)
        throw DesignError("The new letter's header needs five drop_mc, not " + QString::number(drops_.size()));
    // The order matters: setUp takes the buttons by index 0, 1 and 2, and showReceivers uses the
    // first entry for receivers whose copy type matches no row.
    copyRows_ = {
        {original, receivers_, &container.part<Clip>("addGirande_mc"), &container.part<Clip>("minGirande_mc")},
        {copy, copies_, &container.part<Clip>("addRunevessht_mc"), &container.part<Clip>("minRunevesht_mc")},
        {blindCopy, blindCopies_, &container.part<Clip>("addRunevesshtPenhan_mc"),
         &container.part<Clip>("minRuneveshtPenhan_mc")},
    };
    // Stops the clips from playing by themselves. Frame 1 is off for the markers and closed for
    // the two option toggles, which agrees with the rows that setUp hides at first.
    for (Clip* frameDriven : {flag_, urgent_, attachments_, notes_, receiverOptions_, sendOptions_})
        frameDriven->gotoAndStop(1);
    for (NewMailField* row : {subject_, receivers_, copies_, blindCopies_, sender_, signature_, secretariat_, folder_})
        row->acitavateMargine();

    // Typing goes straight into the letter, so the subject needs no separate saving step.
    subject_->on(Event::CHANGE, &view_, [this] { takeSubject(); });
    wire(*drops_[0], &NewMailHeader::offerReservedSubjects);
    for (const CopyRow& each : copyRows_) {
        const QString type = each.copyType;
        // Both the add button and the row's content open the receiver picker. The handlers skip
        // wire because they need the copy type as an argument, so addReceivers and removeReceivers
        // check for a letter themselves.
        for (Clip* adding : {each.add, each.row->contentMC})
            adding->on(MouseEvent::CLICK, &view_, [this, type] { addReceivers(type); });
        each.remove->on(MouseEvent::CLICK, &view_, [this, type] { removeReceivers(type); });
    }
    wire(*receiverOptions_, &NewMailHeader::switchReceiverOptions);
    wire(*sendOptions_, &NewMailHeader::switchSendOptions);
    // The sender row also carries the send options toggle, so the picker is bound to the row's
    // content and its drop-down, not to the whole row.
    wire(*sender_->contentMC, &NewMailHeader::chooseSender);
    wire(*drops_[1], &NewMailHeader::chooseSender);
    // These rows answer a tap anywhere, their drop-downs included.
    wire(*signature_, &NewMailHeader::chooseSignature);
    wire(*secretariat_, &NewMailHeader::chooseSecretariat);
    wire(*folder_, &NewMailHeader::chooseFolder);

    wire(*flag_, &NewMailHeader::toggleFollowUp);
    wire(*urgent_, &NewMailHeader::toggleUrgency);
    wire(*attachments_, &NewMailHeader::attachAFile);
    wire(*notes_, &NewMailHeader::openNotes);
    wire(*secret_, &NewMailHeader::chooseConfidentiality);
}

// The letter is checked at the moment of the tap, not when the handler is bound, since it can come
// and go in between. Actions bound here, such as toggleUrgency, rely on this check and use the
// letter directly.
void NewMailHeader::wire(EventDispatcher& control, void (NewMailHeader::*action)())
{
    control.on(MouseEvent::CLICK, &view_, [this, action] {
        if (view_.letter())
            (this->*action)();
    });
}

void NewMailHeader::setUp(double viewWidth)
{
    // The card and the rows on it keep the distances from the view's edges that the artwork gives them.
    back_->setWidth(viewWidth - 2 * back_->x());
    // The left margin is taken off on both sides: with a view 400 wide and the subject row at x
    // 15, each row gets 370. The other rows are then moved to the subject's x so that the width
    // fits them too.
    const double width = viewWidth - 2 * subject_->x();
    for (NewMailField* row : {receivers_, copies_, blindCopies_, sender_, signature_, secretariat_, folder_})
        row->setX(subject_->x());
    const auto button = [&](std::size_t drop) { return std::vector<DisplayObject*>{drops_.at(drop)}; };
    const auto pair = [](const CopyRow& row) { return std::vector<DisplayObject*>{row.add, row.remove}; };
    subject_->setUp(Lang::t("mozu"), "", width, {.editable = true, .buttons = button(0)});
    receivers_->setUp(
        Lang::t("girande"), "", width,
        {.buttons = pair(copyRows_[0]), .enableContentScroll = false, .rightButtons = {receiverOptions_}});
    // The copy rows start hidden and are shown by receiverOptions_ on the receivers row; the
    // signature, secretariat and folder rows below depend on sendOptions_ on the sender row in the
    // same way.
    copies_->setUp(Lang::t("runevesht"), "", width,
                   {.buttons = pair(copyRows_[1]), .enableContentScroll = false, .hideAtFirst = true});
    blindCopies_->setUp(Lang::t("runevesht_penhan"), "", width,
                        {.buttons = pair(copyRows_[2]), .enableContentScroll = false, .hideAtFirst = true});
    sender_->setUp(Lang::t("ferestande"), "", width,
                   {.buttons = button(1), .enableContentScroll = false, .rightButtons = {sendOptions_}});
    signature_->setUp(Lang::t("emza"), "", width,
                      {.buttons = button(2), .enableContentScroll = false, .hideAtFirst = true});
    secretariat_->setUp(Lang::t("dabirkhane_title"), "", width,
                        {.buttons = button(3), .enableContentScroll = false, .hideAtFirst = true});
    folder_->setUp(Lang::t("parvande_"), "", width,
                   {.buttons = button(4), .enableContentScroll = false, .hideAtFirst = true});
    InsertText::alignColumns({subject_, receivers_, copies_, blindCopies_, sender_, signature_, secretariat_, folder_});
    // The strip's origin sits on the view's right edge. Its y depends on the row heights and is
    // set by layOut.
    strip_->setX(viewWidth);
}

// Each row starts where the one before it ends: with the card at y 20 and rows 50 and 40 high, the
// second row lies at 70 and the third at 110. Heights are read anew on each call, so it has to run
// again after a text or a switched row changes them.
double NewMailHeader::layOut()
{
    // The rows fill the card from its top; the last one's divider lies on the card's edge.
    double y = back_->y();
    for (NewMailField* row :
         {subject_, receivers_, copies_, blindCopies_, sender_, signature_, secretariat_, folder_}) {
        row->setY(y);
        y += row->height();
    }
    back_->setHeight(y - back_->y());
    strip_->setY(y);
    // One row of each group stands for the whole group, because the switch methods turn the
    // group's rows together.
    stepToggle(*receiverOptions_, !copies_->isHide());
    stepToggle(*sendOptions_, !secretariat_->isHide());
    return y + strip_->height();
}

// Moves the toggle by at most one frame towards its open or closed end and stays there once it is
// reached. The turn is therefore spread over repeated calls of layOut: a toggle with 5 frames
// needs four calls to get from 1 to 5.
void NewMailHeader::stepToggle(Clip& toggle, bool open)
{
    if (open && toggle.currentFrame() < toggle.totalFrames())
        toggle.gotoAndStop(toggle.currentFrame() + 1);
    else if (!open && toggle.currentFrame() > 1)
        toggle.gotoAndStop(toggle.currentFrame() - 1);
}

// Needs a letter in the view, because showSubject and showReceivers read it without a check.
void NewMailHeader::showAll()
{
    showFollowUp();
    showSender();
    showSignature();
    showAttachments();
    showNotes();
    showFolder();
    showSubject();
    showSecretariat();
    showReceivers();
    showConfidentiality();
    showUrgency();
}

void NewMailHeader::leave()
{
    // The loader stays null until reserved subjects are first asked for.
    if (service_mozuLoader)
        service_mozuLoader->cansel();
    attachIntervalInterfaceID.stop();
}

// Subject

void NewMailHeader::takeSubject()
{
    if (const auto letter = view_.letter())
        letter->Letter->Subject = subject_->text();
}

void NewMailHeader::showSubject()
{
    subject_->setText(view_.letter()->Letter->Subject);
    // Writes the field's text back, so that the letter holds exactly what the field shows after
    // setText.
    takeSubject();
}

void NewMailHeader::offerReservedSubjects()
{
    // A second tap drops the request still under way, so only the newest one can open the list of
    // subjects.
    if (service_mozuLoader)
        service_mozuLoader->cansel();
    service_mozuLoader = make<GetReservedSubjectTextReq>();
    service_mozuLoader->on(Event::COMPLETE, &view_, [this] { chooseReservedSubject(); });
    service_mozuLoader->on(WebEvent::FAILED, &tellFailure);
    // The cancel action reads the member when it runs, so it stops the loader that is current at
    // that time.
    Hints::pleaseWait({&view_, [this] { service_mozuLoader->cansel(); }});
    service_mozuLoader->load();
}

void NewMailHeader::chooseReservedSubject()
{
    PopEntries entries;
    for (const auto& subject : service_mozuLoader->data)
        entries.emplace_back(
            PopButtonData{.title = subject->Text.value_or(QString()), .buttonFrame = PopLook::pictureEntry});
    Hints::selector(Lang::t("reserved_subjects"), {}, entries, {&view_, [this](const PopMenuEvent& answer) {
                                                                    // The list can stay open for long, so the letter is
                                                                    // looked up again before the chosen title goes into
                                                                    // the field.
                                                                    if (view_.letter())
                                                                        subject_->setText(answer.buttonTitle);
                                                                }});
}

// Receivers

void NewMailHeader::addReceivers(const QString& copyType)
{
    if (!view_.letter())
        return;
    ErjaManager::addReceverForSendMail(
        {&view_,
         [this](const Receivers& picked) {
             const auto letter = view_.letter();
             if (!letter)
                 return;
             for (const SharedReceiver& each : picked) {
                 // The same contact may stand once under each copy type: code 7 picked again as
                 // Original is skipped, but picked as Copy it is added. Since the search covers
                 // receivers added earlier in this loop, repeats within one pick are dropped too.
                 const bool known = std::ranges::any_of(letter->FirstReceiver, [&](const SharedReceiver& had) {
                     return had->Code == each->Code && had->CopyTypeKind == each->CopyTypeKind;
                 });
                 if (!known)
                     letter->FirstReceiver.push_back(each);
             }
             showReceivers();
         }},
        copyType, view_.mailModel(), typedNote);
}

void NewMailHeader::removeReceivers(const QString& copyType)
{
    if (!view_.letter())
        return;
    ErjaManager::removeSomeErja({&view_,
                                 [this](const Receivers& remaining) {
                                     if (const auto letter = view_.letter()) {
                                         // The answer replaces the whole list, not just the
                                         // receivers of this copy type, so the remaining receivers
                                         // must include those of the other two types.
                                         letter->FirstReceiver = remaining;
                                         showReceivers();
                                     }
                                 }},
                                copyType, view_.mailModel(), view_.letter()->FirstReceiver);
}

// Rebuilds the three rows from the letter's single receiver list, one name to a line. The remove
// buttons are hidden first and come back only for rows that hold a receiver.
void NewMailHeader::showReceivers()
{
    std::map<NewMailField*, QStringList> names;
    for (const CopyRow& each : copyRows_)
        each.remove->setVisible(false);
    for (const SharedReceiver& receiver : view_.letter()->FirstReceiver) {
        const auto row = std::ranges::find(copyRows_, receiver->CopyTypeKind.value_or(QString()), &CopyRow::copyType);
        // A missing or unknown copy type falls back to the first row, Original, so that the
        // receiver stays visible.
        const CopyRow& target = row == copyRows_.end() ? copyRows_.front() : *row;
        names[target.row] << receiver->ContactName.value_or(QString());
        target.remove->setVisible(true);
    }
    // Goes over the rows, not over the names found: a row without receivers gets an empty list
    // here, and its old text is cleared.
    for (const CopyRow& each : copyRows_)
        each.row->setText(names[each.row].join(u'\n'));
}

void NewMailHeader::switchReceiverOptions()
{
    copies_->switchView();
    blindCopies_->switchView();
}

void NewMailHeader::switchSendOptions()
{
    signature_->switchView();
    folder_->switchView();
    secretariat_->switchView();
}

// The rows that pickers fill

void NewMailHeader::chooseSender()
{
    NewMailManager::selectSender(view_.letter(), {&view_, [this] { showSender(); }});
}

void NewMailHeader::chooseSignature()
{
    NewMailManager::selectEmza(view_.letter(), {&view_, [this] { showSignature(); }});
}

void NewMailHeader::chooseSecretariat()
{
    NewMailManager::selectDabirkhane(view_.letter(), {&view_, [this] { showSecretariat(); }});
}

void NewMailHeader::chooseFolder()
{
    NewMailManager::selectParvande(view_.letter(), {&view_, [this] { showFolder(); }});
}

void NewMailHeader::chooseConfidentiality()
{
    NewMailManager::selectMahramanegi(view_.letter(), {&view_, [this] { showConfidentiality(); }});
}

// Each display step reads a letter that may since have been dropped.

void NewMailHeader::showSender()
{
    if (const auto letter = view_.letter())
        sender_->setText(letter->Letter->ContactNameSender);
}

void NewMailHeader::showSignature()
{
    if (const auto letter = view_.letter())
        signature_->setText(letter->Letter->EmployeePositionSignerName);
}

void NewMailHeader::showSecretariat()
{
    if (const auto letter = view_.letter())
        secretariat_->setText(letter->Letter->SecretariatToSecretariatFormatName);
}

void NewMailHeader::showFolder()
{
    if (const auto letter = view_.letter())
        folder_->setText(letter->Letter->LetterFolderName);
}

void NewMailHeader::showConfidentiality()
{
    const auto letter = view_.letter();
    if (!letter)
        return;
    // Id 1 is shown by the grey tint alone and leaves the label's text as it was. Other ids take
    // the tint away and write the level's name.
    if (letter->Letter->ConfidentialTypeId == 1) {
        secret_->setTint(ordinaryConfidentiality);
        return;
    }
    secret_->setTint({});
    TextPutter::OnButton(&secret_->part<TextField>("text_mc/text_mc"), letter->Letter->ConfidentialTypeName,
                         {.arabic = true, .replaceWithBitmap = true});
}

// The strip

void NewMailHeader::toggleFollowUp()
{
    // The flag is a static of the page and not a field of the letter, so it does not change when
    // the view's letter does.
    NewMailPage::followUpFlag = !NewMailPage::followUpFlag;
    showFollowUp();
}

void NewMailHeader::showFollowUp()
{
    showFrame(*flag_, NewMailPage::followUpFlag);
}

void NewMailHeader::toggleUrgency()
{
    view_.letter()->Letter->IsUrgent = !view_.letter()->Letter->IsUrgent;
    showUrgency();
}

void NewMailHeader::showUrgency()
{
    if (const auto letter = view_.letter())
        showFrame(*urgent_, letter->Letter->IsUrgent);
}

void NewMailHeader::attachAFile()
{
    const auto letter = view_.letter();
    if (!letter)
        return;
    // The list has to exist before its address is taken, so a letter without attachments gets an
    // empty one. showAttachments treats empty and absent alike.
    if (!letter->Attachments)
        letter->Attachments.emplace();
    AttachManager::showAttaches({letter, &*letter->Attachments});
    // The timer looks at the list again and again, since no callback reports a change here. It
    // keeps running after the attachments are closed, until leave stops it.
    attachIntervalInterfaceID.startRepeating(attachmentCheckMs, {&view_, [this] { showAttachments(); }});
}

void NewMailHeader::showAttachments()
{
    if (const auto letter = view_.letter())
        showFrame(*attachments_, letter->Attachments && !letter->Attachments->empty());
}

void NewMailHeader::openNotes()
{
    // Old and new notes are shown as one list, but a note written here joins only the new ones,
    // which keeps the two apart.
    YaddashtManager::showMyYaddashts(NewMailPage::OldYaddashts + NewMailPage::NewYaddashts,
                                     {&view_, [this](const QString& note) {
                                          NewMailPage::NewYaddashts << note;
                                          showNotes();
                                      }});
}

void NewMailHeader::showNotes()
{
    showFrame(*notes_, !NewMailPage::NewYaddashts.isEmpty() || !NewMailPage::OldYaddashts.isEmpty());
}

} // namespace orvanta
