/*
 * Carries the compose view's letter to the server. Saving and sending take the same path: they
 * stop without a letter or while a submission runs, let exportBody bring the letter up to date,
 * then hand their own request to submit. The answer may outlast the view, so its handler works
 * from captured values and a weak pointer.
 */
#include "orvanta/pages/newMail/LetterSubmission.h"

#include "base/Constants.h"
#include "content/AppEvent.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/mails/yaddasht/YaddashtManager.h"
#include "orvanta/pages/newMail/NewMailBody.h"
#include "orvanta/pages/newMail/NewMailPage.h"
#include "service/webService/webCallers/DraftRequests.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

QString sentMessage(const LetterModel& answer)
{
    // A number or date that the answer lacks leaves its brackets blank.
    return Lang::t("letter_number") + " ( " + answer.LetterNumber.value_or(QString()) + " ) \n" +
           Lang::t("letter_date") + " ( " + answer.LetterDateStandard.value_or(QString()) + " ) ";
}

} // namespace

bool LetterSubmission::exportBody(const Letter& letter)
{
    letter->Letter->HasAttachment = letter->Attachments && !letter->Attachments->empty();
    if (letter->Attachments) {
        // Negative ids become 0, so -3 is sent as 0; others stay.
        for (const auto& attachment : *letter->Attachments)
            attachment->LetterAttachmentId = std::max(attachment->LetterAttachmentId, 0);
    }
    // The body compares the letter's kind with that of its page and writes nothing when they
    // differ, so restoreBodyKind is called only afterwards.
    if (!view_.body().exportBody())
        return false;
    NewMailPage::restoreBodyKind(*letter);
    return true;
}

void LetterSubmission::saveMyLetter()
{
    const Letter letter = view_.letter();
    if (!letter || underWay_ || !exportBody(letter))
        return;
    service_mailSaver = make<SaveLetterReq>();
    submit(service_mailSaver, false);
}

void LetterSubmission::saveAndSendLetter()
{
    const Letter letter = view_.letter();
    if (!letter || underWay_ || !exportBody(letter))
        return;
    // Only sending demands a subject; a draft is saved without one. The letter has already been
    // updated when this stops it.
    if (letter->Letter->Subject.value_or(QString()).isEmpty()) {
        Hints::show(Lang::t("subject_cant_be_null"));
        return;
    }
    service_mailSender = make<SendLetterReq>();
    submit(service_mailSender, true);
}

void LetterSubmission::submit(const std::shared_ptr<SubmitLetterRequest>& request, bool sending)
{
    const Letter letter = view_.letter();
    // Those written until now; the list may be another letter's by the time the answer comes.
    const QStringList notes = NewMailPage::NewYaddashts;
    const Weak<NewMailPage> view(&view_);
    // The handler takes a plain pointer, since a shared one stored in the request's own listener
    // would keep the request alive for good.
    SubmitLetterRequest* answered = request.get();

    Hints::pleaseWait();
    underWay_ = true;
    request->on(Event::COMPLETE, wholeRun(), [=] {
        underWay_ = false;
        const LetterModel& answer = *answered->data->Letter;
        YaddashtManager::sendTheseYaddashts(notes, answer.LetterCode);
        const auto goHome = [view](const PopMenuEvent&) {
            if (view && view->stage())
                view->dispatch(AppEventContent(LinkData(Constants::link_mizKar)));
        };
        PopMenu2::popUp(
            Lang::t(sending ? "mail_sent" : "mail_saved_title"), {},
            {.mainTXT = sending ? sentMessage(answer) : Lang::t("mail_saved"), .buttonList = {Lang::t("back")}}, 0,
            {wholeRun(), goHome});
        WebManager::updateMainMenu();
        // The same letter still on view is refreshed. If the view is gone or shows another, the
        // kept letter is forgotten only when it is the one just submitted, so a letter begun
        // meanwhile survives.
        if (view && view->letter() == letter)
            view->refresh(false);
        else if (NewMailPage::lastMailDetail == letter)
            NewMailPage::forgetKeptLetter();
    });
    // A save or a send whose answer was lost is not repeated: the session says so, and the user decides.
    request->on(WebEvent::FAILED, &tellFailure);
    request->on(Event::UNLOAD, wholeRun(), [] { underWay_ = false; });
    WebManager::okToRepeateErrors();
    request->load(*letter, false, NewMailPage::followUpFlag);
}

} // namespace orvanta
