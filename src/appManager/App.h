#pragma once

#include "content/AppEvent.h"
#include "platform/display/Clip.h"

namespace orvanta {

class Intro;
class MainAnim;
class MenuManager;
class PageManager;
class TitleEvent;
class TitleManager;

/// The shell: the outermost clip, which decides on every request for a page and has the managers in its artwork carry
/// it out. Only the page manager is required. The home state is no page, but what the artwork shows without one.
class App : public Clip {
public:
    explicit App(bool autoPlayThePageMusics = false, bool skipAllAnimations = false);

    /// The request of the page shown, or of the home state, that was accepted last; a refresh leaves it as it is. Null
    /// until the application has started.
    static inline std::shared_ptr<AppEvent> currentAppEvent;
    /// Pages, bars and the shell animation jump to the end of each transition.
    static inline bool skipAnimations = false;

    /// The top bar of the page on screen; null while there is none, or it is leaving.
    static DisplayObject* currentMenu() { return _currentMenu; }
    static bool isInHome() { return is_in_home; }
    /// Creates the page on screen again.
    static void refresh();

    /// Called with the id of each accepted request that was built from a link.
    virtual void setPageId(const QString&) {}

    void stopIntro();
    /// Without an intro, the application starts at once.
    void playIntro();
    void skipIntro();
    /// Puts the intro back on top of everything, at its first frame, until it is finished. `shown` runs once it has
    /// faded in, or at once without an intro.
    void resetIntro(const Callback<>& shown = {});

protected:
    void init() override;

    /// True when the request was accepted.
    virtual bool managePages(AppEvent& request);
    /// Called at construction and for each accepted request, with whether that is the home state.
    virtual void hopePageOppened(bool) {}
    /// Hands the request accepted last to the managers.
    virtual void changePage();
    virtual void controllBackButton(KeyboardEvent& key);
    virtual void appIsStarts();
    virtual void backToHomePage();
    virtual void showExternalPages();

    /// Takes the intro away and starts the application at its home page.
    void finishIntro();
    static bool isBackKey(const KeyboardEvent& key);
    PageManager& pageManager() const { return *pageManagerObject; }

private:
    bool drops(const AppEvent& request) const;
    void changeTitle(TitleEvent& event);

    static inline Weak<App> ME;
    static inline Weak<DisplayObject> _currentMenu;
    static inline bool is_in_home = true;
    /// Each accepted request with page data changes the music.
    static inline bool AutoPlayThePageMusics = false;

    PageManager* pageManagerObject = nullptr;
    MenuManager* menuManagerObject = nullptr;
    TitleManager* titleManager = nullptr;
    Intro* introMC = nullptr;
    MainAnim* mainAnim = nullptr;
    /// The request accepted last, a refresh too, which the managers are to carry out.
    std::shared_ptr<AppEvent> toCarryOut_;
};

} // namespace orvanta
