/*
 * Holds one letter of a list together with the small decisions that lists need: which code to
 * send, what to show as the title, and whether the row counts as read. The server's values and the
 * client's own marks lie side by side as public members. The marks steer the methods:
 * isLoadedFromSentBox selects the code, so it has to be set before letterGlobalCode() is asked.
 * Only the time of the first view is private, since storing it must also set isRed.
 */
#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// One row of a letter list. Texts whose names end in Standard are dates as the server would show them.
class InboxModel : public Model {
public:
    // Tells apart the names that belong to the client alone, which are isLoadedFromSentBox,
    // isLoadedBySearch and isRed.
    const FieldTable& fields() const override;

    /// The code that operations on this row's letter send.
    OptionalText letterGlobalCode() const { return isLoadedFromSentBox ? LetterCodeParent : LetterCode; }
    /// The letter's number, else its id.
    QString letterTitle() const { return LetterNumber.value_or(QString::number(LetterId)); }
    // Built from ReceiverImageUrl by Constants::createImage().
    OptionalText imageURL() const;
    // Missing until the setter has been given a text that is not empty.
    OptionalText FirstViewDateTimeStandard() const { return firstView_; }
    /// Marks the row as read. A missing or empty text changes nothing.
    void setFirstViewDateTimeStandard(const OptionalText& text);

    // For a row with LetterCode "A" and LetterCodeParent "B", letterGlobalCode() gives "A", and
    // "B" once isLoadedFromSentBox is set.
    OptionalText LetterCode;
    // Returned as it is for a row of the sent box: when it is missing, letterGlobalCode() is
    // missing too and does not fall back to LetterCode.
    OptionalText LetterCodeParent;
    OptionalText Subject;
    /// Missing for a draft.
    OptionalText LetterNumber;
    OptionalText ReferContactNameSender;
    OptionalText ReferContactNameReceiver;
    /// The date, a blank and the time.
    OptionalText ReceivedDateTimeStandard;
    OptionalText LetterDateStandard;
    OptionalText DeadlineDateTime;
    OptionalText ReceiverImageUrl;
    // The plain flags and numbers have no missing state. A row that was never given this member
    // reads the same as one that was given false.
    bool IsConfidential = false;
    bool HasAttachment = false;
    bool IsFlagged = false;
    bool IsUrgent = false;
    quint32 LetterReferId = 0;
    // Serves as the title when LetterNumber is missing: id 4711 is shown as "4711". A LetterNumber
    // that is present but empty still wins, because value_or() asks only whether there is a value.
    quint32 LetterId = 0;
    quint32 ConfidentialTypeId = 0;
    /// Counted from 0.
    quint32 IconIndex = 0;
    /// The reply notes: plain records of CreateDateTime, CreaterName and Text.
    std::optional<List> Response;

    // The client's own state.
    bool isLoadedFromSentBox = false;
    // Has no influence on letterGlobalCode(), which looks at isLoadedFromSentBox alone.
    bool isLoadedBySearch = false;
    /// The row counts as read.
    bool isRed = false;

    // Carried, and not read by the client.
    OptionalText ArchiveDate;
    OptionalText ArchiveDateStandard;
    OptionalText ArchiveDateTimeStandard;
    OptionalText ArchiveDescription;
    // A text here, whereas ArchiveModel holds its ArchiveId as a quint32, so comparing the two
    // takes a conversion.
    OptionalText ArchiveId;
    OptionalText ArchiveName;
    OptionalText CancelDate;
    OptionalText CancelDateStandard;
    OptionalText CancelDateTimeStandard;
    OptionalText ConfidentialTypeName;
    OptionalText ContactNameSender;
    OptionalText CopyTypeKind;
    OptionalText CopyTypeKindName;
    OptionalText CreateDate;
    OptionalText CreateDateStandard;
    OptionalText CreateDateTimeStandard;
    OptionalText DeadlineDateTimeStandard;
    OptionalText DeliveryDateTime;
    OptionalText DeliveryDateTimeStandard;
    OptionalText DeliveryDescription;
    OptionalText DeliveryFrom;
    OptionalText DeliveryTo;
    OptionalText Description;
    OptionalText DraftTypeKind;
    OptionalText EmployeePositionCancelId;
    OptionalText EmployeePositionCancelName;
    OptionalText EmployeePositionCreatorId;
    OptionalText EmployeePositionCreatorName;
    OptionalText EmployeePositionFolderId;
    OptionalText EmployeePositionNumberingId;
    OptionalText EmployeePositionNumberingName;
    OptionalText EmployeePositionSignatureId;
    OptionalText EmployeePositionSignatureName;
    OptionalText ExternalLetterDate;
    OptionalText ExternalLetterDateStandard;
    OptionalText ExternalLetterNumber;
    OptionalText FirstReceivers;
    // Separate from FirstViewDateTimeStandard: filling this one leaves isRed alone.
    OptionalText FirstView;
    OptionalText FirstViewDateStandard;
    OptionalText HasCarbonCopy;
    OptionalText HasNotify;
    OptionalText HasRelatedLetter;
    OptionalText InOutTypeKind;
    OptionalText InOutTypeKindName;
    // An optional text and not a bool, like the other members named Is and Has in this part. Used
    // as a condition it tells only that a text is present, so the text "false" would pass as true.
    OptionalText IsCancelled;
    OptionalText IsDraft;
    OptionalText IsExpired;
    OptionalText IsNewLetter;
    OptionalText IsPersonal;
    OptionalText LastView;
    OptionalText LastViewDateStandard;
    OptionalText LastViewDateTimeStandard;
    OptionalText LetterActionState;
    OptionalText LetterBodyCount;
    OptionalText LetterDate;
    OptionalText LetterDeliveryTypeId;
    OptionalText LetterFolderId;
    OptionalText LetterFolderName;
    OptionalText LetterNumberDate;
    OptionalText LetterNumberStandard;
    OptionalText LetterPhysicalTypeId;
    OptionalText LetterPhysicalTypeName;
    OptionalText LetterReferIdParent;
    OptionalText LetterTypeId;
    OptionalText LetterTypeName;
    OptionalText PersonalArchiveDate;
    OptionalText PersonalArchiveDateStandard;
    OptionalText PersonalArchiveDateTimeStandard;
    OptionalText PersonalArchiveDescription;
    OptionalText PersonalArchiveId;
    OptionalText PersonalArchiveName;
    OptionalText PersonalNote;
    OptionalText PursueRelatedLetter;
    OptionalText ReceivedDate;
    OptionalText ReceivedDateStandard;
    OptionalText ReferEmployeePositionIdReceiver;
    OptionalText ReferEmployeePositionIdSender;
    OptionalText ReferText;
    OptionalText RelatedLetters;
    OptionalText ReplyToCreator;
    OptionalText ResponseText;
    OptionalText RowNumber;
    OptionalText SecretariatFormatId;
    OptionalText SecretariatFormatName;
    OptionalText SecretariatId;
    OptionalText SecretariatName;
    OptionalText Url;

private:
    // Written only by setFirstViewDateTimeStandard(), which sets isRed in the same step; a direct
    // write would leave the two out of step.
    OptionalText firstView_;
};

} // namespace orvanta
