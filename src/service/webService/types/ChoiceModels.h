#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// A signature that the position may put under a letter.
class EmployeePositionSignatureModel : public Model {
public:
    const FieldTable& fields() const override;

    quint32 EmployeeId = 0;
    quint32 EmployeePositionIdOwner = 0;
    OptionalText EmployeePositionIdOwnerName;
    quint32 EmployeePositionSignatureId = 0;
    bool IsExternal = false;
    bool IsIndoor = false;
    OptionalText Name;
};

/// A folder that a new letter can be filed under.
class LetterFolderModel : public Model {
public:
    const FieldTable& fields() const override;

    quint32 Code = 0;
    bool HasChild = false;
    quint32 LetterFolderId = 0;
    Value letterFolderIdParent;
    OptionalText Name;
};

/// A template for a new letter.
class LetterTemplateModel : public Model {
public:
    const FieldTable& fields() const override;

    bool Editable = false;
    Value LetterFolderId;
    qint32 LetterTemplateId = 0;
    OptionalText Name;
    Value OrderNumber;
    Value SecretariatToSecretariatFormatId;
    OptionalText TemplateType;
};

/// A way in which a secretariat numbers letters.
class SecretariatToSecretariatFormatModel : public Model {
public:
    const FieldTable& fields() const override;

    bool LetterFolderRequired = false;
    OptionalText Name;
    qint32 SecretariatToSecretariatFormatId = 0;
};

/// A level of confidentiality.
class GetConfidentialTypeList : public Model {
public:
    const FieldTable& fields() const override;

    qint32 ConfidentialTypeId = 0;
    OptionalText Name;
};

/// A level of urgency.
class GetLetterReferSendType : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText AnswerTimeInMin;
    double LetterReferSendTypeId = NaN;
    OptionalText Name;
};

/// A ready-made referral note.
class ReservedReferTextModel : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText Text;
};

/// A ready-made subject.
class ReservedSubjectModel : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText Text;
};

} // namespace orvanta
