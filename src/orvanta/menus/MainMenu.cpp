/*
 * Wires the bar's new-letter button to a chooser in the drop-down, where each button stands for
 * one kind of letter and leads to the new-letter page.
 */
#include "orvanta/menus/MainMenu.h"

#include "base/Constants.h"
#include "content/AppEvent.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/popForm/PopMenu.h"

namespace orvanta {

namespace {

constexpr int newLetterLevel = 2;

} // namespace

void MainMenu::init()
{
    TopMenuMovieClip::init();
    button("newMail_mc")->on(MouseEvent::CLICK, this, &MainMenu::openChooser);
    offerKind("pen_mc", Constants::LetterDraftTypeKinds_Doodle);
    offerKind("text_mc", Constants::LetterDraftTypeKinds_WebEditor);
    offerKind("file_mc", Constants::LetterDraftTypeKinds_FileEditor);
    // Comes last, since offerKind() finds its buttons by a path through the bar, and the chooser
    // is no longer on that path once it is detached.
    chooser_ = detach("type_selector_mc");
}

void MainMenu::offerKind(const QString& buttonName, const QString& kind)
{
    button("type_selector_mc/" + buttonName)->on(MouseEvent::CLICK, this, [this, kind] { startLetter(kind); });
}

void MainMenu::openChooser()
{
    dropDown().popUp2(Lang::t("select_new_mail_type"), {},
                      {.buttonList = {Hints::backButtonInvisible()}, .displayObject = chooser_});
}

void MainMenu::startLetter(const QString& kind)
{
    // The kind is set before the event goes out, so that it is already in place when the page
    // opens.
    changeNewMailPageType(kind);
    dropDown().close();
    dispatch(AppEventContent(LinkData(Constants::link_new_mail, newLetterLevel), false, true));
}

} // namespace orvanta
