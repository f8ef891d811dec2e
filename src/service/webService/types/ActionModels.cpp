/*
 * Pairs the members of the archive and ready-made action models with the names they go by in data.
 * A fields() call builds its class's table the first time and returns the same table from then on,
 * so the table belongs to the class and not to one object. The entries are made from pointers to
 * members, which name a place in the class and hold no value, and so one table serves all
 * instances.
 */
#include "service/webService/types/ActionModels.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& ArchiveModel::fields() const
{
    using M = ArchiveModel;
    // A member added to the class needs its own line here too, as C++ does not find members by
    // itself.
    static const FieldTable table{
        field("ArchiveCode", &M::ArchiveCode),
        field("ArchiveId", &M::ArchiveId),
        field("ArchiveIdParent", &M::ArchiveIdParent),
        field("CanArchive", &M::CanArchive),
        field("Code", &M::Code),
        field("Description", &M::Description),
        field("HasChild", &M::HasChild),
        field("Name", &M::Name),
        field("PersonalArchiveId", &M::PersonalArchiveId),
        field("PersonalArchiveIdParent", &M::PersonalArchiveIdParent),
        field("PersonalArchiveModel", &M::PersonalArchiveModel),
    };
    return table;
}

const FieldTable& FastCommandModel::fields() const
{
    using M = FastCommandModel;
    // The pointer carries the member's type, so the Value EmployeePositionId and the qint32 Id are
    // listed in the same way.
    static const FieldTable table{
        field("ArchiveTypeKind", &M::ArchiveTypeKind),
        field("EmployeePositionId", &M::EmployeePositionId),
        field("HotKey", &M::HotKey),
        field("Id", &M::Id),
        field("IsConfidential", &M::IsConfidential),
        field("Title", &M::Title),
    };
    return table;
}

const FieldTable& FastSignatureModel::fields() const
{
    using M = FastSignatureModel;
    static const FieldTable table{
        field("EmployeePositionFastSignatureId", &M::EmployeePositionFastSignatureId),
        field("EmployeePositionIdReceiver", &M::EmployeePositionIdReceiver),
        field("EmployeePositionSignatureId", &M::EmployeePositionSignatureId),
        field("HasCertificate", &M::HasCertificate),
        field("HotKey", &M::HotKey),
        field("Title", &M::Title),
    };
    return table;
}

} // namespace orvanta
