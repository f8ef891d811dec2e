/*
 * Builds page requests from a type and an id, or from a link whose page is looked up in Contents.
 * Building one from a link also makes its copy of the link the current one, which currentPage()
 * reads.
 */
#include "content/AppEvent.h"

#include "content/Contents.h"
#include "content/History.h"

namespace orvanta {

AppEvent::AppEvent(const QString& pageType, EventType type, const QString& pageID, bool reload)
    : Event(type, true), myType(pageType), myID(pageID == id_not_set ? pageType : pageID), reload(reload)
{
}

const AppEventContent* AppEvent::asContent() const
{
    return dynamic_cast<const AppEventContent*>(this);
}

AppEventContent AppEvent::refreshEvent()
{
    AppEventContent request;
    // Sets both marks that isRefereshEvent() accepts. Having no link, the request already stays
    // out of the history.
    request.myType = refresh;
    request.myID = id_not_set;
    return request;
}

AppEventContent::AppEventContent(const SharedLink& link, bool skipHistory, bool reload)
    : AppEvent({}, PAGE_CHANGES, {}, reload),
      linkData(link ? link->clone() : std::make_shared<LinkData>()),
      pageData(link ? Contents::getPage(link->id) : std::make_shared<PageData>()),
      SkipHistory(skipHistory || !link)
{
    // The base was built with empty texts, because type and id are taken from the page and the
    // link copy made after it.
    myType = pageData->type;
    myID = linkData->id;
    currentLink = linkData;
}

QString AppEventContent::currentPage()
{
    return currentLink ? currentLink->id : Contents::homeID;
}

bool AppEventContent::backAvailable()
{
    return History::backAvailable();
}

AppEventContent AppEventContent::lastPage()
{
    return History::lastPage();
}

} // namespace orvanta
