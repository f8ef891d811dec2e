#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// A contact's name as every list of contacts shows it. An entry without a code heads a group, and the server
/// marks the group's name with dashes, which the heading leaves out wherever they stand.
inline QString shownContactName(const OptionalText& name, const OptionalText& code)
{
    const QString text = name.value_or("");
    return code ? text : QString(text).remove(u'-').trimmed();
}

} // namespace orvanta
