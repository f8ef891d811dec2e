/*
 * Shows the shared referral records as one link per group and turns the events that bubble up from
 * the rows into changes of ErjaManager::refers. Most changes end in rebuildList, which sorts the
 * records, cuts them into groups and hands the list a fresh page. Picking a receiver runs from
 * pickReceiver, through a load if no contacts are held yet, to showContacts and addReceiver. The
 * group number noted at the start links the chosen person to the right group at the end.
 */
#include "orvanta/pages/erja/ErjaPageFull.h"

#include "base/Constants.h"
#include "content/History.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/displayPages/DynamicLinks.h"
#include "controls/popForm/PopButton.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/ErjaChoices.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferEvent.h"
#include "service/webService/types/LetterReceiverModel.h"
#include "service/webService/webCallers/ChoiceRequests.h"

namespace orvanta {

namespace {

constexpr quint32 contactsRepeatMs = 4'000;

/// A record without a group number, such as a proposed receiver of a reply, is a group by itself.
bool shareGroup(const SharedReceiver& first, const SharedReceiver& second)
{
    // The identity test lets a record without a number match itself. The test for zero or more
    // keeps two such records, both numbered -1 for instance, from being taken for one group.
    return first == second || (first->getContentId() >= 0 && first->getContentId() == second->getContentId());
}

/// One link for each group of the sorted records, the last group first.
Links groupLinks(const Receivers& records)
{
    Links links;
    std::shared_ptr<Receivers> group;
    for (const SharedReceiver& record : records) {
        // Only neighbours are compared, so the records must arrive sorted. Numbers 0, 0, 1 give
        // the groups {0, 0} and {1}, which the reversal below turns into {1}, {0, 0}.
        if (!group || !shareGroup(group->front(), record)) {
            group = std::make_shared<Receivers>();
            links.emplace_back(std::make_shared<LinkData>())->dynamicData = group;
        }
        group->push_back(record);
    }
    std::ranges::reverse(links);
    return links;
}

} // namespace

void ErjaPageFull::init()
{
    // The counter is shared by all instances, so a newly made page gets an id that the one before
    // it did not have.
    ++erjaPageId;
    bar_ = &part<Clip>("bottmoMenu_mc");
    list_ = &part<DynamicLinks>("groups_mc");
    bar_->part("send_mc").on(MouseEvent::CLICK, this, [this] { send(false); });
    bar_->part("send_move_mc").on(MouseEvent::CLICK, this, [this] { send(true); });
    bar_->part("add_mc").on(MouseEvent::CLICK, this, &ErjaPageFull::addGroup);

    const auto contacts = service_GetReferReceiverContactReq = make<GetReferReceiverContactReq>(Policy::CacheFirst);
    contacts->on(Event::COMPLETE, this, &ErjaPageFull::showContacts);
    contacts->on(Event::UNLOAD, this,
                 [this] { repeatOrEndWait(*service_GetReferReceiverContactReq, contactsRepeatMs); });
    // Leaving the page cancels a contact request that is still under way.
    on(Event::REMOVED_FROM_STAGE, contacts.get(), &WebServiceCaller::cansel);

    on(RefferEvent::REFFER_ADD_RECEIVER, this, &ErjaPageFull::pickReceiver);
    // No rebuild here: the row that sends this has already taken the receiver out of its own group
    // and redrawn itself.
    on(RefferEvent::REFFER_DELETE_RECEIVER, this,
       [](const RefferEvent& removal) { std::erase(ErjaManager::refers, removal.receiver); });
    on(RefferEvent::REFFER_DELETE_REFFER, this, &ErjaPageFull::askToDeleteGroup);
}

void ErjaPageFull::setUp(const SharedPage&)
{
    bar_->part<PopButton>("send_move_mc").setUp(Lang::t("refer_move_send"), 0, PopLook::send);
    bar_->part<PopButton>("send_mc").setUp(Lang::t("refer_send"), 0, PopLook::send);
    bar_->part<PopButton>("add_mc").setUp(Lang::t("refer_add"), 0, PopLook::add);

    const QRectF area = Constants::pagesSize();
    bar_->setY(area.height());
    list_->setWidth(area.width());
    // The list ends where the bar begins, so the bar has to be placed first.
    list_->setHeight(bar_->boundsInParent().top());
    list_->changeDeltaXY(0, 0);
    rebuildList();
}

void ErjaPageFull::rebuildList()
{
    // Runs after a deletion too, so removing the last group leaves a new one in its place.
    if (ErjaManager::refers.empty())
        ErjaManager::addNewErjaContentGroup();
    // Stable, so that each leader stays ahead of its receivers.
    std::ranges::stable_sort(ErjaManager::refers, {}, &LetterReceiverModel::getContentId);

    const auto page = std::make_shared<PageData>();
    page->id = "refer_full_" + QString::number(erjaPageId);
    page->links1 = groupLinks(ErjaManager::refers);
    list_->setUp(page);
}

void ErjaPageFull::addGroup()
{
    // A new id makes the list drop its scroll position, which suits a new group that appears at
    // the top. Adding a receiver or deleting a group keeps the id, and with it the place.
    ++erjaPageId;
    ErjaManager::addNewErjaContentGroup();
    rebuildList();
}

void ErjaPageFull::askToDeleteGroup(const RefferEvent& request)
{
    removeThisReffer = request.receiver;
    Hints::ask({}, Lang::t("are_you_sure_to_delete_reffer"), {this, &ErjaPageFull::deleteGroup});
}

void ErjaPageFull::deleteGroup()
{
    // removeThisReffer holds its own reference to the record, so it stays valid for the comparison
    // while the list is being shortened.
    std::erase_if(ErjaManager::refers,
                  [this](const SharedReceiver& record) { return shareGroup(record, removeThisReffer); });
    rebuildList();
}

void ErjaPageFull::pickReceiver(const RefferEvent& request)
{
    selectedRefferCode = request.contentId;
    // Contacts that are already held are shown at once. Otherwise a load with no search text
    // starts, and its COMPLETE event leads to showContacts as well.
    if (service_GetReferReceiverContactReq->data.empty())
        waitForContacts("");
    else
        showContacts();
}

void ErjaPageFull::waitForContacts(const QString& searchText)
{
    Hints::pleaseWait({service_GetReferReceiverContactReq.get(), &WebServiceCaller::cansel});
    service_GetReferReceiverContactReq->load(searchText);
}

void ErjaPageFull::showContacts()
{
    // The last callback serves the search: a new text starts another load, and its result opens
    // this selector again.
    Hints::selector(Lang::t("select_receiver"), {}, ErjaChoices::contacts(service_GetReferReceiverContactReq->data),
                    {this, &ErjaPageFull::addReceiver}, {this, &ErjaPageFull::waitForContacts});
}

void ErjaPageFull::addReceiver(const PopMenuEvent& choice)
{
    const auto person = ErjaChoices::chosenContact(service_GetReferReceiverContactReq->data, choice);
    if (!person)
        return;
    const auto receiver = std::make_shared<LetterReceiverModel>();
    // This number is what puts the new record into its group: it is appended at the very end, and
    // the sort in rebuildList then moves it behind the records with the same number.
    receiver->setContentId(quint32(selectedRefferCode));
    receiver->ContactName = person->ContactName;
    receiver->Code = person->Code;
    receiver->setImage(person->getSenderImage());

    // The same person may appear in several groups, but only once in each.
    const auto isTwin = [&](const SharedReceiver& other) {
        return shareGroup(other, receiver) && other->Code == receiver->Code;
    };
    if (std::ranges::any_of(ErjaManager::refers, isTwin))
        return;
    ErjaManager::refers.push_back(receiver);
    rebuildList();
}

void ErjaPageFull::send(bool andMoveIt)
{
    // One real receiver in any group is enough to send. all_of is also true for an empty list, so
    // that is refused too.
    if (std::ranges::all_of(ErjaManager::refers, &LetterReceiverModel::isFake))
        Hints::show(Lang::t("select_atlist_one_receiver"));
    else
        ErjaManager::sendRefer(andMoveIt, {this, &ErjaPageFull::goBack});
}

void ErjaPageFull::goBack()
{
    dispatch(History::lastPage());
}

} // namespace orvanta
