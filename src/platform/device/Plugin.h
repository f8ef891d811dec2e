#pragma once

#include <QString>

namespace orvanta {

/// The entry point of one of the client's own plug-ins, which lie in a folder beside the programs' own, here as when
/// installed; the library stays loaded. Null when it cannot be loaded, and `error` says why.
QFunctionPointer pluginEntry(const QString& name, const char* entry, QString& error);

} // namespace orvanta
