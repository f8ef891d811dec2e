#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// The answer to a sign-in.
class SignIn : public Model {
public:
    const FieldTable& fields() const override;

    QString Ticket;
    /// As the server knows it.
    QString Username;
};

} // namespace orvanta
