#pragma once

#include "content/PageData.h"
#include "platform/events/Callback.h"
#include "service/webService/types/LetterAttachmentModel.h"

namespace orvanta {

using AttachList = Models<LetterAttachmentModel>;

/// What a row reads from its link.
struct AttachInfo {
    qint32 LetterAttachmentId = 0;
    bool isTheFirstOne = false;
};

/// Holds the one attachment list that rows are built from: that of the letter whose tab loaded last, or that of the
/// letter being composed.
class AttachManager {
public:
    /// The pop-up of a letter being composed. It changes the caller's own list and sends nothing; files added there get
    /// negative ids. Share a letter's list as `{letter, &*letter->Attachments}`, which keeps the letter alive.
    static void showAttaches(const std::shared_ptr<AttachList>& list, bool resetIdes = true);
    /// Lets the user pick a file for a letter that the server has, and calls back once the server has taken it.
    static void uploadLocalAttaches(const Callback<>& onUploaded, const OptionalText& letterCode);

    // For the attachment list and its rows.

    /// Keeps a copy of the list.
    static void setNewAttachList(const AttachList& list, const OptionalText& letterCode);
    static SharedPage creatPageDataFromLastAttachList();
    static AttachInfo getAttachInfo(const LinkData& link);
    /// An empty record when the list has none of that id.
    static std::shared_ptr<LetterAttachmentModel> getAttachModel(qint32 id);
    /// Leaves the list at once. When the server then fails to remove it, the user is told and `onFailed` is called.
    static void deleteAttach(qint32 id, const Callback<>& onFailed = {});
};

class AttachCreator {
public:
    /// A hook that rows call after each tap that opens or saves their attachment.
    static void showAttach(const LetterAttachmentModel&) {}
};

} // namespace orvanta
