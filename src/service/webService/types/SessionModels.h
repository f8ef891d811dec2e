#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// A position that the signed-in user holds.
class EmployeePositionModel : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText imageURL() const;

    OptionalText ImageUrl;
    OptionalText EmployeeId;
    OptionalText EmployeePositionId;
    /// The name, "-" and the department.
    OptionalText FullName;
    bool IsDefault = false;
};

/// The organisation's name and logo.
class ClientConfigurationModel : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText CompanyLatinName;
    OptionalText CompanyLogoUrl;
    OptionalText CompanyName;
    qint32 WebOfficeVersion = 0;
};

} // namespace orvanta
