/*
 * Decides on requests for a page and hands the accepted ones to the page, menu and title managers.
 * A request arrives at managePages, which lets drops() refuse it or keeps it in toCarryOut_;
 * changePage then passes it on, at once for the home state or without a shell animation, otherwise
 * when that animation reports its arrival. init() has to come first, as it finds the managers and
 * registers the listeners. The end of the intro leads to appIsStarts, which puts a home request in
 * place without going through managePages.
 */
#include "appManager/App.h"

#include "appManager/ContentSoundManager.h"
#include "appManager/Intro.h"
#include "appManager/MainAnim.h"
#include "appManager/MenuManager.h"
#include "appManager/PageManager.h"
#include "appManager/TitleManager.h"
#include "base/AnimData.h"
#include "base/DeepPart.h"
#include "content/History.h"
#include "content/MenuEvent.h"
#include "content/TitleEvent.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"

namespace orvanta {

App::App(bool autoPlayThePageMusics, bool skipAllAnimations)
{
    // Both settings are static, so they hold for the whole process and the shell constructed last
    // decides.
    AutoPlayThePageMusics = autoPlayThePageMusics;
    skipAnimations = skipAllAnimations;
}

void App::init()
{
    ME = this;
    pageManagerObject = &deepPart<PageManager>(*this);
    menuManagerObject = Obj::findThisClass<MenuManager>(this, true);
    titleManager = Obj::findThisClass<TitleManager>(this, true);
    introMC = Obj::findThisClass<Intro>(this, true);
    mainAnim = Obj::findThisClass<MainAnim>(this, true);

    if (mainAnim)
        mainAnim->on(AppEvent::MAIN_ANIM_IS_READY, this, &App::changePage);
    if (introMC)
        introMC->on(Intro::FINISHED, this, &App::finishIntro);
    else
        appIsStarts();

    on(AppEvent::PAGE_CHANGES, this, &App::managePages);
    on(TitleEvent::CHANGE_TITLE, this, &App::changeTitle);
    Application::events().on(KeyboardEvent::KEY_DOWN, this, &App::controllBackButton);
    is_in_home = true;
    hopePageOppened(true);
    on(MenuEvent::MENU_READY, this, [](MenuEvent& event) { _currentMenu = event.menuTarget; });
    on(MenuEvent::MENU_DELETED, this, [] { _currentMenu = nullptr; });
}

void App::refresh()
{
    if (ME)
        ME->dispatch(AppEvent::refreshEvent());
}

void App::stopIntro()
{
    if (introMC)
        introMC->stop();
}

void App::playIntro()
{
    if (introMC)
        introMC->play();
    else
        appIsStarts();
}

void App::skipIntro()
{
    // Of 40 frames it goes to 39 and plays on, so that the intro still reaches its end by playing.
    if (introMC)
        introMC->gotoAndPlay(introMC->totalFrames() - 1);
}

void App::resetIntro(const Callback<>& shown)
{
    if (!introMC)
        return shown();
    // Left playing, it could still reach its end and be removed.
    introMC->stop();
    // Only an intro that was off the stage starts invisible; one still showing would blink.
    if (!introMC->stage())
        introMC->setAlpha(0);
    addChild(share(introMC));
    AnimData::rewind(introMC);
    AnimData::fadeIn(introMC, shown);
}

void App::finishIntro()
{
    // Also reached when an update block is lifted, so the application can start at home a second
    // time.
    Obj::remove(introMC);
    appIsStarts();
}

void App::appIsStarts()
{
    ContentSoundManager::setUp(Stage::instance());
    dispatch(AppEvent({}, AppEvent::APP_STARTS));
    currentAppEvent = std::make_shared<AppEvent>();
    // Set before the shell animation is sent home, because its arrival calls changePage, which
    // dereferences this request.
    toCarryOut_ = currentAppEvent;
    backToHomePage();
    dispatch(AppEvent({}, AppEvent::HOME_IS_READY));
}

bool App::drops(const AppEvent& request) const
{
    if (request.myType == AppEvent::refresh) {
        // A page that is still to be created is as fresh as can be, and a refresh would take its request's place.
        const bool waitsForPage = (mainAnim && mainAnim->isUnderWay()) || pageManagerObject->changeIsDue();
        return !currentAppEvent || currentAppEvent->myType == AppEvent::home || waitsForPage;
    }
    // With page A shown, a second request for A is dropped, while A with `reload` or a page B
    // passes.
    return currentAppEvent && currentAppEvent->myID == request.myID && !request.reload;
}

bool App::managePages(AppEvent& request)
{
    if (drops(request))
        return false;
    // The animation may call changePage long after this event has been handled, so the request is
    // kept beyond it.
    toCarryOut_ = request.keep();
    // A refresh builds the page shown anew, which stays the current one.
    if (request.myType != AppEvent::refresh)
        currentAppEvent = toCarryOut_;

    const AppEventContent* content = request.asContent();
    if (AutoPlayThePageMusics && content)
        ContentSoundManager::changeMainMusic(content->pageData->musicURL, content->pageData->musicVolume);

    const bool isHome = request.myType == AppEvent::home;
    if (isHome)
        backToHomePage();
    else
        showExternalPages();
    // A page waits until the shell animation has arrived.
    if (isHome || !mainAnim)
        changePage();
    // When changePage was called directly above, the managers ran while isInHome() still gave the
    // previous state.
    is_in_home = isHome;
    hopePageOppened(isHome);

    if (content)
        setPageId(request.myID);
    return true;
}

void App::changePage()
{
    // This share keeps the request alive and the same for all three managers, even if one of them
    // causes toCarryOut_ to be replaced.
    const auto request = toCarryOut_;
    pageManagerObject->setUp(*request);
    if (AppEvent::isRefereshEvent(*request))
        return;
    if (menuManagerObject)
        menuManagerObject->setUp(request->asContent());
    if (titleManager)
        titleManager->setUp(*request);
}

void App::backToHomePage()
{
    if (mainAnim)
        mainAnim->goHome();
}

void App::showExternalPages()
{
    if (mainAnim)
        mainAnim->goInternalPage();
}

bool App::isBackKey(const KeyboardEvent& key)
{
    return key.keyCode == Keyboard::BACK || key.keyCode == Keyboard::PAGE_UP;
}

void App::controllBackButton(KeyboardEvent& key)
{
    // Without history the key keeps its default effect. Otherwise the earlier page is dispatched
    // as a request and has to pass managePages.
    if (isBackKey(key) && History::backAvailable()) {
        key.preventDefault();
        dispatch(History::lastPage());
    }
}

void App::changeTitle(TitleEvent& event)
{
    if (!titleManager)
        return;
    // This request only carries the title to the title manager. It is not dispatched, so page,
    // menu and currentAppEvent stay as they are.
    AppEventContent request(nullptr, true, true);
    request.pageData->title = event.title;
    titleManager->setUp(request, true);
}

} // namespace orvanta
