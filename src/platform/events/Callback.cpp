/*
 * Logs a mismatched handler argument, with both type names as type_info spells them.
 */
#include "platform/events/Callback.h"

#include <QtGlobal>

namespace orvanta::detail {

void warnOfWrongArgument(const std::type_info& wanted, const std::type_info& given)
{
    qWarning("A handler that takes %s was given %s", wanted.name(), given.name());
}

} // namespace orvanta::detail
