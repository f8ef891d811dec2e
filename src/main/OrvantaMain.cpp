#include "main/OrvantaMain.h"

#include "appManager/PageManager.h"
#include "appManager/VersionController.h"
#include "base/AnimData.h"
#include "base/Constants.h"
#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "base/dataManager/SavedDatas2.h"
#include "base/netManager/URLSaver.h"
#include "base/soundPlayer/SoundPlayer.h"
#include "content/Contents.h"
#include "content/Lang.h"
#include "content/stageManager/StageManager.h"
#include "controls/Capture.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/sliderMenu/SliderManager.h"
#include "main/Wiring.h"
#include "media/darkBox/DarkBox.h"
#include "media/drawPad/FullScreenDrawPad.h"
#include "orvanta/FileManagerQV.h"
#include "orvanta/menu/DynamicMainMenu.h"
#include "orvanta/pages/erja/ErjaManager.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"
#include "service/webServiceManager/WebManager.h"
#include "text/Unicode.h"

namespace orvanta {

namespace {

constexpr int daysToKeepDownloads = 30;
/// The id of the drawer's last entry, which names no page.
constexpr QStringView exitLink = u"exit";
/// The place of the referral page in the home page's second link list.
constexpr std::size_t erjaLinkIndex = 3;

struct Anchor {
    const char* name;
    int horizontal;
    int vertical;
};

constexpr Anchor anchors[] = {
    {"top_menu_content_css", -1, -1}, {"page_manager_css", 0, -1},
    {"orvanta_logo_css", 1, -1},      {"slider_menu_mc", 1, -1},
    {"topMenuArea_mc", 0, -1},        {"app_version2_css", -1, 1},
    {"app_version_css", -1, 1},       {"left_top_css", -1, -1},
    {"just_top_css", 0, -1},          {".", 0, 1},
};

} // namespace

OrvantaMain::OrvantaMain() : AppWithContent({.loadConfig = true}) {}

// The parts of the artwork shape text and read interface texts while they are built.
void OrvantaMain::beforeChildren()
{
    // Without "/" and ":", dates and times keep their order.
    Unicode::estesna = "-[]»«\"";
    Lang::load("Data/language.xml");
    URLSaver::deleteDatasOlderThan(Clock::now().addDays(-daysToKeepDownloads));
}

void OrvantaMain::init()
{
    AppWithContent::init();
    Stage& stage = Stage::instance();
    pageContanierMC = &pageManager();
    AnimData::alphaV = 0.05;
    SavedDatas2::setUp();
    wireServices();
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_OUT, this, &OrvantaMain::returnHome);
    SoundPlayer::setUp(stage, true, false);

    sliderMenuMC = &part<Clip>("slider_menu_mc");
    topMenuAreaMC = Obj::getDeep("topMenuArea_mc", this);
    if (!topMenuAreaMC)
        throw DesignError("The root's artwork holds no topMenuArea_mc");
    stage.on(MouseEvent::MOUSE_DOWN, this, &OrvantaMain::closeDrawerBesidePress);

    anchorLayout();
    applyScreenSize();
    SliderManager::lock(true);
    on(AppEvent::PAGE_CHANGES, this, &OrvantaMain::lockDrawerAtHome);

    PopMenu::backEnable(Lang::t("back"));
    PopMenu::staticCanselEnabled({Lang::t("back"), Lang::t("no")});
    on(AppEvent::PAGE_CHANGES, this, &OrvantaMain::logOutOnExit);
    // Memory goes back as its owners let go, so no timer asks for a collection: it would wake the program for nothing.

    if (Constants::use_fullScreen_erjaPage) {
        link_fullScreenErjaPage = Contents::homePage()->links2.at(erjaLinkIndex);
        ErjaManager::changeErjaPage({this, [this] { dispatch(AppEventContent(link_fullScreenErjaPage)); }});
    }
}

void OrvantaMain::anchorLayout()
{
    activateStageManager(Contents::config->debugStageWidth, Contents::config->debugStageHeight);
    StageManager::eventDispatcher().on(StageManagerEvent::STAGE_RESIZING, this, &OrvantaMain::beforeResize);
    StageManager::eventDispatcher().on(StageManagerEvent::STAGE_RESIZED, this, &OrvantaMain::applyScreenSize);

    StageManager::lock();
    for (const Anchor& anchor : anchors)
        StageManager::add(anchor.name, anchor.horizontal, anchor.vertical);
    StageManager::unLock();
}

// The page is created again only after its exit, by when the new sizes are known.
void OrvantaMain::beforeResize()
{
    SliderManager::hide(true);
    refresh();
}

void OrvantaMain::applyScreenSize()
{
    const QRectF design = StageManager::stageOldRect();
    const QRectF visible = StageManager::stageVisibleArea();
    const double barHeight = topMenuAreaMC->height();

    Constants::stageSize = StageManager::stageRect();
    Constants::stageRealSize = visible;
    // A page keeps the design's width, centred in a wider window, where its ground and bars reach the edges.
    Constants::setPagesSize({0, 0, design.width(), visible.height() - barHeight});
    Constants::setStageDeltaRect(StageManager::stageDelta());
    pageContanierMC->setY(barHeight);

    Capture::setUp(Stage::instance(), design.width(), design.height(), visible.width(), visible.height());
    FullScreenDrawPad::setUp(visible);
    DynamicMainMenu::updateSize(Constants::stageSize.height());
    DarkBox::setUp(visible, Lang::t("no_internet"), {}, [] {
        if (const auto media = DarkBox::currentMedia())
            FileManagerQV::saveFile(media);
    });
    SliderManager::setMenu(sliderMenuMC, Constants::sliderWidth, SliderManager::RIGHT_MENU, true, false);
}

void OrvantaMain::closeDrawerBesidePress(const MouseEvent& press)
{
    if (sliderMenuMC->globalToLocal(press.stagePosition).x() < 0 &&
        press.stagePosition.y() > topMenuAreaMC->stageBounds().bottom())
        SliderManager::hide();
}

void OrvantaMain::hopePageOppened(bool isHome)
{
    if (isHome)
        SliderManager::lock(true);
    else
        SliderManager::unLock();
}

// Also runs for requests that were held or dropped, such as the refresh of a resize on the sign-in screen.
void OrvantaMain::lockDrawerAtHome(const AppEvent& request)
{
    hopePageOppened(request.myID == AppEvent::home || isInHome());
}

bool OrvantaMain::managePages(AppEvent& request)
{
    // A page is not asked what it could not refuse.
    if (request.myID == exitLink)
        endHold();
    return AppWithContent::managePages(request);
}

void OrvantaMain::logOutOnExit(const AppEvent& request)
{
    if (request.myID != exitLink)
        return;
    WebManager::logOut();
    returnHome();
}

void OrvantaMain::returnHome()
{
    endHold();
    // What they show belongs to the session that has ended, and would cover the sign-in form. Messages stay: the one
    // that tells why the session ended comes with it.
    PopMenu1::close();
    FullScreenDrawPad::hide();
    DarkBox::hide();
    dispatch(AppEventContent(Contents::homeLink()));
}

void OrvantaMain::controllBackButton(KeyboardEvent& key)
{
    if (!isBackKey(key))
        return;
    // A top bar's drop-down is younger than this listener, so it hears the key only afterwards.
    if (std::ranges::any_of(Obj::findAllClass<PopMenu>(this), &PopMenu::show))
        key.preventDefault();
    else
        AppWithContent::controllBackButton(key);
}

void OrvantaMain::startApp()
{
    if (Constants::debug_activate_version_control) {
        VersionController::controllVersion({this, [this] { AppWithContent::startApp(); }},
                                           {this, &OrvantaMain::blockOutdatedVersion}, Lang::t("version_control_url"),
                                           DevicePrefrence::appVersion());
    } else {
        AppWithContent::startApp();
    }
}

} // namespace orvanta
