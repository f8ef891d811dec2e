#pragma once

#include "content/LinkData.h"
#include "platform/display/Clip.h"
#include "service/webService/types/InboxModel.h"

namespace orvanta {

/// What the opened letter needs of letter composition. Start-up fills it.
struct DraftEditor {
    using Draft = std::shared_ptr<InboxModel>;

    /// A compose view that is laid out for the area and has been handed the draft, or null for a new letter.
    /// The opened letter adds it at its origin and starts it with setVisible(true).
    static inline Callback<std::shared_ptr<Clip>(const QRectF& area, const Draft& draft)> create;
    /// The link that opens the draft on the composition page; used while Constants::openDraftInNewPage is on.
    static inline Callback<SharedLink(const Draft& draft)> linkToOwnPage;
};

} // namespace orvanta
