#pragma once

#include "platform/values/Model.h"

namespace orvanta {

class BitmapData;
struct LinkData;

/// A receiver of a referral or of a letter.
///
/// A leader is a placeholder that heads a group of receivers and holds their common options; it is never sent.
class LetterReceiverModel : public Model, public std::enable_shared_from_this<LetterReceiverModel> {
public:
    /// `fakeOne` makes a leader.
    explicit LetterReceiverModel(bool fakeOne = false) : isLeader_(fakeOne) {}
    const FieldTable& fields() const override;

    bool isFake() const { return isLeader_; }
    /// The number of the receiver's group; -1 until it is set.
    qint32 getContentId() const { return group_; }
    void setContentId(quint32 value) { group_ = qint32(value); }
    OptionalText getImage() const { return image_; }
    void setImage(OptionalText imageURL) { image_ = std::move(imageURL); }
    /// The note that was last drawn on this device, on its transparent ground, so that it can be drawn on again.
    std::shared_ptr<BitmapData> getPenRefferContent() const { return penNote_; }
    /// Also encodes it, on white, into PenReferContent. Null removes the note.
    void setPenRefferContent(const std::shared_ptr<BitmapData>& penContent);
    /// A new link that carries this record, which must be shared. Null for a leader.
    std::shared_ptr<LinkData> linkData();

    /// The deadline for the answer.
    std::optional<QDateTime> AnswerDate;
    /// What tells one receiver from another.
    OptionalText Code;
    OptionalText ContactName;
    Value ContactPositionId;
    Value DepartmentId;
    Value EmployeePositionId;
    Value EmployeePositionRecieverGroupId;
    bool HideAttachment = false;
    qint32 Id = 0;
    bool IsConfidential = false;
    qint32 LetterId = 0;
    quint32 LetterReferSendTypeId = 0;
    OptionalText LetterReferSendTypeName = "عادی";
    Value LetterReferTypeId;
    OptionalText LetterReferTypeName;
    /// The handwritten note, as JPEG.
    Bytes PenReferContent;
    /// The typed note.
    OptionalText ReferText = "";
    std::optional<QDateTime> SendDate;
    OptionalText SendDateStandard;
    OptionalText CopyTypeKind = "Original";
    /// "SlPen" when there is a handwritten note.
    OptionalText PenTypeKind = "None";

private:
    bool isLeader_;
    qint32 group_ = -1;
    OptionalText image_;
    std::shared_ptr<BitmapData> penNote_;
};

} // namespace orvanta
