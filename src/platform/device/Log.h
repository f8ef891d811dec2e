#pragma once

#include <QString>

namespace orvanta {

/// Writes a line to the debug log: standard error, when ORVANTA_LOG is set. Never give it a password or a ticket.
/// Faults of the program itself go to qWarning() instead, which fails a test.
void trace(const QString& line);

} // namespace orvanta
