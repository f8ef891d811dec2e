/*
 * Ties the names of the answer's two fields to the members that receive them, through one table
 * shared by all instances.
 */
#include "service/webService/SignIn.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& SignIn::fields() const
{
    static const FieldTable table{field("Ticket", &SignIn::Ticket), field("Username", &SignIn::Username)};
    return table;
}

} // namespace orvanta
