/*
 * Connects screens that do not include each other, by storing functions in the static members
 * through which WebManager, LetterFlows, ReminderActions, DraftEditor and MainMenu call them.
 * OrvantaMain::init() runs it before it listens for the end of a session.
 */
#include "main/Wiring.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "orvanta/fax/FaxManager.h"
#include "orvanta/menu/ReminderActions.h"
#include "orvanta/menus/MainMenu.h"
#include "orvanta/pages/erja/ErjaManager.h"
#include "orvanta/pages/mails/DraftEditor.h"
#include "orvanta/pages/mails/LetterFlows.h"
#include "orvanta/pages/newMail/NewFileManager.h"
#include "orvanta/pages/newMail/NewMailPage.h"
#include "orvanta/pages/newMail/NewMailPageManager.h"
#include "orvanta/pages/remind/RemindManager.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void wireServices()
{
    WebManager::setUp({
        .isOpen = &Hints::isOpen,
        .show = &Hints::tell,
        .close = &Hints::hideAll,
        .text = &Lang::t,
    });

    LetterFlows::refer = [](const SharedMail& mail, const Callback<>& onDone) {
        // Fills in the two middle arguments that the hook does not offer, and passes onDone
        // through.
        ErjaManager::erja(mail, {}, false, onDone);
    };
    LetterFlows::reply = &ErjaManager::reply;
    LetterFlows::fastRefer = &ErjaManager::fastErja;
    LetterFlows::remind = [](const SharedMail& mail) { RemindManager::remindEmail(mail); };
    LetterFlows::fax = [](const SharedMail& mail) { FaxManager::fax(mail); };

    ReminderActions::delay = [](qint32 notifyId, double hours) {
        // The cast drops a part of an hour: 2.5 becomes 2.
        RemindManager::NotifyDelay(notifyId, quint32(hours));
    };
    ReminderActions::finish = &RemindManager::NotifyDone;

    DraftEditor::create = [](const QRectF& area, const DraftEditor::Draft& draft) -> std::shared_ptr<Clip> {
        // The caller receives the page as a plain Clip and shares its ownership, so it needs no
        // knowledge of NewMailPage. The area is set before the draft is filled in.
        auto view = make<NewMailPage>();
        view->setUp(area);
        view->setUp2(draft);
        return view;
    };
    DraftEditor::linkToOwnPage = &NewFileManager::openDraftMainOnNewPage;
    MainMenu::changeNewMailPageType = &NewMailPageManager::changeNewMailPageType;
    NewMailPage::forgetOnAnotherAccount();
}

} // namespace orvanta
