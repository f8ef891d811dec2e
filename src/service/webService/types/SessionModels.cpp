/*
 * Lists the named members of a user's position and of the organisation's settings, and makes the
 * full address of a position's picture. The two tables are independent, each built when its class
 * is first asked.
 */
#include "service/webService/types/SessionModels.h"

#include "base/Constants.h"
#include "platform/values/Fields.h"

namespace orvanta {

OptionalText EmployeePositionModel::imageURL() const
{
    // Calls createImage() directly and not through pictureAddress(), so that helper's check of the
    // path does not apply here.
    return Constants::createImage(ImageUrl);
}

const FieldTable& EmployeePositionModel::fields() const
{
    using M = EmployeePositionModel;
    static const FieldTable table{
        field("ImageUrl", &M::ImageUrl),
        field("EmployeeId", &M::EmployeeId),
        field("EmployeePositionId", &M::EmployeePositionId),
        field("FullName", &M::FullName),
        field("IsDefault", &M::IsDefault),
    };
    return table;
}

const FieldTable& ClientConfigurationModel::fields() const
{
    using M = ClientConfigurationModel;
    static const FieldTable table{
        field("CompanyLatinName", &M::CompanyLatinName),
        field("CompanyLogoUrl", &M::CompanyLogoUrl),
        field("CompanyName", &M::CompanyName),
        field("WebOfficeVersion", &M::WebOfficeVersion),
    };
    return table;
}

} // namespace orvanta
