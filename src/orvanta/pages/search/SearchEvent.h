#pragma once

#include "platform/events/Event.h"
#include "platform/values/Model.h"
#include "service/webService/types/InboxModel.h"

namespace orvanta {

/// What a search form tells its page. Bubbles.
class SearchEvent : public Event {
public:
    /// A page of letters has arrived.
    static constexpr EventType NEW_LIST_RECEIVED = "NEW_LIST_RECEIVED";
    /// A search request failed or was cut off, so no further page of that search will come.
    static constexpr EventType SEARCH_STOPPED = "SEARCH_STOPPED";

    explicit SearchEvent(EventType type, Models<InboxModel> mails = {}, quint32 itemCount = 0, quint32 pageIndex = 0)
        : Event(type, true), mails(std::move(mails)), itemCount(itemCount), pageIndex(pageIndex)
    {
    }

    Models<InboxModel> mails;
    /// Of the whole search.
    quint32 itemCount;
    /// 0 for the first page.
    quint32 pageIndex;
};

} // namespace orvanta
