#pragma once

#include "appManager/ContentContainer.h"

namespace orvanta {

/// Creates the top bar that a request's page names.
class MenuContainer : public ContentContainer {
public:
    void setUp(const AppEvent* request = nullptr) override;
    Clip* currentMenu() const { return content(); }
    bool thisPageHasMenu() const { return content() != nullptr; }
    /// Sends MenuEvent::MENU_READY up to the shell.
    void announceMenu();
};

/// Swaps the top bar, one frame a tick. A bar stays while consecutive pages name its class.
class MenuManager : public ContentManager {
public:
    /// From now on a bar that has frames of its own makes its own transitions.
    static void activatePageAnimation() { animateInternalPages = true; }

    /// Takes the first step at once. Null means no bar.
    void setUp(const AppEventContent* request);

protected:
    void init() override;

private:
    void step();

    static inline bool animateInternalPages = false;

    MenuContainer* menuContainer = nullptr;
    std::shared_ptr<AppEvent> toEvent;
    QString wantedType_;
    QString shownType_;
    /// The shell has been told that the bar on screen is leaving.
    bool leaving_ = false;
};

} // namespace orvanta
