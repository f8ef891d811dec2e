/*
 * Passes a line to Qt's message handler if ORVANTA_LOG exists, even empty.
 */
#include "platform/device/Log.h"

namespace orvanta {

void trace(const QString& line)
{
    if (qEnvironmentVariableIsSet("ORVANTA_LOG"))
        qInfo("%s", qUtf8Printable(line));
}

} // namespace orvanta
