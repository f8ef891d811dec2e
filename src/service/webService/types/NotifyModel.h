#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// A reminder.
class NotifyModel : public Model {
public:
    const FieldTable& fields() const override;

    OptionalText EmployeeId;
    OptionalText EmployeePositionId;
    std::optional<QDateTime> FireDate;
    /// The reminder is done.
    bool IsFinal = false;
    OptionalText LetterCode;
    qint32 NotifyId = 0;
    OptionalText NotifyText;
};

/// Someone who can be reminded.
class NotifyReceiverModel : public Model {
public:
    const FieldTable& fields() const override;

    /// The name as a list shows it (`shownContactName`).
    QString shownName() const;

    OptionalText ReceiverType;
    OptionalText Code;
    OptionalText ContactName;
};

} // namespace orvanta
