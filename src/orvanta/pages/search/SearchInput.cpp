/*
 * Runs a paged search for the form derived from it. search() and getNextValues() both end in
 * send(), which marks the search as running and calls the form's sendSearch(); the form answers
 * with takeResults() or failed(). searching_ is true only in between, so a further page cannot
 * overlap a running request, and SEARCH_STOPPED goes out only for a search that was running.
 */
#include "orvanta/pages/search/SearchInput.h"

#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PreLoaderQV.h"
#include "controls/popForm/PopButton.h"
#include "orvanta/pages/search/SearchEvent.h"

namespace orvanta {

void SearchInput::init()
{
    searchButton_ = &part<PopButton>("search_mc");
    searchButton_->setUp(Lang::t("search"), 0, PopLook::search);
    Obj::setButton(searchButton_, {this, &SearchInput::search});
    preLoader_ = Obj::findThisClass<PreLoaderQV>(this);
    if (!preLoader_)
        throw DesignError("A search form needs a PreLoaderQV");
    preLoader_->setVisible(false);
    // The page goes with its forms, and has no use for a last report.
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        // Cleared first, so that cansel() finds no search to report.
        searching_ = false;
        cansel();
    });
}

void SearchInput::setUp(const QRectF& area)
{
    if (std::exchange(isSetUp_, true))
        return;
    searchButton_->setX(area.width() / 2);
    preLoader_->setX(searchButton_->x());
    layOut(area);
}

void SearchInput::setVisible(bool visible)
{
    Clip::setVisible(visible);
    // A form can be hidden before its setUp(), when it has no request to cut off.
    if (!visible && isSetUp_)
        cansel();
}

void SearchInput::search()
{
    if (!canSearch())
        return;
    pageIndex_ = 0;
    send();
}

void SearchInput::getNextValues()
{
    if (searching_)
        return;
    ++pageIndex_;
    send();
}

void SearchInput::send()
{
    searching_ = true;
    showBusy(true);
    sendSearch(pageIndex_);
}

void SearchInput::cansel()
{
    cancelRequests();
    showBusy(false);
    stopSearch();
}

void SearchInput::takeResults(const Models<InboxModel>& mails, quint32 itemCount)
{
    // Reset before the dispatch, because a listener that asks for the next page at once would be
    // turned away by getNextValues().
    searching_ = false;
    showBusy(false);
    dispatch(SearchEvent(SearchEvent::NEW_LIST_RECEIVED, mails, itemCount, pageIndex_));
}

void SearchInput::failed()
{
    showBusy(false);
    stopSearch();
}

void SearchInput::stopSearch()
{
    if (std::exchange(searching_, false))
        dispatch(SearchEvent(SearchEvent::SEARCH_STOPPED));
}

void SearchInput::showBusy(bool busy)
{
    preLoader_->setVisible(busy);
    searchButton_->setVisible(!busy);
}

} // namespace orvanta
