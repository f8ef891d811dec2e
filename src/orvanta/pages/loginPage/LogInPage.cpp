/*
 * Runs the sign-in screen on one timeline, from the form on the first frame to the choice of
 * position on the last. A sign-in, whether typed or resumed from a kept session, leads to
 * loadPositions(), which heads forward and requests the positions; their arrival fills the list. A
 * failed sign-in or a log-out heads back. The session and the loaded positions lie in WebManager,
 * outside the page, and reach it through callbacks and events.
 */
#include "orvanta/pages/loginPage/LogInPage.h"

#include "base/Constants.h"
#include "base/DeepPart.h"
#include "content/AppEvent.h"
#include "content/Lang.h"
#include "content/stageManager/StageManager.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/popForm/PopButton.h"
#include "orvanta/pages/loginPage/LoginLinkData.h"
#include "orvanta/pages/loginPage/PositionName.h"
#include "orvanta/pages/loginPage/RecordLinks.h"
#include "service/webService/myWebService.h"
#include "service/webServiceManager/WebManager.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

constexpr double disabledAlpha = 0.4;

const Models<EmployeePositionModel>& positions()
{
    // The empty list is static because a reference is returned; it serves until a first request
    // has been made.
    static const Models<EmployeePositionModel> none;
    return WebManager::data_employeeList ? WebManager::data_employeeList->data : none;
}

/// Each has its place in the loaded list as its id; the default positions come first.
PopEntries positionButtons()
{
    PopEntries buttons;
    // Two passes put the default positions first, while the index counts the skipped records too
    // and so stays the place in the loaded list. For A, B and C with B as default, the buttons are
    // B with id 1, A with 0 and C with 2.
    for (const bool isDefault : {true, false}) {
        for (int index = 0; const auto& position : positions()) {
            if (position->IsDefault == isDefault)
                buttons.emplace_back(PopButtonData{position->FullName.value_or(""), PopLook::position, index});
            ++index;
        }
    }
    return buttons;
}

void makeTappable(Clip& clip, const Listener& onTap)
{
    clip.setButtonMode(true);
    clip.setMouseChildren(false);
    clip.on(MouseEvent::CLICK, onTap);
}

} // namespace

void LogInPage::init()
{
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_OUT, this, &LogInPage::onLoggedOut);
    WebManager::webDispatcher.on(WebManagerEvent::POSITION_CHANGED, this,
                                 [this] { showPosition(WebManager::user_full_name); });
    form_.setUp(*this, {this, &LogInPage::signIn});
    findParts();

    gotoAndStop(1);
    on(Event::ENTER_FRAME, this, &LogInPage::animate);
    on(Event::REMOVED_FROM_STAGE, this, &LogInPage::stopFollowing);

    // Both loaders are put away before the silent sign-in, which may show them again and jump to
    // the last frame. In the other order its waiting state would be wiped out.
    showPositionsLoader(false);
    showSignInLoader(false);
    signInSilently();
    decorations_.setUp(*this);
}

void LogInPage::findParts()
{
    enterArea_ = &deepPart(*this, "enter2_mc");
    makeTappable(*enterArea_, {this, &LogInPage::enter});
    makeTappable(deepPart(*this, "reset_pass_mc"), {&form_, &LoginForm::reset});

    signInButton_ = makeButton("login_mc", "login", PopLook::signIn, {this, &LogInPage::signIn});
    enterButton_ = makeButton("enter_mc", "enter", PopLook::signInAction, {this, &LogInPage::enter});
    switchButton_ = makeButton("switch_mc", "switch_path", PopLook::signInAction, {this, &LogInPage::askForPosition});
    exitButton_ = makeButton("back2_mc", "exit", PopLook::signInAction, &WebManager::logOut);

    signInLoader_ = &deepPart(*this, "preLoader1_mc");
    positionsLoader_ = &deepPart(*this, "preLoader2_mc");
    name_ = TextPutter(&deepPart(*this, "types_txt")).txt;
    department_ = TextPutter(&deepPart(*this, "semat_txt")).txt;
    problem_ = TextPutter(&deepPart(*this, "problem_mc")).txt;
    list_ = &deepPart<LoginLinkData>(*this, "semat_list_mc");
    // Kept because buildList() changes the height and has to start from the designed one each
    // time.
    listDesignHeight_ = list_->height();
}

PopButton* LogInPage::makeButton(const QString& partName, const QString& titleKey, int look, const Listener& onTap)
{
    auto& button = deepPart<PopButton>(*this, partName);
    button.setUp(Lang::t(titleKey), 0, look);
    button.on(MouseEvent::CLICK, onTap);
    return &button;
}

void LogInPage::headTowardPositions(bool toward)
{
    // animate() reads the direction on each tick, so a change halfway turns the frames around from
    // where they are. Off the stage the direction is still noted, but no ticks are started.
    towardPositions_ = toward;
    if (!leftStage_)
        on(Event::ENTER_FRAME, this, &LogInPage::animate);
}

void LogInPage::animate()
{
    if (towardPositions_)
        nextFrame();
    else
        prevFrame();
    // Until it is sent the other way.
    if (currentFrame() == (towardPositions_ ? totalFrames() : 1))
        off(Event::ENTER_FRAME, this, &LogInPage::animate);
}

void LogInPage::stopFollowing()
{
    // An answer to a running request can arrive after this, and the flag keeps it from starting
    // the ticks again.
    leftStage_ = true;
    off(Event::ENTER_FRAME, this, &LogInPage::animate);
    StageManager::eventDispatcher().offAll(this);
}

void LogInPage::showSignInLoader(bool shown)
{
    // signIn() takes a visible loader as the sign that a sign-in is under way, so this switch is
    // also its lock.
    signInLoader_->setVisible(shown);
    signInButton_->setVisible(!shown);
}

void LogInPage::showPositionsLoader(bool shown)
{
    positionsLoader_->setVisible(shown);
    enterButton_->setVisible(!shown);
    switchButton_->setVisible(!shown);
    // The exit button stays in sight but faint and untappable while the positions load, unlike the
    // enter and switch buttons, which are hidden.
    exitButton_->setMouseEnabled(!shown);
    exitButton_->setAlpha(shown ? disabledAlpha : 1);
    enterArea_->setMouseEnabled(!shown);

    // What these hold meanwhile is the previous user's.
    enterArea_->setVisible(!shown);
    list_->setVisible(!shown);
}

void LogInPage::signInSilently()
{
    const Callback<> goOn{this, &LogInPage::loadPositions};
    // False means that no sign-in was begun, and the page stays on the form as init() left it.
    if (!WebManager::controllLoginIfLoged(goOn, {this, &LogInPage::onSignInFailed}, goOn))
        return;
    showSignInLoader(true);
    showPositionsLoader(true);
    headTowardPositions(true);
    // The jump skips the run of frames, so a resumed session does not pass through the form. The
    // direction is set first; otherwise the next tick would step back from the last frame.
    gotoAndStop(totalFrames());
}

void LogInPage::signIn()
{
    // The return key leads here as well as the button, so the lock stands here and not on the
    // button. While a sign-in runs, the form is not checked and its marks stay as they are.
    if (signInLoader_->visible() || !form_.check())
        return;
    // The failure of an earlier session's request would end this one.
    if (WebManager::data_employeeList)
        WebManager::data_employeeList->cansel();
    showSignInLoader(true);
    showProblem({});
    WebManager::okToRepeateErrors();
    WebManager::login(form_.user(), form_.password(), form_.address(), {this, &LogInPage::loadPositions},
                      {this, &LogInPage::onFormSignInFailed});
}

void LogInPage::onSignInFailed()
{
    // The silent sign-in has shown both loaders and the form's own just the first; putting both
    // away serves either case.
    showSignInLoader(false);
    showPositionsLoader(false);
    headTowardPositions(false);
}

void LogInPage::onFormSignInFailed()
{
    // The controls come back before the cause is looked at, so each early return below leaves a
    // usable form.
    onSignInFailed();
    // The server's own words, a refusal and a login problem are the session's to tell; no answer at all is told here.
    const std::optional<WebEvent> failure =
        WebManager::data_login ? WebManager::data_login->connectinError : std::nullopt;
    if (!failure || failure->failure != Failure::connection || !failure->problemHint.isEmpty())
        return;
    // A failed connection alone does not say why, so what was found at the address picks the
    // message.
    switch (myWebService::foundAtAddress()) {
    case soap::SoapClient::Found::nothing:
        showProblem(Lang::t("server_unreachable"));
        break;
    case soap::SoapClient::Found::noService:
        showProblem(Lang::t("server_is_no_service"));
        break;
    case soap::SoapClient::Found::untrustedHost:
        showProblem(Lang::t("server_untrusted"));
        break;
    }
}

void LogInPage::showProblem(const QString& text)
{
    TextPutter::onTextArea(problem_, text, {.arabic = true, .align = false});
}

void LogInPage::onLoggedOut()
{
    showSignInLoader(false);
    headTowardPositions(false);
}

void LogInPage::loadPositions()
{
    showPositionsLoader(true);
    // The previous user's name and department are blanked until the new positions have arrived.
    showPosition({});
    headTowardPositions(true);

    // The request is stored before it is loaded, so that positions() reads from it and a later
    // signIn() can cancel it. The listeners are in place before load() so that no answer is
    // missed.
    const auto request = WebManager::data_employeeList = make<GetUserEmployeePositionReq>();
    request->on(Event::COMPLETE, this, &LogInPage::onPositions);
    request->on(Event::UNLOAD, this, &LogInPage::onNoPositions);
    request->load();
}

void LogInPage::onPositions()
{
    // The present choice is applied again now that the new list is there. The name blanked by
    // loadPositions() is written again just by the POSITION_CHANGED listener.
    WebManager::setSelectedPosition(WebManager::getSelectedPosition());
    showPositionsLoader(false);
    // A resize matters to the list from here on, as there is nothing to lay out before the
    // positions arrive.
    StageManager::eventDispatcher().on(StageManagerEvent::STAGE_RESIZED, this, &LogInPage::buildList);
    buildList();
}

void LogInPage::onNoPositions()
{
    // A session without a list of positions is ended; the LOGED_OUT listener then leads back to
    // the form.
    WebManager::logOut();
    Hints::logAgain();
}

void LogInPage::showPosition(const OptionalText& fullName)
{
    const PositionName parts(fullName);
    TextPutter::OnButton(name_, parts.name, {.arabic = true, .replaceWithBitmap = true});
    TextPutter::OnButton(department_, parts.department, {.arabic = true, .replaceWithBitmap = true});
}

void LogInPage::buildList()
{
    // Counted from the designed height, so repeated resizes do not add up: with 400 designed,
    // stage differences of 120 and then 80 give 520 and then 480, not 600.
    list_->setHeight(listDesignHeight_ + StageManager::stageDelta().height());
    list_->setUp(pageOfRecords(positions()));
}

void LogInPage::askForPosition()
{
    // With no positions there is nothing to choose, and no menu opens.
    PopEntries buttons = positionButtons();
    if (buttons.empty())
        return;
    buttons.emplace_back(QString());
    buttons.emplace_back(PopButtonData{Lang::t("back"), PopLook::back});
    PopMenu1::popUp(Lang::t("select_user_type"), {}, {.buttonList = std::move(buttons)}, 0,
                    {this, &LogInPage::onPositionChosen});
}

void LogInPage::onPositionChosen(const PopMenuEvent& answer)
{
    const double* index = answer.buttonID.as<double>();
    // The id is a place in the list, so with 3 positions 0 to 2 are taken. An id that is no
    // number, or one past the end, leaves the selection as it was; the size is read now, not when
    // the menu opened.
    if (index && *index < double(positions().size()))
        WebManager::setSelectedPosition(toInt32(*index));
}

void LogInPage::enter()
{
    dispatch(AppEventContent(LinkData(Constants::link_mizKar)));
}

} // namespace orvanta
