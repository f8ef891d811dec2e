#pragma once

#include "content/LinkData.h"

namespace orvanta {

/// The drawer's entries: copies of the declared ones, with the session's loaded folders as their sub-links.
/// Registers the letter-list page of each folder and of each whole box.
Links linkFolders(const Links& declaredEntries);

} // namespace orvanta
