/*
 * Enters the screen classes in the Classes registry, each under a dotted name, partly line by line
 * and partly through the register functions of other modules. The names are plain strings that the
 * compiler does not compare with the types. Renaming a class in C++ therefore leaves its
 * registered name as it was, and a typing error in a name still builds.
 */
#include "orvanta/Registration.h"

#include "appManager/Registration.h"
#include "orvanta/displayElements/Clock.h"
#include "orvanta/displayElements/DynamicLogo.h"
#include "orvanta/displayElements/HTMLPage.h"
#include "orvanta/displayElements/InsertText.h"
#include "orvanta/displayElements/OrvantaBackMenuManager.h"
#include "orvanta/displayElements/PageTitleText.h"
#include "orvanta/displayElements/PopNumber.h"
#include "orvanta/displayElements/ShowOnMouseOver.h"
#include "orvanta/displayElements/Switch.h"
#include "orvanta/displayElements/UnReadLettersNumber.h"
#include "orvanta/displayElements/UserImage.h"
#include "orvanta/displayElements/VersionMC.h"
#include "orvanta/menu/DynamicMainMenu.h"
#include "orvanta/menu/DynamicMenuElement.h"
#include "orvanta/menu/MainMenuNameDispatcher.h"
#include "orvanta/menus/InboxMenu1.h"
#include "orvanta/menus/MainMenu.h"
#include "orvanta/menus/NewMailMenu.h"
#include "orvanta/pages/erja/ClockSelector.h"
#include "orvanta/pages/erja/DateSelector.h"
#include "orvanta/pages/erja/ErjaClasses.h"
#include "orvanta/pages/loginPage/AvatarAndNamePage.h"
#include "orvanta/pages/loginPage/InputTexts.h"
#include "orvanta/pages/loginPage/LogInPage.h"
#include "orvanta/pages/loginPage/LoginItem.h"
#include "orvanta/pages/loginPage/LoginLinkData.h"
#include "orvanta/pages/mails/LetterListClasses.h"
#include "orvanta/pages/mails/OpenedMailClasses.h"
#include "orvanta/pages/mizKaar/ItemsLists.h"
#include "orvanta/pages/mizKaar/MizKaar2.h"
#include "orvanta/pages/mizKaar/SokhanRooz.h"
#include "orvanta/pages/mizKaar/UnreadElement2.h"
#include "orvanta/pages/newMail/NewMailBody.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "orvanta/pages/newMail/NewMailPage.h"
#include "orvanta/pages/newMail/NewMailPageManager.h"
#include "orvanta/pages/news/NewPage.h"
#include "orvanta/pages/news/NewsBanner.h"
#include "orvanta/pages/news/NewsBannerContent.h"
#include "orvanta/pages/news/NewsSlider.h"
#include "orvanta/pages/remind/RemindClasses.h"
#include "orvanta/pages/search/SearchClasses.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

// A lookup can find only what has been added by then, so this has to run before the first use of
// these names.
void registerScreenClasses()
{
    registerAppManagerClasses();
    registerOpenedMailClasses();
    registerErjaClasses();
    // The template takes the type itself, so a new class needs its header included above as well
    // as an entry here.
    Classes::add<NewMailBody>("orvanta.pages.newMail.NewMailBody");
    registerSearchClasses();
    registerRemindClasses();
    Classes::add<InsertText>("orvanta.displayElements.InsertText");
    Classes::add<NewMailField>("orvanta.pages.newMail.NewMailField");
    Classes::add<NewMailPage>("orvanta.pages.newMail.NewMailPage");
    Classes::add<NewMailPageManager>("orvanta.pages.newMail.NewMailPageManager");

    // Qualified because this class lives in a nested namespace, unlike its neighbours. Its
    // registered name follows the same pattern as theirs.
    Classes::add<displayElements::Clock>("orvanta.displayElements.Clock");
    Classes::add<DynamicLogo>("orvanta.displayElements.DynamicLogo");
    Classes::add<HTMLPage>("orvanta.displayElements.HTMLPage");
    Classes::add<OrvantaBackMenuManager>("orvanta.displayElements.OrvantaBackMenuManager");
    Classes::add<PageTitleText>("orvanta.displayElements.PageTitleText");
    Classes::add<PopNumber>("orvanta.displayElements.PopNumber");
    Classes::add<ShowOnMouseOver>("orvanta.displayElements.ShowOnMouseOver");
    Classes::add<Switch>("orvanta.displayElements.Switch");
    Classes::add<UnReadLettersNumber>("orvanta.displayElements.UnReadLettersNumber");
    Classes::add<UserImage>("orvanta.displayElements.UserImage");
    Classes::add<VersionMC>("orvanta.displayElements.VersionMC");

    // These two are entered singly, although their headers share a folder with that of the Erja
    // group registered above.
    Classes::add<ClockSelector>("orvanta.pages.erja.ClockSelector");
    Classes::add<DateSelector>("orvanta.pages.erja.DateSelector");

    Classes::add<DynamicMainMenu>("orvanta.menu.DynamicMainMenu");
    // The two numbered elements share the header DynamicMenuElement.h, but each is a type of its
    // own and needs its own entry.
    Classes::add<DynamicMenuElement_1>("orvanta.menu.DynamicMenuElement_1");
    Classes::add<DynamicMenuElement_2>("orvanta.menu.DynamicMenuElement_2");
    Classes::add<MainMenuNameDispatcher>("orvanta.menu.MainMenuNameDispatcher");
    // From here the prefix is "menus", where the entries before have "menu". Both follow their
    // header folders, so a class entered under the wrong one would not be found by its expected
    // name.
    Classes::add<InboxMenu1>("orvanta.menus.InboxMenu1");
    Classes::add<MainMenu>("orvanta.menus.MainMenu");
    Classes::add<NewMailMenu>("orvanta.menus.NewMailMenu");

    Classes::add<AvatarAndNamePage>("orvanta.pages.loginPage.AvatarAndNamePage");
    // The header for this group lies under pages/mails, though the entries around it belong to the
    // login pages.
    registerLetterListClasses();
    Classes::add<InputTexts>("orvanta.pages.loginPage.InputTexts");
    Classes::add<LogInPage>("orvanta.pages.loginPage.LogInPage");
    Classes::add<LoginItem>("orvanta.pages.loginPage.LoginItem");
    Classes::add<LoginLinkData>("orvanta.pages.loginPage.LoginLinkData");
    Classes::add<ItemsLists>("orvanta.pages.mizKaar.ItemsLists");
    // The digit is part of the registered name, here and in UnreadElement2.
    Classes::add<MizKaar2>("orvanta.pages.mizKaar.MizKaar2");
    Classes::add<SokhanRooz>("orvanta.pages.mizKaar.SokhanRooz");
    Classes::add<UnreadElement2>("orvanta.pages.mizKaar.UnreadElement2");
    // Belongs to the news pages; the similar NewMailPage is entered further up, under "newMail".
    Classes::add<NewPage>("orvanta.pages.news.NewPage");
    Classes::add<NewsBanner>("orvanta.pages.news.NewsBanner");
    Classes::add<NewsBannerContent>("orvanta.pages.news.NewsBannerContent");
    Classes::add<NewsSlider>("orvanta.pages.news.NewsSlider");
}

} // namespace orvanta
