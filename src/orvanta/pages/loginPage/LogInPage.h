#pragma once

#include "orvanta/pages/loginPage/FloatingDecorations.h"
#include "orvanta/pages/loginPage/LoginForm.h"
#include "platform/values/Value.h"

namespace orvanta {

class LoginLinkData;
class PopButton;
class PopMenuEvent;
class TextField;

/// The screen of the home state. Its first frame is the sign-in form and its last the choice of position.
class LogInPage : public Clip {
protected:
    void init() override;

private:
    void findParts();
    PopButton* makeButton(const QString& partName, const QString& titleKey, int look, const Listener& onTap);
    void headTowardPositions(bool toward);
    void animate();
    void stopFollowing();
    void showSignInLoader(bool shown);
    void showPositionsLoader(bool shown);

    void signInSilently();
    void signIn();
    void onSignInFailed();
    void onFormSignInFailed();
    void showProblem(const QString& text);
    void onLoggedOut();

    void loadPositions();
    void onPositions();
    void onNoPositions();
    void showPosition(const OptionalText& fullName);
    void buildList();
    void askForPosition();
    void onPositionChosen(const PopMenuEvent& answer);
    void enter();

    LoginForm form_;
    FloatingDecorations decorations_;
    PopButton* signInButton_ = nullptr;
    PopButton* enterButton_ = nullptr;
    PopButton* switchButton_ = nullptr;
    PopButton* exitButton_ = nullptr;
    Clip* enterArea_ = nullptr;
    Clip* signInLoader_ = nullptr;
    Clip* positionsLoader_ = nullptr;
    TextField* name_ = nullptr;
    TextField* department_ = nullptr;
    TextField* problem_ = nullptr;
    LoginLinkData* list_ = nullptr;
    double listDesignHeight_ = 0;
    /// Where the frames are running.
    bool towardPositions_ = false;
    /// Once off the stage it follows nothing more.
    bool leftStage_ = false;
};

} // namespace orvanta
