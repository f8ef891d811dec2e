/*
 * Brings a letter into the compose view and keeps it in the class's statics for the next visit.
 * beginWork() takes the letter from one of three sources: a draft row, the kept letter, or a blank
 * one filled with the defaults. Drafts and blanks count their loads down in controllLoaders(),
 * which notes how the letter came and passes it to setUp3(); a kept letter goes straight there.
 * setUp2() and each start raise startNumber_, so the answers of an earlier start are ignored.
 */
#include "orvanta/pages/newMail/NewMailPage.h"

#include "base/Constants.h"
#include "base/DeepPart.h"
#include "base/Obj.h"
#include "controls/Hints.h"
#include "controls/PreLoaderQV.h"
#include "controls/ScrollZK.h"
#include "orvanta/TellFailure.h"
#include "orvanta/displayElements/InsertText.h"
#include "orvanta/pages/newMail/LetterSubmission.h"
#include "orvanta/pages/newMail/NewMailBody.h"
#include "orvanta/pages/newMail/NewMailHeader.h"
#include "orvanta/pages/newMail/NewMailManagerInstance.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalStore.h"
#include "service/webService/webCallers/DraftRequests.h"
#include "service/webService/webCallers/LetterListRequests.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

const QString kindKey = "LetterDraftTypeKind";
/// Stands for "no template" on a letter being written; the server sends none back for it.
constexpr int noTemplate = -4;

LocalStore& kindStore()
{
    return LocalStore::open("lastInputModel");
}

void rememberKind(const QString& kind)
{
    kindStore().set(kindKey, kind);
    kindStore().flush();
}

/// The user and the server that the kept letter was written for.
QString account()
{
    return WebManager::user() + u'@' + WebManager::ip();
}

QString keptFor;

/// The letter's content, less the kind, which follows the choice in the main menu.
Record contentOf(const LetterDetailModel& letter)
{
    Record whole = letter.toRecord();
    // The head is const and lies inside the whole, so the kind is taken out of a copy, which then
    // replaces it.
    if (const Record* head = whole[u"Letter"].as<Record>()) {
        Record withoutKind = *head;
        withoutKind.remove(kindKey);
        whole.set("Letter", withoutKind);
    }
    return whole;
}

} // namespace

// What outlives the views

void NewMailPage::changeLetterType(const QString& kind)
{
    rememberKind(kind);
    // The kind on a letter goes before the remembered one when it is shown, so a kept letter needs
    // the choice written into it too.
    if (lastMailDetail)
        lastMailDetail->Letter->LetterDraftTypeKind = kind;
}

QString NewMailPage::rememberedKind()
{
    const Value stored = kindStore().get(kindKey);
    return stored.isNull() ? Constants::LetterDraftTypeKinds_WebEditor : stored.toText();
}

void NewMailPage::forgetKeptLetter()
{
    lastMailDetail = nullptr;
    lastMailInboxModel = nullptr;
    followUpFlag = false;
    OldYaddashts.clear();
    NewYaddashts.clear();
    keptBody = nullptr;
    keptBodyKind.clear();
    keptAsItCame = {};
}

void NewMailPage::restoreBodyKind(LetterDetailModel& letter)
{
    // The kind is held apart because a choice in the menu overwrites the one on the letter. A
    // draft that came as FileEditor and is shown as WebEditor goes back as FileEditor while its
    // first body is still keptBody. A new letter has no keptBody, so it keeps the chosen kind.
    if (keptBody && !keptBodyKind.isEmpty() && !letter.Bodies.empty() && letter.Bodies.front()->FileImage == keptBody)
        letter.Letter->LetterDraftTypeKind = keptBodyKind;
}

void NewMailPage::forgetOnAnotherAccount()
{
    // Bound to the run and not to a view, since the kept letter outlives the views. When the same
    // user signs in again to the same server, keptFor still equals account() and the letter stays.
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_IN, wholeRun(), [] {
        if (keptFor != account())
            forgetKeptLetter();
    });
}

// Making and laying out

NewMailPage::NewMailPage() = default;
// Defined here, where NewMailHeader and LetterSubmission are complete types; unique_ptr cannot
// delete them from the forward declarations in the header.
NewMailPage::~NewMailPage() = default;

void NewMailPage::init()
{
    preLoader_ = Obj::findThisClass<PreLoaderQV>(this);
    if (!preLoader_)
        throw DesignError("The artwork of " + name() + " holds no loading animation of its own");
    container_ = &part<Clip>("container_mc");
    container_->setVisible(false);
    body_ = &deepPart<NewMailBody>(*this);
    bodyBack_ = &container_->part<Clip>("bodyBack_mc");
    end_ = &container_->part<Clip>("end_mc");
    // The body keeps that distance from the edges of its card.
    bodyInset_ = {body_->x() - bodyBack_->x(), body_->y() - bodyBack_->y()};
    // The markers are never seen, but their frames still hold the shown kind: marks() and isPen()
    // read them.
    kindMarkers_ = &container_->part<Clip>("left_buttons_mc");
    kindMarkers_->setVisible(false);
    for (const char* marker : {"type_mc", "pen_mc", "attach_mc"})
        kindMarkers_->part<Clip>(marker).gotoAndStop(1);
    header_ = std::make_unique<NewMailHeader>(*this, *container_);
    submission_ = std::make_unique<LetterSubmission>(*this);
    on(Event::REMOVED_FROM_STAGE, this, &NewMailPage::leave);
}

void NewMailPage::setUp(const QRectF& rect)
{
    area_ = QRectF(QPointF(), rect.size());
    kindMarkers_->setX(0);
    // The header needs its width before layOutRows() asks it where the card begins, and the card's
    // height depends on that.
    header_->setUp(area_.width());
    preLoader_->setPosition(area_.center());
    layOutRows();
    // The body's card fills the rest of the view, and keeps the margin of its sides below it as well.
    const double margin = bodyBack_->x();
    // In a view of 400 by 600 with the card at (10, 200), the card becomes 380 by 390, and an
    // inset of 5 leaves the body 370 by 380. If the header reaches below the view, the card's
    // height stops at 0, and the second clamp keeps the body from a height of -10.
    const QSizeF card(area_.width() - 2 * margin, std::max(0.0, area_.height() - bodyBack_->y() - margin));
    bodyBack_->setWidth(card.width());
    bodyBack_->setHeight(card.height());
    const QSizeF inside(card.width() - 2 * bodyInset_.x(), card.height() - 2 * bodyInset_.y());
    body_->setUp(QRectF(QPointF(), inside.expandedTo(QSizeF(0, 0))));
    scrollMC = make<ScrollZK>(container_, area_, ScrollOptions{.freeScrollOnTarget_TD = true});
    // A row that folds says so before its first step; anything else that may move them changes the screen first.
    following_ = true;
    Stage::instance().followChanges({this, &NewMailPage::followRows});
    on(InsertText::FOLDS, this, &NewMailPage::followRows);
    // The card got its new height after the rows were laid out, so end_ reaches its place below it
    // on the next tick.
    followRows();
}

void NewMailPage::followRows()
{
    if (following_)
        on(Event::ENTER_FRAME, this, &NewMailPage::layOutRows);
}

void NewMailPage::layOutRows()
{
    // A pass whose own steps ask for no repaint has moved nothing, so the ticks can stop. While a
    // row is still folding, the count differs and the next tick lays out again.
    const quint64 changesBefore = Stage::instance().repaintRequests();
    bodyBack_->setY(header_->layOut());
    body_->setPosition(bodyBack_->position() + bodyInset_);
    end_->setY(bodyBack_->y() + bodyBack_->height());
    if (Stage::instance().repaintRequests() == changesBefore)
        off(Event::ENTER_FRAME, this, &NewMailPage::layOutRows);
}

void NewMailPage::leave()
{
    // Cleared first, so that nothing header_->leave() sets off can make followRows() listen for
    // ticks again.
    following_ = false;
    off(Event::ENTER_FRAME, this, &NewMailPage::layOutRows);
    header_->leave();
    NewMailManagerInstance::cansel();
}

// Starting

void NewMailPage::setUp2(const Row& mail)
{
    myMailModel = mail;
    service_mailSourceLoader = nullptr;
    record_ = nullptr;
    shown_ = false;
    ++startNumber_;
}

void NewMailPage::setVisible(bool visible)
{
    Clip::setVisible(visible);
    if (visible && header_)
        beginWork();
}

void NewMailPage::beginWork()
{
    if (service_mailSourceLoader)
        return;
    preLoader_->setVisible(true);
    container_->setVisible(false);
    const quint64 start = ++startNumber_;
    service_mailSourceLoader = make<GetLetterDetailReq>();
    service_mailSourceLoader->on(Event::COMPLETE, this, [this, start] {
        if (start != startNumber_)
            return;
        record_ = service_mailSourceLoader->data;
        controllLoaders(start);
    });
    service_mailSourceLoader->on(WebEvent::FAILED, this, [this, start](const WebEvent& failure) {
        if (start == startNumber_)
            tellFailure(failure);
    });
    pendingLoads_ = 1;

    // A draft row goes before the kept letter and takes its place once shown. A kept letter skips
    // controllLoaders(), so its notes, follow-up choice and keptAsItCame stay as they were left.
    if (myMailModel && myMailModel->LetterCode) {
        startDraft();
    } else if (lastMailDetail) {
        myMailModel = lastMailInboxModel;
        setUp3(lastMailDetail);
    } else {
        OldYaddashts.clear();
        NewYaddashts.clear();
        record_ = std::make_shared<LetterDetailModel>();
        myMailModel = std::make_shared<InboxModel>();
        NewMailManagerInstance::getDefaultSenderEmzaParvandeDabirkhane(
            record_, {this, [this, start] { controllLoaders(start); }});
    }
}

void NewMailPage::startDraft()
{
    const quint64 start = startNumber_;
    // Set before either load begins, because a row that brings its notes counts one down at once,
    // inside takeNotes().
    pendingLoads_ = 2;
    OldYaddashts.clear();
    NewYaddashts.clear();
    if (myMailModel->Response) {
        takeNotes(myMailModel->Response);
    } else {
        service_inboxModel = make<GetInboxModel>(Policy::Live);
        service_inboxModel->on(Event::COMPLETE, this, [this, start] {
            if (start == startNumber_)
                takeNotes(service_inboxModel->data ? service_inboxModel->data->Response : std::nullopt);
        });
        // When the notes cannot be had, their load still counts as done, and the letter opens
        // without them.
        service_inboxModel->on(Event::UNLOAD, this, [this, start] { controllLoaders(start); });
        service_inboxModel->load(myMailModel->LetterCode);
    }
    // A sent-box row loads its letter by LetterCodeParent, though its notes are asked for by its
    // own LetterCode.
    service_mailSourceLoader->load(myMailModel->isLoadedFromSentBox ? myMailModel->LetterCodeParent
                                                                    : myMailModel->LetterCode);
}

void NewMailPage::takeNotes(const std::optional<List>& notes)
{
    OldYaddashts.clear();
    for (const Value& note : notes.value_or(List()))
        OldYaddashts << note[u"Text"].toText();
    NewYaddashts.clear();
    controllLoaders(startNumber_);
}

void NewMailPage::controllLoaders(quint64 start)
{
    // The start is tested first, so a late answer does not lower the count. For a draft, the first
    // answer takes it from 2 to 1 and returns; the second takes it to 0 and shows the letter.
    if (start != startNumber_ || --pendingLoads_ > 0)
        return;
    followUpFlag = false;
    const bool fromServer = myMailModel && myMailModel->LetterCode;
    // Body and kind are noted before setUp3(), because showing the letter fills in a kind where it
    // has none.
    keptBody = fromServer && !record_->Bodies.empty() ? record_->Bodies.front()->FileImage : nullptr;
    keptBodyKind = fromServer ? record_->Letter->LetterDraftTypeKind.toText() : QString();
    record_->SyncAttachments = record_->SyncBodies = record_->SyncFirstReceiver = record_->SyncRelations = true;
    if (record_->Letter->LetterTemplateId.isNull())
        record_->Letter->LetterTemplateId = noTemplate;
    setUp3(record_);
    // Taken last, so that the fields filled in above do not count as edits in hasUnsavedWork().
    keptAsItCame = contentOf(*record_);
}

void NewMailPage::setUp3(const Letter& letter)
{
    // beginWork() takes the presence of a request as the sign that the view has started, so one is
    // made even if nothing is to be loaded.
    if (!service_mailSourceLoader)
        service_mailSourceLoader = make<GetLetterDetailReq>();
    service_mailSourceLoader->cansel();
    service_mailSourceLoader->data = letter;
    record_ = letter;
    shown_ = true;
    preLoader_->setVisible(false);
    container_->setVisible(true);
    updateHoleInterface();
}

void NewMailPage::cancelStart()
{
    if (service_mailSourceLoader)
        service_mailSourceLoader->cansel();
    if (service_inboxModel)
        service_inboxModel->cansel();
    NewMailManagerInstance::cansel();
}

// Showing

void NewMailPage::updateHoleInterface()
{
    if (!letter())
        return;
    header_->showAll();
    updateButtonsInterfaceAndInputInterface();
    lastMailDetail = record_;
    lastMailInboxModel = myMailModel;
    keptFor = account();
}

// A letter whose kind is empty or none of the three goes round again with the remembered kind, and
// only that later pass stores the kind and sets up the body. With nothing remembered it becomes a
// WebEditor letter, with type_mc on frame 2.
void NewMailPage::updateButtonsInterfaceAndInputInterface(const OptionalText& kind)
{
    for (const char* marker : {"type_mc", "pen_mc", "attach_mc"})
        kindMarkers_->part<Clip>(marker).gotoAndStop(1);
    if (kind)
        record_->Letter->LetterDraftTypeKind = *kind;
    const QString shown = record_->Letter->LetterDraftTypeKind.toText();
    if (shown == Constants::LetterDraftTypeKinds_Doodle)
        kindMarkers_->part<Clip>("pen_mc").gotoAndStop(2);
    else if (shown == Constants::LetterDraftTypeKinds_FileEditor)
        kindMarkers_->part<Clip>("attach_mc").gotoAndStop(2);
    else if (shown == Constants::LetterDraftTypeKinds_WebEditor)
        kindMarkers_->part<Clip>("type_mc").gotoAndStop(2);
    else
        return updateButtonsInterfaceAndInputInterface(rememberedKind());
    rememberKind(shown);
    body_->setUp2(record_);
}

bool NewMailPage::marks(const QString& kind) const
{
    const char* marker = kind == Constants::LetterDraftTypeKinds_Doodle       ? "pen_mc"
                         : kind == Constants::LetterDraftTypeKinds_FileEditor ? "attach_mc"
                                                                              : "type_mc";
    return kindMarkers_->part<Clip>(marker).currentFrame() == 2;
}

bool NewMailPage::isPen() const
{
    return marks(Constants::LetterDraftTypeKinds_Doodle);
}

void NewMailPage::changePenType()
{
    if (isPen())
        body_->selectDoodleThemp();
}

void NewMailPage::refresh(bool updateTheInterface)
{
    // The order matters: the loads are stopped before setUp2() lets go of the request, and the
    // kept letter is forgotten before beginWork(), which would otherwise show it again. Without
    // setUp2(), beginWork() would return at once, as the view would still count as started.
    cancelStart();
    forgetKeptLetter();
    setUp2(nullptr);
    if (updateTheInterface)
        beginWork();
}

bool NewMailPage::hasUnsavedWork() const
{
    const Letter shown = letter();
    if (!shown)
        return false;
    // keptAsItCame is static like the kept letter, so the comparison also holds in a later view
    // that shows the same letter.
    return body_->edited() || followUpFlag || !NewYaddashts.isEmpty() || contentOf(*shown) != keptAsItCame;
}

// For the new-letter page

void NewMailPage::attachAFile()
{
    header_->attachAFile();
}

void NewMailPage::saveMyLetter()
{
    submission_->saveMyLetter();
}

void NewMailPage::saveAndSendLetter()
{
    submission_->saveAndSendLetter();
}

} // namespace orvanta
