#pragma once

#include "content/LinkData.h"
#include "platform/events/Callback.h"
#include "service/webService/types/InboxModel.h"

namespace orvanta {

/// Hands a draft to the composition page, which the shell creates by name, and picks pictures for it.
class NewFileManager {
public:
    using Draft = std::shared_ptr<InboxModel>;
    using PictureDone = Callback<void(const QByteArray& picture)>;

    /// Keeps the draft for the composition page and gives the link that opens that page.
    static SharedLink openDraftMainOnNewPage(const Draft& draft);
    /// The kept draft, once; null when there is none.
    static Draft getStoredInboxModelToSend();

    /// A picture of the gallery, as its file holds it. Leaving the gallery calls nobody. `rect` anchors a gallery
    /// that pops over on the devices that have one.
    static void LoadFromGallery(const PictureDone& onPicked, const QRectF& rect = {});
    /// A still picture of the camera. Leaving the camera calls nobody.
    static void takePhoto(const PictureDone& onTaken);
};

} // namespace orvanta
