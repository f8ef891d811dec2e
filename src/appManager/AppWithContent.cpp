/*
 * Adds loaded contents, a version check, history and held page changes to the shell. init() halts
 * the intro until the contents call startApp, which plays it and may begin the version check. An
 * outdated version brings the intro back with a question above it, and `outdated_` marks this
 * block until a later check lifts it. Requests enter at managePages: while a page on stage wants
 * to be asked first, they wait in `hold_`; otherwise they go to App::managePages and, if accepted,
 * into the history.
 */
#include "appManager/AppWithContent.h"

#include "appManager/PageManager.h"
#include "appManager/VersionController.h"
#include "base/DevicePrefrence.h"
#include "content/Contents.h"
#include "content/History.h"
#include "content/Lang.h"
#include "content/stageManager/StageManager.h"
#include "controls/PopMenu2.h"
#include "controls/sliderMenu/SliderManager.h"
#include "platform/device/Launcher.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

constexpr qint64 versionRecheckMs = 60'000;

void checkDescriptor()
{
    const QString descriptor = DevicePrefrence::appDescriptorText();
    const QString highResolution = "<requestedDisplayResolution>high</requestedDisplayResolution>";
    QString problems;
    if (!DevicePrefrence::isAndroid() && !descriptor.contains("NSAllowsArbitraryLoads")) {
        problems += "Add xml below to \"<iPhone><InfoAdditions><![CDATA[... \" make iOS version able to connect the "
                    "internet:\n\n<key>NSAppTransportSecurity</key>\n<dict>\n"
                    "\t<key>NSAllowsArbitraryLoads</key><true/>\n</dict>\n\n";
    }
    if (DevicePrefrence::isItPC() && !descriptor.contains(highResolution)) {
        problems += "Add below code to the manifest xml in the <iPhone> tag to prevent bad resolution on iPhone:\n\t" +
                    highResolution + "\n\n";
    }
    // Thrown only after both checks, so that one run shows all that has to be added.
    if (!problems.isEmpty())
        throw std::runtime_error(problems.toStdString());
}

void copyStageRectsToConfig()
{
    Contents::config->setStageOrgRect(StageManager::stageOldRect());
    Contents::config->setStageRect(StageManager::stageRect());
}

double givenOr(double number, double fallback)
{
    // NaN stands for a size that was not given. With a fallback of 1024, NaN gives 1024, while 0
    // stays 0.
    return std::isnan(number) ? fallback : number;
}

} // namespace

AppWithContent::AppWithContent(const ShellOptions& options)
    : App(options.autoChangeMusics, options.skipAllAnimations),
      options_(options),
      activeVersionControll(options.addVersionControll)
{
}

void AppWithContent::init()
{
    App::init();
    ME = this;
    if (options_.animagePageContents)
        PageManager::activatePageAnimation();

    // App::init has just found the intro, so it can be halted here; played on, it could end and
    // start the application before its contents are there.
    stopIntro();
    Contents::setUp({this, &AppWithContent::startApp}, options_.supportsMultiLanguage,
                    options_.autoLanguageConvertEnabled, &Stage::instance(), options_.loadConfig);
    // Follows Contents::setUp, as the debug sizes are read from the config and the stage
    // rectangles written back to it.
    if (options_.manageStageManager)
        adaptToScreen();

    const SharedPage home = Contents::homePage();
    _contentRect = QRectF(0, 0, givenOr(home->contentW, Stage::designSize.width()),
                          givenOr(home->contentH, Stage::designSize.height()));

    on(PageControllEvent::PREVENT_PAGE_CHANGING, this, &AppWithContent::registerHold);
    on(PageControllEvent::LET_PAGE_CHANGE, this, &AppWithContent::releaseHold);

    if (options_.skipAllAnimations || Contents::config->skipAnimations) {
        activeVersionControll = false;
        skipIntro();
        skipAnimations = true;
    }
    checkDescriptor();
}

QRectF AppWithContent::contentRect()
{
    // The home page's size grown by what the stage gained: 768 x 1024 with a delta of 0 x 200
    // gives 768 x 1224. The origin stays at zero.
    return {QPointF(), _contentRect.size() + StageManager::stageDelta().size()};
}

void AppWithContent::activateStageManager(double debugWidth, double debugHeight, bool listenToRotation)
{
    StageManager::setUp(Stage::instance(), debugWidth, debugHeight, listenToRotation);
}

void AppWithContent::adaptToScreen()
{
    activateStageManager(Contents::config->debugStageWidth, Contents::config->debugStageHeight);
    copyStageRectsToConfig();
    // The copy above covers the present size; this one keeps the config in step with later
    // changes.
    StageManager::eventDispatcher().on(StageManagerEvent::STAGE_RESIZED, &copyStageRectsToConfig);
}

void AppWithContent::startApp()
{
    Stage::instance().dispatch(ContentsEvent());
    playIntro();

    const Config& config = *Contents::config;
    if (skipAnimations || config.skipAnimations || !activeVersionControll || config.version_controll_url.isEmpty())
        return;
    checkVersion();
}

void AppWithContent::checkVersion()
{
    // An id ending in ".reader" gives "reader.xml". The name is joined to the configured address
    // without a separator, so that address must end where a file name can follow.
    const QString document = DevicePrefrence::appID().section(u'.', -1) + ".xml";
    VersionController::controllVersion(
        {this, &AppWithContent::liftUpdateGate}, {this, &AppWithContent::blockOutdatedVersion},
        Contents::config->version_controll_url + document, DevicePrefrence::appVersion());
}

void AppWithContent::blockOutdatedVersion()
{
    if (!isExpired(VersionController::hintText, VersionController::appStoreURL))
        return liftUpdateGate();
    // Started before the early return below, so that each outdated answer leads to another check a
    // minute later and the block can end without a restart.
    recheck_.start(versionRecheckMs, {this, &AppWithContent::checkVersion});
    // The exchange gives the former value: the first outdated answer goes on to the question, and
    // later ones leave it undisturbed.
    if (std::exchange(outdated_, true))
        return;
    Stage::instance().clearFocus();
    // The question's backdrop is a picture of what lies beneath it, which is to be the intro.
    resetIntro({this, &AppWithContent::askForUpdate});
}

/// Only a web address is offered: the desktop has no store to open.
void AppWithContent::askForUpdate()
{
    // One tap asks once. Left registered, this listener would also take the taps meant for the
    // question itself.
    Stage::instance().off(MouseEvent::CLICK, this, &AppWithContent::askForUpdate);
    if (!PopMenu2::ME2)
        return;
    // The intro lies above the layer of messages, which would be hidden beneath it.
    addChild(share(PopMenu2::ME2.get()));
    const QUrl download(VersionController::appStoreURL);
    // An address with another scheme, or without a host, leaves the question without its download
    // button.
    const bool offered = (download.scheme() == "http" || download.scheme() == "https") && !download.host().isEmpty();
    QString words = Lang::t("update_required");
    if (const QString hint = VersionController::hintText.trimmed(); !hint.isEmpty())
        words += "\n" + hint;
    PopButtonData button{.title = Lang::t("download_button"), .id = "download"};
    PopMenu2::popUp(DevicePrefrence::appName(), {},
                    {.mainTXT = words, .buttonList = offered ? PopEntries{button} : PopEntries{}}, 0,
                    {this, &AppWithContent::takeUpdateAnswer});
}

void AppWithContent::takeUpdateAnswer(const PopMenuEvent& answer)
{
    // liftUpdateGate clears `outdated_` before it closes the question, so an answer caused by that
    // closing ends here and registers no new listener.
    if (!outdated_)
        return;
    if (answer.buttonID == Value("download"))
        Launcher::openWebOrStore(VersionController::appStoreURL);
    // Whatever closed the question, the next tap asks it again.
    after(0, {this, [this] {
                  // Registered a moment later, so that the tap which closed the question does not
                  // ask it again; by then the block may have been lifted, hence the second look.
                  if (outdated_)
                      Stage::instance().on(MouseEvent::CLICK, this, &AppWithContent::askForUpdate);
              }});
}

void AppWithContent::liftUpdateGate()
{
    // The callback for a version that is current, too. Unless a block stands there is nothing to
    // undo, and finishIntro must not cut short an intro that is playing normally.
    if (!std::exchange(outdated_, false))
        return;
    recheck_.stop();
    Stage::instance().off(MouseEvent::CLICK, this, &AppWithContent::askForUpdate);
    PopMenu2::close();
    finishIntro();
}

void AppWithContent::controllBackButton(KeyboardEvent& key)
{
    if (!isBackKey(key) || !SliderManager::isOpen())
        return App::controllBackButton(key);
    key.preventDefault();
    // Keeps the listeners still to come from acting on the same key, which is used up by closing
    // the menu.
    key.stopImmediatePropagation();
    SliderManager::hide();
}

bool AppWithContent::managePages(AppEvent& request)
{
    SliderManager::hide();
    if (permitionRequiredToChangePage()) {
        holdRequest(request);
        return false;
    }
    endHold();
    History::forgetSavedStack();

    const bool accepted = App::managePages(request);
    // Pushed only after acceptance, so a dropped repeat of the page shown adds no second entry.
    if (const AppEventContent* content = request.asContent(); accepted && content && !content->SkipHistory)
        History::pushHistory(content->linkData);
    return accepted;
}

bool AppWithContent::permitionRequiredToChangePage()
{
    if (!ME)
        return false;
    const Hold& hold = ME->hold_;
    // A hold counts only while its page is on the stage; a page that left without releasing it
    // blocks nothing.
    return hold.preventorFunction && hold.preventorPage && hold.preventorPage->stage();
}

void AppWithContent::registerHold(PageControllEvent& event)
{
    hold_.preventorFunction = event.permitionReceiver;
    hold_.preventorPage = event.preventerPage;
}

void AppWithContent::holdRequest(AppEvent& request)
{
    hold_.preventedEvent = request.keep();
    hold_.prventedPageWasLastPage = History::undoLastPageHisotry();
    History::forgetSavedStack();
    // Called last, because the receiver may release the hold at once, and releaseHold needs the
    // request and the history mark stored above.
    hold_.preventorFunction(request);
}

void AppWithContent::releaseHold()
{
    // Emptied before the request is sent on. Otherwise managePages would find the hold still
    // standing and store the same request again.
    const Hold ended = std::exchange(hold_, {});
    if (ended.prventedPageWasLastPage)
        History::lastPage();
    if (ended.preventedEvent)
        managePages(*ended.preventedEvent);
}

} // namespace orvanta
