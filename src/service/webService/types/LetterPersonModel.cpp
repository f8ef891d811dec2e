/*
 * Gives a found contact its table of named members and the two values a list needs to show it.
 * Both are worked out anew on each call from the stored members, so they follow a change of
 * ContactName, Code or ContactImageUrl at once.
 */
#include "service/webService/types/LetterPersonModel.h"

#include "platform/values/Fields.h"
#include "service/webService/types/ContactName.h"
#include "service/webService/types/PictureAddress.h"

namespace orvanta {

OptionalText LetterPersonModel::getSenderImage() const
{
    return pictureAddress(ContactImageUrl);
}

QString LetterPersonModel::shownName() const
{
    // Code goes along with the name because it is missing for a heading, and either argument may
    // therefore be empty of a value.
    return shownContactName(ContactName, Code);
}

const FieldTable& LetterPersonModel::fields() const
{
    using M = LetterPersonModel;
    static const FieldTable table{
        field("ContactName", &M::ContactName),
        field("Code", &M::Code),
        field("PersonKind", &M::PersonKind),
        field("ContactPositionId", &M::ContactPositionId),
        field("LetterSenderCode", &M::LetterSenderCode),
        field("EmployeePositionId", &M::EmployeePositionId),
        field("EmployeePositionRecieverGroupId", &M::EmployeePositionRecieverGroupId),
        field("ContactImageUrl", &M::ContactImageUrl),
    };
    return table;
}

} // namespace orvanta
