/*
 * Runs a page around one OpenedMail, whose letter comes from MailManager or, failing that, from a
 * request by the letter's code. Both ways end in showLetter(); a failed request or an empty answer
 * ends in giveUp(), which shows a message and goes back. The buttons of the menu bar call the same
 * view as its tabs, and the view's MailEvents return to onMailEvent(). Requests to change the page
 * pass through getPageControllPermition(), which also saves the tab for a refresh.
 */
#include "orvanta/pages/mails/SingleMail.h"

#include "base/Constants.h"
#include "content/History.h"
#include "content/Lang.h"
#include "content/PageControllEvent.h"
#include "controls/Hints.h"
#include "orvanta/TellFailure.h"
#include "orvanta/menus/InboxMenu1.h"
#include "orvanta/pages/mails/LetterFlows.h"
#include "orvanta/pages/mails/MailEvent.h"
#include "orvanta/pages/mails/MailManager.h"
#include "orvanta/pages/mails/MainMailLoader.h"
#include "service/webService/webCallers/LetterListRequests.h"

namespace orvanta {

void SingleMail::init()
{
    view_ = &part<OpenedMail>("mail_mc");
    // Taken, so that a log-out, which asks no page, does not leave the tab to the next user's letter.
    view_->mode = std::exchange(lastMode, OpenedMail::Mode::Content);
    view_->setUp(Constants::pagesSize());
    // No list lies beside the letter here, and in a wide window the page's edge is in view.
    view_->part("divider2_mc").setVisible(false);
    MainMailLoader::mailBoxMC = view_;

    preLoader_ = &part<Clip>("preLoader_mc");
    preLoader_->setPosition(Constants::pagesSize().center());
    on(MailEvent::MAIL_SELECTED, this, &SingleMail::onMailEvent);
}

void SingleMail::setUp(const SharedPage& pageData)
{
    pageId_ = pageData->id;
    // The page's content is the letter's code. A letter that MailManager still has is shown at
    // once, without a request.
    if (const auto mail = MailManager::getLastSelectedMail(pageData->content)) {
        showLetter(mail);
        return;
    }
    request_ = make<GetInboxModel>();
    request_->on(Event::COMPLETE, this, &SingleMail::takeFetchedLetter);
    request_->on(WebEvent::FAILED, this, [this](WebEvent& failure) {
        // A login failure keeps its default handling; the others are stopped here and told in the
        // page's own way.
        if (failure.failure == Failure::login)
            return;
        failure.preventDefault();
        giveUp(wordsFor(failure));
    });
    // Registered on this path alone, where request_ is sure to exist. An answer that came after
    // the page had left would find nothing to fill.
    on(Event::REMOVED_FROM_STAGE, this, [this] { request_->cansel(); });
    request_->load(pageData->content);
}

void SingleMail::takeFetchedLetter()
{
    // A request can succeed and still bring no letter; the missing LetterCode tells.
    if (request_->data->LetterCode)
        showLetter(request_->data);
    else
        giveUp(Lang::t("no_mail_is_here"));
}

void SingleMail::showLetter(const std::shared_ptr<InboxModel>& mail)
{
    preLoader_->setVisible(false);
    view_->setUp2(mail, mail->isLoadedFromSentBox);
}

void SingleMail::giveUp(const QString& message)
{
    Hints::show(message);
    goBack();
}

void SingleMail::menuIsReady(MenuEvent& event)
{
    bar_ = dynamic_cast<InboxMenu1*>(event.menuTarget);
    // The bar can be ready before the letter has arrived, so each click is passed on just when the
    // view has one.
    const auto wire = [this](EventDispatcher* button, const Callback<>& action) {
        button->on(MouseEvent::CLICK, this, [this, action] {
            if (view_->myMail)
                action();
        });
    };
    wire(bar_->button_moreMC, {this, &SingleMail::showMoreInBar});
    wire(bar_->button_attachMC, {view_, &OpenedMail::func_showAttaches});
    wire(bar_->button_erjaatMC, {view_, &OpenedMail::func_showReffers});
    wire(bar_->button_erjaMC, {view_, &OpenedMail::func_erjaThisMail});
    // Hands over the function that is asked before the page changes; it answers with
    // LET_PAGE_CHANGE or, to stay, with nothing.
    dispatch(PageControllEvent(PageControllEvent::PREVENT_PAGE_CHANGING, {this, &SingleMail::getPageControllPermition},
                               this));
}

void SingleMail::showMoreInBar()
{
    bar_->popUp(MainMailLoader::whatTodoPopMenuContent(view_->myMail, {this, &SingleMail::goBack}, QString(),
                                                       PopLook::back, PopLook::dropDownEntry),
                &MainMailLoader::onMoreButtonSelects);
}

void SingleMail::onMailEvent(const MailEvent& event)
{
    if (event.action == MailEvent::action_erja_this_mail)
        LetterFlows::refer(event.mail, {});
    else if (event.action == MailEvent::action_select_what_to_do)
        MainMailLoader::selectWhatToDoWithThisEmail(event.mail, {this, &SingleMail::goBack});
}

void SingleMail::goBack()
{
    // A page stays on the stage while it slides out, and the history is another page's by then.
    if (stage() && History::length() > 0 && History::history.back()->id == pageId_)
        dispatch(History::lastPage());
}

void SingleMail::getPageControllPermition(AppEvent& request)
{
    const bool isRefresh = AppEvent::isRefereshEvent(request);
    // With the attachments open, for example, the first request just returns to the content and
    // the second one leaves the page.
    if (!isRefresh && view_->myMail && view_->mode != OpenedMail::Mode::Content) {
        view_->func_showMailContent();
        return;
    }
    // A refresh builds the page anew, and init() takes this mode, so the same tab opens again.
    if (isRefresh)
        lastMode = view_->mode;
    dispatch(PageControllEvent(PageControllEvent::LET_PAGE_CHANGE));
}

} // namespace orvanta
