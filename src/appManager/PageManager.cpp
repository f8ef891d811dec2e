#include "appManager/PageManager.h"

#include "appManager/AppWithContent.h"
#include "base/DeepPart.h"
#include "content/MenuEvent.h"
#include "controls/ScrollZK.h"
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
    removeContent();
    if (ScrollZK* scroller = std::exchange(scroller_, nullptr))
        scroller->unLoad();
    menuType_.clear();
    knownMenu_ = nullptr;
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
    scroller_ = make<ScrollZK>(content(), AppWithContent::contentRect(), options);
}

void PageContainer::introduceMenu()
{
    // While transitions overlap, the bar on screen may be another page's.
    DisplayObject* menu = App::currentMenu();
    const ClassInfo* type = menu ? Obj::getObjectClass(*menu) : nullptr;
    if (!type || type->name != menuType_ || menu == knownMenu_)
        return;
    knownMenu_ = menu;
    content()->dispatch(MenuEvent(MenuEvent::MENU_READY, menu));
}

void PageManager::init()
{
    stop();
    container_ = &deepPart<PageContainer>(*this);
    on(Event::ENTER_FRAME, this, &PageManager::step);
}

bool PageManager::changeIsDue() const
{
    return toEvent_->myType == AppEvent::home || toEvent_->myType == AppEvent::refresh || toEvent_->reload ||
           toEvent_->myID != currentEvent_->myID;
}

void PageManager::step()
{
    if (!changeIsDue())
        return stepIn(*container_, animateInternalPages_);
    if (!stepOut(*container_, animateInternalPages_))
        return;

    toEvent_->reload = false;
    if (toEvent_->myType == AppEvent::refresh)
        toEvent_ = currentEvent_;
    else
        currentEvent_ = toEvent_;
    if (currentEvent_->myType != AppEvent::home)
        container_->setUp(currentEvent_.get());
}

} // namespace orvanta
