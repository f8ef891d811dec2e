/*
 * Keeps a receiver's handwritten note in two forms and wraps the receiver in a link. The drawn
 * bitmap stays on the device in penNote_, while PenReferContent, its JPEG form, is in the table of
 * named members. setPenRefferContent() is what keeps the two together.
 */
#include "service/webService/types/LetterReceiverModel.h"

#include "base/BitmapEffects.h"
#include "content/LinkData.h"
#include "platform/values/Fields.h"

namespace orvanta {

void LetterReceiverModel::setPenRefferContent(const std::shared_ptr<BitmapData>& penContent)
{
    // Empties the bytes but leaves the member set, so after a note is removed PenReferContent can
    // be present with no content. PenTypeKind is not touched here; the caller sets it.
    if (PenReferContent)
        PenReferContent->clear();
    // A clone, so that further drawing on the caller's bitmap does not alter the kept note.
    penNote_ = penContent ? penContent->clone() : nullptr;
    if (!penContent)
        return;
    // JPEG has no transparency, so the note is laid on opaque white of the same size first.
    const auto onWhite = BitmapData::create(penContent->width(), penContent->height(), false, Qt::white);
    onWhite->draw(*penContent);
    PenReferContent = makeBytes(BitmapEffects::createJPG(*onWhite));
}

SharedLink LetterReceiverModel::linkData()
{
    if (isLeader_)
        return nullptr;
    auto link = std::make_shared<LinkData>();
    // Throws std::bad_weak_ptr if no shared_ptr owns the record.
    link->dynamicData = shared_from_this();
    return link;
}

const FieldTable& LetterReceiverModel::fields() const
{
    using M = LetterReceiverModel;
    // The leader mark, group number, image and drawn note have no entry, so whoever builds records
    // from this table has to sort out leaders beforehand.
    static const FieldTable table{
        field("AnswerDate", &M::AnswerDate),
        field("Code", &M::Code),
        field("ContactName", &M::ContactName),
        field("ContactPositionId", &M::ContactPositionId),
        field("DepartmentId", &M::DepartmentId),
        field("EmployeePositionId", &M::EmployeePositionId),
        field("EmployeePositionRecieverGroupId", &M::EmployeePositionRecieverGroupId),
        field("HideAttachment", &M::HideAttachment),
        field("Id", &M::Id),
        field("IsConfidential", &M::IsConfidential),
        field("LetterId", &M::LetterId),
        field("LetterReferSendTypeId", &M::LetterReferSendTypeId),
        field("LetterReferSendTypeName", &M::LetterReferSendTypeName),
        field("LetterReferTypeId", &M::LetterReferTypeId),
        field("LetterReferTypeName", &M::LetterReferTypeName),
        field("PenReferContent", &M::PenReferContent),
        field("ReferText", &M::ReferText),
        field("SendDate", &M::SendDate),
        field("SendDateStandard", &M::SendDateStandard),
        field("CopyTypeKind", &M::CopyTypeKind),
        field("PenTypeKind", &M::PenTypeKind),
    };
    return table;
}

} // namespace orvanta
