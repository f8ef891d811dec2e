#pragma once

#include "platform/values/Value.h"

#include <QDateTime>
#include <QStringList>

namespace orvanta {

/// A reminder as the form hands it over to be created.
struct RemindObject {
    /// In the order the receivers were added; at least one.
    QStringList reciversIds;
    /// Null for a reminder about no letter.
    OptionalText letterCode;
    /// As typed, in logical order.
    QString text;
    /// The wall clock that the user chose, in the fields of a UTC time; the server reads it so.
    QDateTime date;

    bool operator==(const RemindObject&) const = default;
};

} // namespace orvanta
