/*
 * Gives the models behind the choices for a letter or a referral, such as signatures, folders,
 * templates and urgency, their tables of names and members. The classes share no table, because a
 * pointer to member is bound to its class. A table is a function-local static: it is built when
 * fields() is first called on that class, and later calls return a reference to it.
 */
#include "service/webService/types/ChoiceModels.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& EmployeePositionSignatureModel::fields() const
{
    using M = EmployeePositionSignatureModel;
    static const FieldTable table{
        field("EmployeeId", &M::EmployeeId),
        field("EmployeePositionIdOwner", &M::EmployeePositionIdOwner),
        field("EmployeePositionIdOwnerName", &M::EmployeePositionIdOwnerName),
        field("EmployeePositionSignatureId", &M::EmployeePositionSignatureId),
        field("IsExternal", &M::IsExternal),
        field("IsIndoor", &M::IsIndoor),
        field("Name", &M::Name),
    };
    return table;
}

const FieldTable& LetterFolderModel::fields() const
{
    using M = LetterFolderModel;
    // letterFolderIdParent begins with a small letter, unlike the other names here, and the string
    // has to match the name used in the data exactly.
    static const FieldTable table{
        field("Code", &M::Code),
        field("HasChild", &M::HasChild),
        field("LetterFolderId", &M::LetterFolderId),
        field("letterFolderIdParent", &M::letterFolderIdParent),
        field("Name", &M::Name),
    };
    return table;
}

const FieldTable& LetterTemplateModel::fields() const
{
    using M = LetterTemplateModel;
    // LetterFolderId and SecretariatToSecretariatFormatId are of type Value here, while the models
    // that define those ids hold them as plain integers.
    static const FieldTable table{
        field("Editable", &M::Editable),
        field("LetterFolderId", &M::LetterFolderId),
        field("LetterTemplateId", &M::LetterTemplateId),
        field("Name", &M::Name),
        field("OrderNumber", &M::OrderNumber),
        field("SecretariatToSecretariatFormatId", &M::SecretariatToSecretariatFormatId),
        field("TemplateType", &M::TemplateType),
    };
    return table;
}

const FieldTable& SecretariatToSecretariatFormatModel::fields() const
{
    using M = SecretariatToSecretariatFormatModel;
    static const FieldTable table{
        field("LetterFolderRequired", &M::LetterFolderRequired),
        field("Name", &M::Name),
        field("SecretariatToSecretariatFormatId", &M::SecretariatToSecretariatFormatId),
    };
    return table;
}

const FieldTable& GetConfidentialTypeList::fields() const
{
    using M = GetConfidentialTypeList;
    static const FieldTable table{field("ConfidentialTypeId", &M::ConfidentialTypeId), field("Name", &M::Name)};
    return table;
}

const FieldTable& GetLetterReferSendType::fields() const
{
    using M = GetLetterReferSendType;
    // LetterReferSendTypeId is a double that starts as NaN. NaN is unequal even to itself, so an
    // id that was never set has to be found with an isnan test, not with ==.
    static const FieldTable table{
        field("AnswerTimeInMin", &M::AnswerTimeInMin),
        field("LetterReferSendTypeId", &M::LetterReferSendTypeId),
        field("Name", &M::Name),
    };
    return table;
}

const FieldTable& ReservedReferTextModel::fields() const
{
    using M = ReservedReferTextModel;
    static const FieldTable table{field("Text", &M::Text)};
    return table;
}

const FieldTable& ReservedSubjectModel::fields() const
{
    using M = ReservedSubjectModel;
    // The entry looks like the one of ReservedReferTextModel, but M is another class here, so the
    // two tables are not interchangeable.
    static const FieldTable table{field("Text", &M::Text)};
    return table;
}

} // namespace orvanta
