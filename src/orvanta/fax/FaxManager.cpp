#include "orvanta/fax/FaxManager.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "orvanta/TellFailure.h"
#include "orvanta/fax/FaxPage.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/webCallers/ActionRequests.h"

namespace orvanta {

namespace {

/// Kept between showings, so that each one starts from what was last taken from the form.
SharedMail letter;
bool sendAttachments = false;
QString numbers;
Weak<FaxPage> form;
std::shared_ptr<SendLetterReferAsFax> sender;

} // namespace

void FaxManager::fax(const SharedMail& mail, bool sendAttachment, const QString& numbersText)
{
    letter = mail;
    sendAttachments = sendAttachment;
    numbers = numbersText;
    showForm({});
}

void FaxManager::showForm(const QString& hint)
{
    const auto page =
        make<FaxPage>(letter->letterTitle(), numbers, sendAttachments, &FaxManager::submit, &FaxManager::close);
    form = page;
    PopMenu1::popUp(Lang::t("fax"), {}, {.mainTXT = hint, .displayObject = page});
}

void FaxManager::submit()
{
    numbers = form->number();
    sendAttachments = form->sendAttachment();
    if (numbers.isEmpty()) {
        showForm(Lang::t("fax_problem"));
        return;
    }

    // A fax still on its way, whose wait was left, is waited for again rather than sent twice.
    if (sender && !sender->stopUnlessSent()) {
        waitForChange(*sender);
        return;
    }
    sender = make<SendLetterReferAsFax>();
    sender->on(Event::COMPLETE, &FaxManager::sent);
    sender->on(WebEvent::FAILED, &FaxManager::failed);
    waitForChange(*sender);
    sender->load(letter->letterGlobalCode(), sendAttachments, numbers);
}

void FaxManager::sent()
{
    Hints::show(Lang::t("fax_sent"));
}

void FaxManager::failed(WebEvent& failure)
{
    // The form has been closed since its wait was left: the failure is told wherever the user is.
    if (!form || !form->stage()) {
        tellFailure(failure);
        return;
    }
    Hints::hide();
    if (failure.failure == Failure::login)
        return;
    // Said in the form, which stays for another try; the server answers false when it has not taken the fax.
    failure.preventDefault();
    showForm(wordsFor(failure));
}

void FaxManager::close()
{
    PopMenu1::close();
    PopMenu2::close();
}

} // namespace orvanta
