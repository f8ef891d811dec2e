#pragma once

#include "base/Constants.h"
#include "orvanta/menu/DynamicMenuElement.h"

namespace orvanta {

class AppEventContent;

/// The drawer's accordion: top entries in a column, of which at most one shows its sub-entries.
///
/// Add each top entry, put it into its container, add its sub-entries, and finally start the animation.
class LinksManager : public EventDispatcher {
public:
    /// Each tick covers one part in this many of the way that is left.
    static inline double animSpeed = Constants::sliderMenu_anim_speed;

    void addMenu(const std::shared_ptr<DynamicMenuElement>& newLink, double currentY);
    /// Under the top entry that was added last. Throws std::logic_error while that one has no parent.
    void addSubMenu(const std::shared_ptr<DynamicMenuElement>& subLink);
    void startAnimation();

    /// Both ignore an index that is out of range.
    void hide(int menuIndex, int subMenuIndex) { setShown(getLink(menuIndex, subMenuIndex), false); }
    void show(int menuIndex, int subMenuIndex) { setShown(getLink(menuIndex, subMenuIndex), true); }
    /// Both give null for an index that is out of range.
    DynamicMenuElement* getMainMenu(int menuIndex) const;
    DynamicMenuElement* getLink(int mainIndex, int subIndex) const;

private:
    struct Entry {
        std::shared_ptr<DynamicMenuElement> element;
        double closedY = 0;
        double targetY = 0;
        std::vector<std::shared_ptr<DynamicMenuElement>> subElements;
        /// Both are null for an entry without sub-entries.
        std::shared_ptr<Clip> subList;
        std::shared_ptr<Shape> mask;
        double targetMaskHeight = 0;
    };

    void setShown(DynamicMenuElement* element, bool shown);
    void checkSubmenus(const AppEventContent& request);
    void resetMaskAndPose();
    void openThisMenu();
    void anim();

    std::vector<Entry> menus_;
    std::optional<std::size_t> lastOpenedMenuIndex_;
};

} // namespace orvanta
