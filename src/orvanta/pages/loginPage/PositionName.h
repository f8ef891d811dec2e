#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// The two parts of a position's full name, "name-department". What follows a second "-" is left out.
struct PositionName {
    explicit PositionName(const OptionalText& fullName)
        : name(fullName.value_or("").section(u'-', 0, 0).trimmed()),
          department(fullName.value_or("").section(u'-', 1, 1).trimmed())
    {
    }

    QString name;
    QString department;
};

} // namespace orvanta
