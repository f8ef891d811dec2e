#pragma once

#include "platform/display/Clip.h"

#include <string_view>

namespace orvanta {

/// The drawers that slide in from the edges of the screen, by a drag from the edge or by a button.
/// There is at most one to a side, and at most one is open.
class SliderManager {
public:
    using Side = std::string_view;

    static constexpr Side LEFT_MENU = "leftMenu";
    static constexpr Side TOP_MENU = "topMenu";
    static constexpr Side RIGHT_MENU = "rightMenu";
    static constexpr Side BOTTOM_MENU = "bottomMenu";

    /// Whether the whole root moves aside, rather than the drawer alone.
    static inline bool moveStage = true;

    /// Registers a drawer, closed where it stands now. With `manageFrames` its frame shows how far it is open.
    /// The two switches hold for all drawers. The first drawer must be on the stage.
    static void setMenu(Clip* yourMenu, double deltaSlide, Side menuPosition = LEFT_MENU, bool manageFrames = true,
                        bool moveTheStage = true);

    /// Unlocks and opens a side; without one, the first of left, right, top and bottom that has a drawer.
    static void openMenu(Side menuDirection = {});
    static void hide(bool instanceHide = false);
    /// Unlocks and toggles a side.
    static void switchMenu(Side menuDirection = LEFT_MENU);
    /// Also true while a drawer is being dragged.
    static bool isOpen();

    /// Ignores presses and releases until unLock().
    static void lock(bool closeBeforLock = true);
    static void unLock();
    static bool isLocked();

    /// Keeps an object in place while the root moves.
    static void doNotActOnThisObject(DisplayObject* excludedObject);
};

/// Opens or closes the drawer.
class SliderButtonSwitcher : public Clip {
protected:
    void init() override;
};

} // namespace orvanta
