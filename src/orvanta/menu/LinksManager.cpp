/*
 * Folds and unfolds sub-lists by setting targets and letting a frame handler move towards them.
 * Each top entry has a closed position, and the entries below an open one are pushed down by the
 * height of its visible sub-entries. A press goes through checkSubmenus(), which first sets
 * everything to closed and then opens at most one entry. anim() moves entries, lists and masks
 * together and detaches itself once all have arrived.
 */
#include "orvanta/menu/LinksManager.h"

#include "content/AppEvent.h"
#include "controls/sliderMenu/SliderManager.h"

namespace orvanta {

namespace {

constexpr double drawnMaskHeight = 100;
constexpr double unnoticeable = 0.1;

// With a speed of 4, the way from 0 to 100 goes 25, then 43.75. Closer than 0.1 it returns the
// target itself, which lets anim() test for arrival with ==.
double stepToward(double value, double target)
{
    return std::abs(target - value) < unnoticeable ? target : value + (target - value) / LinksManager::animSpeed;
}

void closeSliderMenu()
{
    SliderManager::hide();
}

} // namespace

void LinksManager::addMenu(const std::shared_ptr<DynamicMenuElement>& newLink, double currentY)
{
    newLink->setY(currentY);
    newLink->on(AppEvent::PAGE_CHANGES, this, &LinksManager::checkSubmenus);
    menus_.push_back({.element = newLink, .closedY = currentY, .targetY = currentY});
}

void LinksManager::addSubMenu(const std::shared_ptr<DynamicMenuElement>& subLink)
{
    if (menus_.empty() || !menus_.back().element->parent())
        throw std::logic_error("You have to add menu to stage befro addSubMenus");
    Entry& entry = menus_.back();
    if (entry.subElements.empty()) {
        // List and mask go into the top entry's own parent, so that anim() can place all three in
        // the same coordinates.
        entry.subList = share(entry.element->parent()->add<Clip>());
        entry.mask = share(entry.element->parent()->add<Shape>());
    } else {
        subLink->setY(entry.subElements.back()->y() + entry.subElements.back()->height());
    }
    entry.subList->addChild(entry.subElements.emplace_back(subLink));
    subLink->on(AppEvent::PAGE_CHANGES, &closeSliderMenu);
}

void LinksManager::startAnimation()
{
    for (const Entry& entry : menus_) {
        if (!entry.subList)
            continue;
        // Drawn only now, when all sub-entries are in and the list has its full width. The drawn
        // height is just a base for scaling.
        entry.mask->graphics().fillRect({0, 0, entry.subList->width(), drawnMaskHeight}, Qt::black);
        entry.mask->setScaleY(0);
        entry.subList->setMask(entry.mask);
    }
    resetMaskAndPose();
}

DynamicMenuElement* LinksManager::getMainMenu(int menuIndex) const
{
    return menuIndex >= 0 && menuIndex < std::ssize(menus_) ? menus_[std::size_t(menuIndex)].element.get() : nullptr;
}

DynamicMenuElement* LinksManager::getLink(int mainIndex, int subIndex) const
{
    if (!getMainMenu(mainIndex))
        return nullptr;
    const auto& elements = menus_[std::size_t(mainIndex)].subElements;
    return subIndex >= 0 && subIndex < std::ssize(elements) ? elements[std::size_t(subIndex)].get() : nullptr;
}

void LinksManager::setShown(DynamicMenuElement* element, bool shown)
{
    // An unchanged state returns early, so that repeated counts do not start the animation again.
    if (!element || element->visible() == shown)
        return;
    element->setVisible(shown);
    openThisMenu();
}

void LinksManager::checkSubmenus(const AppEventContent& request)
{
    // Read before the reset clears it: pressing the open entry then finds its own index here and
    // leaves it closed.
    const auto wasOpen = lastOpenedMenuIndex_;
    resetMaskAndPose();

    const bool hasSubLinks = !request.linkData->subLinks.empty();
    for (std::size_t index = 0; hasSubLinks && index < menus_.size(); ++index) {
        if (menus_[index].element.get() == request.currentTarget() && index != wasOpen)
            lastOpenedMenuIndex_ = index;
    }
    openThisMenu();
    if (!hasSubLinks || Constants::close_slidermenu_on_any_page_selects)
        closeSliderMenu();
}

// Sets the targets only; what is open folds up over the following frames.
void LinksManager::resetMaskAndPose()
{
    lastOpenedMenuIndex_.reset();
    for (Entry& entry : menus_) {
        entry.targetY = entry.closedY;
        entry.targetMaskHeight = 0;
    }
    on(Event::ENTER_FRAME, this, &LinksManager::anim);
}

void LinksManager::openThisMenu()
{
    if (!lastOpenedMenuIndex_)
        return;
    Entry& open = menus_[*lastOpenedMenuIndex_];
    // Laid out afresh, as sub-entries may have been hidden or shown. With three of 30 and the
    // middle one hidden, they stand at 0, 30 and 30, and the list opens to 60.
    open.targetMaskHeight = 0;
    for (const auto& element : open.subElements) {
        element->setY(open.targetMaskHeight);
        if (element->visible())
            open.targetMaskHeight += element->height();
    }
    // Counted from the closed position, not the current one, so that calling this again does not
    // push the entries further.
    for (std::size_t index = *lastOpenedMenuIndex_ + 1; index < menus_.size(); ++index)
        menus_[index].targetY = menus_[index].closedY + open.targetMaskHeight;
    on(Event::ENTER_FRAME, this, &LinksManager::anim);
}

void LinksManager::anim()
{
    bool arrived = true;
    for (const Entry& entry : menus_) {
        const double top = stepToward(entry.element->y(), entry.targetY);
        entry.element->setY(top);
        arrived &= top == entry.targetY;
        if (!entry.subList)
            continue;

        // The list hangs from the entry's position in this frame, so no gap opens while both move.
        const double bottom = top + entry.element->height();
        const double shownHeight = stepToward(entry.mask->height(), entry.targetMaskHeight);
        entry.subList->setY(bottom);
        entry.mask->setY(bottom);
        entry.mask->setHeight(shownHeight);
        arrived &= shownHeight == entry.targetMaskHeight;
    }
    if (arrived)
        off(Event::ENTER_FRAME, this, &LinksManager::anim);
}

} // namespace orvanta
