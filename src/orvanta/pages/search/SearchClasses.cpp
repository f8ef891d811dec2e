/*
 * Ties three dotted names to the C++ classes of the search page and its two forms; the names are
 * plain strings, so renaming a class leaves them unchanged.
 */
#include "orvanta/pages/search/SearchClasses.h"

#include "orvanta/pages/search/FullSearchInput.h"
#include "orvanta/pages/search/SearchPage.h"
#include "orvanta/pages/search/SimpleSearchInput.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerSearchClasses()
{
    Classes::add<FullSearchInput>("orvanta.pages.search.FullSearchInput");
    Classes::add<SearchPage>("orvanta.pages.search.SearchPage");
    Classes::add<SimpleSearchInput>("orvanta.pages.search.SimpleSearchInput");
}

} // namespace orvanta
