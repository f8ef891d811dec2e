/*
 * Lays out one group as a row, sizes it to the visible list and keeps its parts in place as the
 * receivers and the options menu change height. Clicks on receivers and the delete button become
 * RefferEvents for the page, while the option events are answered here by opening GroupEditor's
 * dialogs on the group's first record. GroupEditor reports back through a dispatcher shared by all
 * rows, so each row picks out the changes to its own record. setUp depends on its order: the size
 * first, then the note, then the receivers.
 */
#include "orvanta/pages/erja/erjaFullPageElements/ErjaDynamicItem.h"

#include "base/Obj.h"
#include "content/AppEvent.h"
#include "controls/Hints.h"
#include "controls/displayPages/DynamicLinks.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/erjaFullPageElements/GroupEditor.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferEvent.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferOptionMenu.h"
#include "service/webService/types/LetterReceiverModel.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

/// What a new row leaves free of its list's visible height.
constexpr double spaceBelow = 20;
// Passed to repeatOrEndWait when the request for the send types fails to load: 20 seconds, in
// milliseconds.
constexpr quint32 sendTypesRepeatMs = 20'000;

using PartNames = std::initializer_list<const char*>;

void moveParts(const Clip& row, PartNames names, QPointF distance)
{
    for (const char* name : names)
        row.part(name).setPosition(row.part(name).position() + distance);
}

void growParts(const Clip& row, PartNames names, double width, double height)
{
    for (const char* name : names) {
        DisplayObject& part = row.part(name);
        part.setWidth(part.width() + width);
        part.setHeight(part.height() + height);
    }
}

} // namespace

void ErjaDynamicItem::init()
{
    LinkItem::init();
    background_ = &part("back1_mc");
    receivers_ = &part<DynamicLinks>("receivers_mc");
    options_ = &part<RefferOptionMenu>("more_mc");
    receivers_->set_dynamicHeigh();
    receivers_->changeDeltaXY(0, 0);
    // Measured before any receiver is shown; layOut counts the list's growth from this height.
    designedListHeight_ = receivers_->height();
}

void ErjaDynamicItem::setUp(const SharedLink& linkData)
{
    // The row shares this list with its link, so a receiver removed here is still gone when the
    // row is made again from the same link.
    myData = linkData->dynamicData.as<Receivers>();
    // A row that is made again while scrolling may have lost its only record.
    refferInfo = myData->empty() ? std::make_shared<LetterReceiverModel>() : myData->front();
    fitToList();
    // The note takes its sizes from content_mc, so fitToList must have run. It must also exist
    // before showReceivers, whose layOut moves it along.
    note_.emplace(*this, refferInfo);
    listen();
    showReceivers();
    // Such a row may also differ in height from the one that it replaces.
    after(0, {this, &ErjaDynamicItem::reportHeight});
}

void ErjaDynamicItem::fitToList()
{
    const double wider = myParentWidth - background_->width();
    options_->setUp(wider, *refferInfo);
    // The menu is set up first because its height counts here. With a list 600 high, a menu of 100
    // and a background of 300, the row grows by 180 to 480; layOut then adds the menu's 100, which
    // gives 580 and leaves the 20 free.
    const double taller = myParentHeight - options_->height() - spaceBelow - background_->height();

    growParts(*this, {"back1_mc", "card_mc", "content_mc", "frame_mc"}, wider, taller);
    growParts(*this, {"rule_mc"}, wider, 0);
    moveParts(*this, {"title_mc", "no_receiver_mc", "input_type_mc"}, {wider, 0});
    moveParts(*this, {"input_type_mc", "delete_mc"}, {0, taller});
    receivers_->setWidth(receivers_->width() + wider);
}

void ErjaDynamicItem::layOut()
{
    const double listGrowth = receivers_->height() - designedListHeight_;
    const double growth = listGrowth + options_->height();
    // Only the difference from the last call is applied, so a repeated call moves nothing. If the
    // list has grown by 30 above a menu of 100, the first call adds 130; once the list has grown
    // by 60, the next adds 30.
    const double added = growth - std::exchange(growth_, growth);

    // The menu sits below the receivers, so it moves by their growth alone and not by its own
    // height.
    options_->setY(options_->y() + listGrowth - std::exchange(listGrowth_, listGrowth));
    growParts(*this, {"back1_mc", "card_mc"}, 0, added);
    moveParts(*this, {"content_mc", "frame_mc", "input_type_mc", "delete_mc"}, {0, added});
    note_->followArea();
}

void ErjaDynamicItem::reportHeight()
{
    // The row listens for this event itself, so sending it also runs layOut.
    dispatch(DynamicLinks::UPDATE_LINKS_POSITION, true);
}

void ErjaDynamicItem::listen()
{
    const auto askToDelete = [this] { dispatch(RefferEvent(RefferEvent::REFFER_DELETE_REFFER, true, -1, refferInfo)); };
    Obj::setButton(&part("delete_mc"), {this, askToDelete});
    Obj::setButton(&part("add_user_mc"), {this, &ErjaDynamicItem::askForReceiver});
    Obj::setButton(&part("title_mc"), {this, &ErjaDynamicItem::askForReceiver});
    receivers_->on(MouseEvent::CLICK, this, [this] {
        // With one record at most there is no receiver to click on, so a click anywhere in the
        // list asks for one.
        if (myData->size() <= 1)
            askForReceiver();
    });
    receivers_->on(AppEvent::PAGE_CHANGES, this, &ErjaDynamicItem::removeReceiver);
    on(DynamicLinks::UPDATE_LINKS_POSITION, this, &ErjaDynamicItem::layOut);

    on(RefferEvent::REFFER_CHANGE_COPY_TYPE, this, [this] { GroupEditor::chooseCopyType(refferInfo); });
    on(RefferEvent::REFFER_CHANGE_CONFIDENTIAL, this, [this] { GroupEditor::toggleConfidential(refferInfo); });
    on(RefferEvent::REFFER_CHANGE_SEND_TYPE, this, &ErjaDynamicItem::loadSendTypes);
    on(RefferEvent::REFFER_CHANGE_REFFER_TYPE, this, [this] { GroupEditor::chooseReferType(refferInfo); });
    on(RefferEvent::REFFER_CHANGE_ANSWER_DATE, this, [this] { GroupEditor::chooseAnswerDate(refferInfo); });
    GroupEditor::changes.on(GroupEditor::OPTIONS_CHANGED, this, &ErjaDynamicItem::showOptions);
    on(Event::REMOVED_FROM_STAGE, this, &ErjaDynamicItem::stopListening);
}

void ErjaDynamicItem::askForReceiver()
{
    dispatch(RefferEvent(RefferEvent::REFFER_ADD_RECEIVER, true, refferInfo->getContentId()));
}

void ErjaDynamicItem::showReceivers()
{
    const auto page = std::make_shared<PageData>();
    for (const SharedReceiver& record : *myData) {
        // A fake record stays in the group but is not listed, so the group can hold a record and
        // still show the sign for no receivers.
        if (!record->isFake())
            page->links1.push_back(record->linkData());
    }
    receivers_->setUp(page);
    part("no_receiver_mc").setVisible(page->links1.empty());
    layOut();
}

void ErjaDynamicItem::removeReceiver(AppEventContent& request)
{
    // The list reports a request to remove a receiver as a page change; stopped here, it goes no
    // further as one.
    request.stopImmediatePropagation();
    const auto receiver = request.linkData->dynamicData.as<LetterReceiverModel>();
    // This list belongs to the group alone. The event below has the page take the same record out
    // of the shared list.
    std::erase(*myData, receiver);
    showReceivers();
    dispatch(RefferEvent(RefferEvent::REFFER_DELETE_RECEIVER, false, receiver->getContentId(), receiver));
    reportHeight();
}

void ErjaDynamicItem::showOptions(const RefferEvent& change)
{
    if (change.receiver == refferInfo)
        options_->update(*refferInfo);
}

void ErjaDynamicItem::loadSendTypes()
{
    // Going back only ends the wait; the list still opens when it comes.
    Hints::pleaseWait([] {});
    // Clears what an earlier request may have left, so that one answer does not open the list
    // twice.
    stopListening();
    GetLetterReferSendTypeReq& sendTypes = *WebManager::data_foriatCatcher;
    sendTypes.on(Event::COMPLETE, this, &ErjaDynamicItem::offerSendTypes);
    sendTypes.on(Event::UNLOAD, this, [] { repeatOrEndWait(*WebManager::data_foriatCatcher, sendTypesRepeatMs); });
    sendTypes.load();
}

void ErjaDynamicItem::offerSendTypes()
{
    // The request object is shared, so a later load by another row must not open the list here.
    stopListening();
    GroupEditor::chooseSendType(refferInfo);
}

void ErjaDynamicItem::stopListening()
{
    WebManager::data_foriatCatcher->offAll(this);
}

} // namespace orvanta
