/*
 * Names the members of a PDF preparation status in one shared table; Percent stays NaN until set,
 * which differs from 0 percent.
 */
#include "service/webService/types/GetLetterBodyRequestStatus.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& GetLetterBodyRequestStatus::fields() const
{
    using M = GetLetterBodyRequestStatus;
    static const FieldTable table{
        field("CanDownload", &M::CanDownload),
        field("Error", &M::Error),
        field("Percent", &M::Percent),
        field("Url", &M::Url),
    };
    return table;
}

} // namespace orvanta
