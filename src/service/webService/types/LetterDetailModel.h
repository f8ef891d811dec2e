#pragma once

#include "platform/values/Model.h"
#include "service/webService/types/LetterAttachmentModel.h"
#include "service/webService/types/LetterModel.h"
#include "service/webService/types/LetterReceiverModel.h"

namespace orvanta {

/// One body file of a letter.
class LetterBodyModel : public Model {
public:
    const FieldTable& fields() const override;

    Value ContentKind;
    OptionalText FileExtension;
    OptionalText FileName;
    qint32 LetterBodyId = 0;
    Value RowGuid;
    Bytes FileImage;
    std::optional<QDateTime> CreaeTime = Clock::now();
};

/// A related letter; carried, and not read by the client.
class LetterRelationModel : public Model {
public:
    const FieldTable& fields() const override;

    qint32 LetterRelationID = 0;
    Value RelationTypeKind;
    OptionalText RelationTypeKindName;
    qint32 LetterID = 0;
    Value LetterID_Related;
    OptionalText LetterNumber;
    std::optional<QDateTime> LetterDate;
    OptionalText LetterDateStandard;
    OptionalText Subject;
    OptionalText ContactNameSender;
    qint32 EmployeePositionIdCreator = 0;
    OptionalText EmployeePositionCreatorName;
    bool CanDelete = false;
};

/// A whole letter, as it is edited, saved and sent.
class LetterDetailModel : public Model {
public:
    const FieldTable& fields() const override;

    std::shared_ptr<LetterModel> Letter = std::make_shared<LetterModel>();
    Models<LetterBodyModel> Bodies;
    std::optional<Models<LetterAttachmentModel>> Attachments;
    /// Those who get the original, a copy or a blind copy.
    Models<LetterReceiverModel> FirstReceiver;
    Models<LetterReceiverModel> Receiver;
    std::optional<Models<LetterRelationModel>> Relations;

    // Which of the lists the server takes over.
    bool SyncFirstReceiver = false;
    bool SyncRelations = false;
    bool SyncBodies = false;
    bool SyncAttachments = false;
};

} // namespace orvanta
