// The more-actions menu of a letter, which the list page and the single-letter page share.

#include "appManager/App.h"
#include "base/Constants.h"
#include "content/Contents.h"
#include "content/History.h"
#include "content/Lang.h"
#include "controls/PopMenu1.h"
#include "orvanta/pages/mails/LetterFlows.h"
#include "orvanta/pages/mails/MailManager.h"
#include "orvanta/pages/mails/MainMailLoader.h"
#include "orvanta/pages/mails/SingleMail.h"
#include "service/webService/webCallers/ActionRequests.h"

namespace orvanta {

namespace {

/// Setting the flag again does no harm; the request itself repeats only a lost connection.
void repeatUnlessRefused(const WebEvent& failure)
{
    failure.targetAs<WebServiceCaller>()->reLoad();
}

void toggleFollowUp(const SharedMail& mail)
{
    // An unflagged letter gets the reminder as well as the flag; for a flagged one the request
    // just clears the flag.
    if (!mail->IsFlagged)
        LetterFlows::remind(mail);
    const auto request = make<SetLetterReferFlag>();
    request->on(WebEvent::FAILED, &repeatUnlessRefused);
    request->load(mail->letterGlobalCode(), !mail->IsFlagged);
}

} // namespace

PopMenuContent MainMailLoader::whatTodoPopMenuContent(const SharedMail& mail, const Callback<>& onDeleted,
                                                      const OptionalText& mainText, int backLook, int entryLook)
{
    // Building the content also sets what the answer will act on: onMoreButtonSelects() receives
    // no letter, so the letter and callback of the menu built last are the ones used.
    currentEmail = mail;
    customOnDeleteFunction = onDeleted;

    PopMenuContent content{.mainTXT = (mainText ? mainText : mail->Subject).value_or(QString()),
                           .buttonList = {PopButtonData{Lang::t("back"), backLook}, ""}};
    const SharedPage menu = Contents::getPage(Constants::link_more_on_mail);
    for (const SharedLink& link : menu->links1) {
        // Delete is the one entry that depends on the letter, and is left out for one loaded by
        // search. The link's id becomes the button's id and comes back to whatTodo().
        if (link->id != Constants::action_delete || !mail->isLoadedBySearch)
            content.buttonList.emplace_back(PopButtonData{link->name, entryLook, link->id});
    }
    return content;
}

void MainMailLoader::selectWhatToDoWithThisEmail(const SharedMail& mail, const Callback<>& onDeleted)
{
    PopMenu1::popUp(Contents::getPage(Constants::link_more_on_mail)->title, {},
                    whatTodoPopMenuContent(mail, onDeleted, {}, PopLook::back), 0, &onMoreButtonSelects);
}

void MainMailLoader::onMoreButtonSelects(const PopMenuEvent& answer)
{
    // The back button is given no id and is known by its title; the entries are told apart by id,
    // so their names are free to change.
    if (answer.buttonTitle != Lang::t("back"))
        whatTodo(answer.buttonID.toText());
}

void MainMailLoader::whatTodo(const QString& id)
{
    // A list that was built anew under the open menu has forgotten the letter.
    const SharedMail mail = currentEmail;
    if (!mail)
        return;

    if (id == Constants::action_delete)
        deleteCurrentMail();
    else if (id == Constants::action_replay || id == Constants::action_reply_all)
        LetterFlows::reply(mail, id == Constants::action_reply_all);
    else if (id == Constants::action_yaddashts || id == Constants::action_attachList)
        showTab(id == Constants::action_yaddashts);
    else if (id == Constants::action_archive)
        MailManager::Archive(mail, &refreshNeeded);
    else if (id == Constants::action_remind)
        LetterFlows::remind(mail);
    else if (id == Constants::action_follow)
        toggleFollowUp(mail);
    else if (id == Constants::action_fax)
        LetterFlows::fax(mail);
    else if (id == Constants::action_fast_archive)
        MailManager::fastArchive(mail, &RefreshThePage);
    else if (id == Constants::action_fast_refers)
        LetterFlows::fastRefer(mail);
    else if (id == Constants::action_fast_signature)
        MailManager::fastSign(mail);
}

void MainMailLoader::deleteCurrentMail()
{
    // A custom callback serves one delete: it is taken out here, and a later delete without a new
    // one falls back to currentMailIsDeleted(). The folder may be null, which deleteMail() allows.
    const Callback<> custom = std::exchange(customOnDeleteFunction, {});
    MailManager::deleteMail(cashedFolder, currentEmail, custom ? custom : Callback<>(&currentMailIsDeleted));
}

void MainMailLoader::showTab(bool notes)
{
    // From a row's menu the letter has to be opened first.
    const bool isShown = mailBoxMC && mailBoxMC->myMail == currentEmail;
    // Only a list page can open the letter, so without one, or for a letter that has no page, no
    // tab is switched.
    if (!isShown && !(ME && ME->openLetter(currentEmail)))
        return;
    // With no letter view at hand the tab is left in SingleMail::lastMode for the single-letter
    // page; a view that exists is switched directly.
    if (!mailBoxMC)
        SingleMail::lastMode = notes ? OpenedMail::Mode::Notes : OpenedMail::Mode::Attachments;
    else if (notes)
        mailBoxMC->func_showYaddashts();
    else
        mailBoxMC->func_showAttaches();
}

void MainMailLoader::currentMailIsDeleted()
{
    // ME is weak: if the list page has gone by the time the server answers, nothing is sent.
    if (ME)
        ME->dispatch(Constants::config_fullScreenMailList ? AppEvent::refreshEvent() : History::lastPage());
}

void MainMailLoader::refreshNeeded()
{
    if (ME)
        ME->dispatch(AppEvent::refreshEvent());
}

void MainMailLoader::RefreshThePage()
{
    // Set before the refresh, because a list page built by it reads this flag in startToLoad().
    // Unlike refreshNeeded(), this goes through App and so needs no living list page.
    useOldDatas = false;
    App::refresh();
}

} // namespace orvanta
