/*
 * Turns a click into a request event built from the clip's instance name: a step back, or a link
 * to the page of that id.
 */
#include "appManager/ContentNameDispatcher.h"

#include "content/AppEvent.h"
#include "content/Contents.h"
#include "content/Language.h"

namespace orvanta {

void ContentNameDispatcher::init()
{
    setButtonMode(true);
    on(MouseEvent::CLICK, this, &ContentNameDispatcher::openPage);
}

void ContentNameDispatcher::openPage()
{
    if (name() == backButtonDispatcher) {
        dispatch(AppEventContent::lastPage());
    } else if (!name().contains("instan")) {
        LinkData link(name(), name() == Contents::homeID ? 0 : defaultLevel);
        // Translated only after the level was chosen, so that home is recognised by its
        // untranslated name; an id without a translation stays as it is.
        if (Contents::langEnabled)
            link.id = Contents::lang->t[link.id].value_or(link.id);
        dispatch(AppEventContent(link, false, refresh));
    }
}

} // namespace orvanta
