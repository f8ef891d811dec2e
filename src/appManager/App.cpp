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

App::App(bool autoPlayThePageMusics, bool skipAllAnimations) : autoPlayThePageMusics_(autoPlayThePageMusics)
{
    skipAnimations = skipAllAnimations;
}

void App::init()
{
    instance_ = this;
    pageManager_ = &deepPart<PageManager>(*this);
    menuManager_ = Obj::findThisClass<MenuManager>(this, true);
    titleManager_ = Obj::findThisClass<TitleManager>(this, true);
    intro_ = Obj::findThisClass<Intro>(this, true);
    mainAnim_ = Obj::findThisClass<MainAnim>(this, true);

    if (mainAnim_)
        mainAnim_->on(AppEvent::MAIN_ANIM_IS_READY, this, &App::changePage);
    if (intro_)
        intro_->on(Intro::FINISHED, this, &App::finishIntro);
    else
        appIsStarts();

    on(AppEvent::PAGE_CHANGES, this, &App::managePages);
    on(TitleEvent::CHANGE_TITLE, this, &App::changeTitle);
    Application::events().on(KeyboardEvent::KEY_DOWN, this, &App::controllBackButton);
    isInHome_ = true;
    hopePageOppened(true);
    on(MenuEvent::MENU_READY, this, [](MenuEvent& event) { currentMenu_ = event.menuTarget; });
    on(MenuEvent::MENU_DELETED, this, [] { currentMenu_ = nullptr; });
}

void App::refresh()
{
    if (instance_)
        instance_->dispatch(AppEvent::refreshEvent());
}

void App::stopIntro()
{
    if (intro_)
        intro_->stop();
}

void App::playIntro()
{
    if (intro_)
        intro_->play();
    else
        appIsStarts();
}

void App::skipIntro()
{
    if (intro_)
        intro_->gotoAndPlay(intro_->totalFrames() - 1);
}

void App::resetIntro()
{
    if (!intro_)
        return;
    // Left playing, it could still reach its end and be removed.
    intro_->stop();
    if (!intro_->stage())
        intro_->setAlpha(0);
    addChild(share(intro_));
    AnimData::rewind(intro_);
    AnimData::fadeIn(intro_);
}

void App::finishIntro()
{
    Obj::remove(intro_);
    appIsStarts();
}

void App::appIsStarts()
{
    ContentSoundManager::setUp(Stage::instance());
    dispatch(AppEvent({}, AppEvent::APP_STARTS));
    currentAppEvent = std::make_shared<AppEvent>();
    backToHomePage();
    dispatch(AppEvent({}, AppEvent::HOME_IS_READY));
}

bool App::drops(const AppEvent& request) const
{
    if (request.myType == AppEvent::refresh) {
        // A page that is still to be created is as fresh as can be, and a refresh would take its request's place.
        const bool waitsForPage = (mainAnim_ && mainAnim_->isUnderWay()) || pageManager_->changeIsDue();
        return !currentAppEvent || currentAppEvent->myType == AppEvent::home || waitsForPage;
    }
    return currentAppEvent && currentAppEvent->myType != AppEvent::refresh && currentAppEvent->myID == request.myID &&
           !request.reload;
}

bool App::managePages(AppEvent& request)
{
    if (drops(request))
        return false;
    currentAppEvent = request.keep();

    const AppEventContent* content = request.asContent();
    if (autoPlayThePageMusics_ && content)
        ContentSoundManager::changeMainMusic(content->pageData->musicURL, content->pageData->musicVolume);

    const bool isHome = request.myType == AppEvent::home;
    if (isHome)
        backToHomePage();
    else
        showExternalPages();
    // A page waits until the shell animation has arrived.
    if (isHome || !mainAnim_)
        changePage();
    isInHome_ = isHome;
    hopePageOppened(isHome);

    if (content)
        setPageId(request.myID);
    return true;
}

void App::changePage()
{
    const auto request = currentAppEvent;
    pageManager_->setUp(*request);
    if (AppEvent::isRefereshEvent(*request))
        return;
    if (menuManager_)
        menuManager_->setUp(request->asContent());
    if (titleManager_)
        titleManager_->setUp(*request);
}

void App::backToHomePage()
{
    if (mainAnim_)
        mainAnim_->goHome();
}

void App::showExternalPages()
{
    if (mainAnim_)
        mainAnim_->goInternalPage();
}

bool App::isBackKey(const KeyboardEvent& key)
{
    return key.keyCode == Keyboard::BACK || key.keyCode == Keyboard::PAGE_UP;
}

void App::controllBackButton(KeyboardEvent& key)
{
    if (isBackKey(key) && History::backAvailable()) {
        key.preventDefault();
        dispatch(History::lastPage());
    }
}

void App::changeTitle(TitleEvent& event)
{
    if (!titleManager_)
        return;
    AppEventContent request(nullptr, true, true);
    request.pageData->title = event.title;
    titleManager_->setUp(request, true);
}

} // namespace orvanta
