/*
 * Runs a page change over several ticks. While the requested event is due against the current one,
 * the old page steps out; the request then becomes the current one, its page is created, and later
 * ticks step it in. The container builds the page, adds a scroller if asked, hands over the data
 * and introduces the top bar, which may appear before or after the page.
 */
#include "appManager/PageManager.h"

#include "appManager/AppWithContent.h"
#include "base/DeepPart.h"
#include "content/MenuEvent.h"
#include "controls/ScrollZK.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"

namespace orvanta {

void PageContainer::init()
{
    ContentContainer::init();
    // The stage hears of a new bar after the shell has recorded it.
    Stage::instance().on(MenuEvent::MENU_READY, this, &PageContainer::introduceMenu);
}

void PageContainer::setUp(const AppEvent* request)
{
    if (currentPage()) {
        removeContent();
        Application::collectGarbage();
    }
    if (ScrollZK* scroller = std::exchange(scrollerMC, nullptr))
        scroller->unLoad();
    menuType_.clear();
    knownMenu_ = nullptr;
    // A request that carries no content still shows its page, but without data, scroller or top
    // bar.
    if (!request || !createContent(request->myType) || !request->asContent())
        return;

    const PageData& page = *request->asContent()->pageData;
    if (page.scrollAble)
        addScroller(page);
    menuType_ = page.menuType;
    passPageData(*request);
    introduceMenu();
}

void PageContainer::addScroller(const PageData& page)
{
    ScrollOptions options{.activeEffect = page.scrollEffect};
    if (page.scrollWidth != 0 && page.scrollHeight != 0)
        options.targetArea = QRectF(0, 0, page.scrollWidth, page.scrollHeight);
    else
        options.freeScrollOnTarget_TD = true;
    scrollerMC = make<ScrollZK>(content(), AppWithContent::contentRect(), options);
}

void PageContainer::introduceMenu()
{
    // While transitions overlap, the bar on screen may be another page's.
    DisplayObject* menu = App::currentMenu();
    const ClassInfo* type = menu ? Obj::getObjectClass(*menu) : nullptr;
    // Tried both when the page is created and when a bar is ready, so the order of the two does
    // not matter. The page hears only of a bar of the class it asked for, and not twice in a row
    // of the same one.
    if (!content() || !type || type->name != menuType_ || menu == knownMenu_)
        return;
    knownMenu_ = menu;
    content()->dispatch(MenuEvent(MenuEvent::MENU_READY, menu));
}

void PageManager::init()
{
    stop();
    pageContainer = &deepPart<PageContainer>(*this);
    followRequests();
}

void PageManager::setUp(const AppEvent& request)
{
    toEvent = request.keep();
    followRequests();
}

void PageManager::followRequests()
{
    on(Event::ENTER_FRAME, this, &PageManager::step);
}

// With page "a" current, a request for "a" is not due unless it asks for a reload, while one for
// "b" is due until step makes it the current event.
bool PageManager::changeIsDue() const
{
    return toEvent->myType == AppEvent::home || toEvent->myType == AppEvent::refresh || toEvent->reload ||
           toEvent->myID != myCurrentEvent->myID;
}

void PageManager::step()
{
    if (!changeIsDue()) {
        // In place, it has nothing to do until the next request.
        if (stepIn(*pageContainer, animateInternalPages))
            off(Event::ENTER_FRAME, this, &PageManager::step);
        return;
    }
    // A request that arrives during the exit replaces the target, and the exit goes on. If it
    // names the page that is still current, the change is no longer due and that page steps back
    // in.
    if (!stepOut(*pageContainer, animateInternalPages))
        return;

    // The reload flag is cleared, and a refresh replaced by the current event, because either
    // would keep the change due and the page would be created again and again.
    toEvent->reload = false;
    if (toEvent->myType == AppEvent::refresh)
        toEvent = myCurrentEvent;
    else
        myCurrentEvent = toEvent;
    // The home state stays due for ever, so its listener is removed here and not by the branch for
    // a completed entry.
    if (myCurrentEvent->myType != AppEvent::home)
        pageContainer->setUp(myCurrentEvent.get());
    else
        off(Event::ENTER_FRAME, this, &PageManager::step);
}

} // namespace orvanta
