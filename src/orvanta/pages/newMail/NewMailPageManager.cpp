#include "orvanta/pages/newMail/NewMailPageManager.h"

#include "base/Constants.h"
#include "base/DeepPart.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "orvanta/menus/NewMailMenu.h"
#include "orvanta/pages/newMail/NewFileManager.h"
#include "orvanta/pages/newMail/NewMailPage.h"
#include "platform/events/InputEvents.h"

namespace orvanta {

void NewMailPageManager::changeNewMailPageType(const QString& kind)
{
    NewMailPage::changeLetterType(kind);
}

void NewMailPageManager::init()
{
    newMail = &deepPart<NewMailPage>(*this);
    // A bar that outlives the page, as it does when the page is made again, must not act for it any more.
    on(Event::REMOVED_FROM_STAGE, this, &NewMailPageManager::unwireBar);
}

void NewMailPageManager::setUp(const SharedPage&)
{
    newMail->setPosition({0, 0});
    newMail->setUp(Constants::pagesSize());
    if ((mail = NewFileManager::getStoredInboxModelToSend()))
        newMail->setUp2(mail);
    newMail->setVisible(true);
}

void NewMailPageManager::menuIsReady(MenuEvent& event)
{
    unwireBar();
    myMenu = dynamic_cast<NewMailMenu*>(event.menuTarget);
    NewMailMenu* bar = myMenu.get();
    if (!bar)
        return;
    bar->button_attachMC->on(MouseEvent::CLICK, newMail, &NewMailPage::attachAFile);
    bar->button_moreMC->on(MouseEvent::CLICK, this, &NewMailPageManager::openMore);
    bar->button_saveMC->on(MouseEvent::CLICK, newMail, &NewMailPage::saveMyLetter);
    bar->button_sendMC->on(MouseEvent::CLICK, newMail, &NewMailPage::saveAndSendLetter);
    bar->button_refreshMC->on(MouseEvent::CLICK, this, &NewMailPageManager::askToStartAgain);
    bar->button_doodle_them->on(MouseEvent::CLICK, this, &NewMailPageManager::askToChangeTemplate);
    // The fast refer and fast sign entries only close the drop-down, as the bar does by itself: a letter that the
    // server does not have yet can be neither referred nor signed.
}

void NewMailPageManager::unwireBar()
{
    NewMailMenu* bar = myMenu.get();
    if (!bar)
        return;
    for (Clip* button : {bar->button_attachMC, bar->button_moreMC, bar->button_saveMC, bar->button_sendMC,
                         bar->button_refreshMC, bar->button_doodle_them}) {
        button->offAll(this);
        button->offAll(newMail);
    }
    myMenu = nullptr;
}

void NewMailPageManager::openMore()
{
    if (newMail->isPen())
        myMenu->openMenuPen();
    else
        myMenu->openMenu();
}

void NewMailPageManager::askToStartAgain()
{
    if (!newMail->hasUnsavedWork())
        return newMail->refresh();
    Hints::ask(Lang::t("are_you_sure_to_discard_letter"), Lang::t("discarded_letter_is_lost"),
               {this, [this] { newMail->refresh(); }});
}

void NewMailPageManager::askToChangeTemplate()
{
    Hints::ask(Lang::t("are_you_sure_to_change_doodle_type"), {}, {this, [this] { newMail->changePenType(); }});
}

} // namespace orvanta
