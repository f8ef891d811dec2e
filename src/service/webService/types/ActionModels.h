#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// An archive or a personal archive that a letter can be put into.
class ArchiveModel : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText ArchiveCode;
    quint32 ArchiveId = 0;
    quint32 ArchiveIdParent = 0;
    bool CanArchive = false;
    OptionalText Code;
    OptionalText Description;
    bool HasChild = false;
    OptionalText Name;
    quint32 PersonalArchiveId = 0;
    quint32 PersonalArchiveIdParent = 0;
    Value PersonalArchiveModel;
};

/// A ready-made archiving or referral.
class FastCommandModel : public Model {
public:
    const FieldTable& fields() const override;

    qint32 ArchiveTypeKind = 0;
    Value EmployeePositionId;
    OptionalText HotKey = "";
    qint32 Id = 0;
    bool IsConfidential = false;
    OptionalText Title;
};

/// A ready-made signing.
class FastSignatureModel : public Model {
public:
    const FieldTable& fields() const override;

    qint32 EmployeePositionFastSignatureId = 0;
    qint32 EmployeePositionIdReceiver = 0;
    qint32 EmployeePositionSignatureId = 0;
    bool HasCertificate = false;
    OptionalText HotKey;
    OptionalText Title;
};

} // namespace orvanta
