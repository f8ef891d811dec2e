/*
 * Ties class names to the C++ types that are created for them, after the media classes have been
 * registered.
 */
#include "appManager/Registration.h"

#include "appManager/BackMenuManager.h"
#include "appManager/ContentNameDispatcher.h"
#include "appManager/Intro.h"
#include "appManager/MainAnim.h"
#include "appManager/MenuManager.h"
#include "appManager/PageManager.h"
#include "appManager/TitleManager.h"
#include "media/Registration.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerAppManagerClasses()
{
    registerMediaClasses();

    Classes::add<BackMenuManager>("appManager.BackMenuManager");
    // The names are plain strings, independent of the C++ namespaces: this one begins with
    // "contents." although its type is declared beside the others. Renaming a type therefore
    // leaves its key as it was, and the compiler does not check the two against each other.
    Classes::add<ContentNameDispatcher>("contents.ContentNameDispatcher");
    Classes::add<Intro>("appManager.Intro");
    Classes::add<MainAnim>("appManager.MainAnim");
    Classes::add<MenuContainer>("appManager.MenuContainer");
    Classes::add<MenuManager>("appManager.MenuManager");
    Classes::add<PageContainer>("appManager.PageContainer");
    Classes::add<PageManager>("appManager.PageManager");
    Classes::add<TitleManager>("appManager.TitleManager");
}

} // namespace orvanta
