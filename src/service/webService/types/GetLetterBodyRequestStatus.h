#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// How far the server has got with a letter's PDF file.
class GetLetterBodyRequestStatus : public Model {
public:
    const FieldTable& fields() const override;

    bool CanDownload = false;
    /// Present once the preparation has failed.
    OptionalText Error;
    /// From 0 to 100.
    double Percent = NaN;
    /// Present once the file is ready: its URL-encoded path.
    OptionalText Url;
};

} // namespace orvanta
