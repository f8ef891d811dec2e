/*
 * Lists the named members of a reminder and of those who can be reminded, one table for each
 * class. The receiver also puts together its name for a list, from ContactName and Code.
 */
#include "service/webService/types/NotifyModel.h"

#include "platform/values/Fields.h"
#include "service/webService/types/ContactName.h"

namespace orvanta {

const FieldTable& NotifyModel::fields() const
{
    using M = NotifyModel;
    static const FieldTable table{
        field("EmployeeId", &M::EmployeeId), field("EmployeePositionId", &M::EmployeePositionId),
        field("FireDate", &M::FireDate),     field("IsFinal", &M::IsFinal),
        field("LetterCode", &M::LetterCode), field("NotifyId", &M::NotifyId),
        field("NotifyText", &M::NotifyText),
    };
    return table;
}

QString NotifyReceiverModel::shownName() const
{
    // The same helper serves LetterPersonModel, so a change to it alters both lists of people.
    return shownContactName(ContactName, Code);
}

const FieldTable& NotifyReceiverModel::fields() const
{
    using M = NotifyReceiverModel;
    static const FieldTable table{
        field("ReceiverType", &M::ReceiverType),
        field("Code", &M::Code),
        field("ContactName", &M::ContactName),
    };
    return table;
}

} // namespace orvanta
