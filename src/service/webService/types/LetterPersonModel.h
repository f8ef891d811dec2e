#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// A contact that a search has found.
class LetterPersonModel : public Model {
public:
    const FieldTable& fields() const override;

    /// The picture's full address; nothing where there is none.
    OptionalText getSenderImage() const;
    /// The name as a list shows it (`shownContactName`).
    QString shownName() const;

    OptionalText ContactName;
    /// Missing for a heading, such as a department.
    OptionalText Code;
    OptionalText PersonKind;
    OptionalText ContactPositionId;
    OptionalText LetterSenderCode;
    Value EmployeePositionId;
    Value EmployeePositionRecieverGroupId;
    OptionalText ContactImageUrl;
};

} // namespace orvanta
