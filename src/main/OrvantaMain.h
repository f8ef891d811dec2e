#pragma once

#include "appManager/AppWithContent.h"
#include "platform/events/Clock.h"

namespace orvanta {

/// The application's outermost clip. Building it sets every service up, in order; it also holds the rules that depend
/// on this application's layout: its anchors and sizes, the drawer's lock, and the way back to the sign-in screen.
class OrvantaMain : public AppWithContent {
public:
    OrvantaMain();

protected:
    void beforeChildren() override;
    void init() override;

    void startApp() override;
    bool managePages(AppEvent& request) override;
    void hopePageOppened(bool isHome) override;
    void controllBackButton(KeyboardEvent& key) override;

private:
    void anchorLayout();
    void beforeResize();
    void applyScreenSize();

    void closeDrawerBesidePress(const MouseEvent& press);
    void lockDrawerAtHome(const AppEvent& request);
    void logOutOnExit(const AppEvent& request);
    void returnHome();

    Clip* sliderMenuMC = nullptr;
    Clip* topMenuAreaMC = nullptr;
    PageManager* pageContanierMC = nullptr;
    SharedLink link_fullScreenErjaPage;
};

} // namespace orvanta
