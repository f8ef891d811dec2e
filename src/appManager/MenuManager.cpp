#include "appManager/MenuManager.h"

#include "base/DeepPart.h"
#include "content/MenuEvent.h"

namespace orvanta {

void MenuContainer::setUp(const AppEvent* request)
{
    if (thisPageHasMenu()) {
        removeContent();
        dispatch(MenuEvent(MenuEvent::MENU_DELETED, nullptr, true));
    }
    const AppEventContent* page = request ? request->asContent() : nullptr;
    if (page && createContent(page->pageData->menuType)) {
        passPageData(*page);
        announceMenu();
    }
}

void MenuContainer::announceMenu()
{
    dispatch(MenuEvent(MenuEvent::MENU_READY, content(), true));
}

void MenuManager::init()
{
    stop();
    container_ = &deepPart<MenuContainer>(*this);
    on(Event::ENTER_FRAME, this, &MenuManager::step);
}

void MenuManager::setUp(const AppEventContent* request)
{
    toEvent_ = request && request->myType != AppEvent::home ? request->keep() : nullptr;
    wantedType_ = request ? request->pageData->menuType : QString();
    step();
}

void MenuManager::step()
{
    if (wantedType_ != shownType_) {
        dispatch(MenuEvent(MenuEvent::MENU_DELETED, nullptr, true));
        leaving_ = !stepOut(*container_, animateInternalPages_);
        if (!leaving_) {
            shownType_ = wantedType_;
            container_->setUp(toEvent_.get());
        }
    } else if (container_->thisPageHasMenu()) {
        if (std::exchange(leaving_, false))
            container_->announceMenu();
        stepIn(*container_, animateInternalPages_);
    }
}

} // namespace orvanta
