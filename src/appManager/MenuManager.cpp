/*
 * Swaps the top bar by comparing the wanted class name with the shown one on each step. While they
 * differ the old bar steps out; the container then creates the new one from the kept request, and
 * it steps in. Deleted and ready events keep the shell informed.
 */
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
    menuContainer = &deepPart<MenuContainer>(*this);
    on(Event::ENTER_FRAME, this, &MenuManager::step);
}

void MenuManager::setUp(const AppEventContent* request)
{
    toEvent = request && request->myType != AppEvent::home ? request->keep() : nullptr;
    wantedType_ = request ? request->pageData->menuType : QString();
    on(Event::ENTER_FRAME, this, &MenuManager::step);
    step();
}

void MenuManager::step()
{
    if (wantedType_ != shownType_) {
        dispatch(MenuEvent(MenuEvent::MENU_DELETED, nullptr, true));
        leaving_ = !stepOut(*menuContainer, animateInternalPages);
        if (!leaving_) {
            // Recorded even if the bar cannot be created: the names then agree, and the last
            // branch ends the listener instead of trying again on each tick.
            shownType_ = wantedType_;
            menuContainer->setUp(toEvent.get());
        }
    } else if (menuContainer->thisPageHasMenu()) {
        // The wanted class became the shown one again during the exit. The bar survives, but the
        // shell was told that it was deleted, so it has to be announced anew.
        if (std::exchange(leaving_, false))
            menuContainer->announceMenu();
        if (stepIn(*menuContainer, animateInternalPages))
            off(Event::ENTER_FRAME, this, &MenuManager::step);
    } else {
        off(Event::ENTER_FRAME, this, &MenuManager::step);
    }
}

} // namespace orvanta
