/*
 * Resolves a function in a library found relative to the program's own folder, whatever the
 * working directory.
 */
#include "platform/device/Plugin.h"

#include <QCoreApplication>
#include <QLibrary>

namespace orvanta {

QFunctionPointer pluginEntry(const QString& name, const char* entry, QString& error)
{
    QLibrary plugin(QCoreApplication::applicationDirPath() + "/../lib/orvanta/" + name);
    const QFunctionPointer function = plugin.resolve(entry);
    // On success `error` keeps whatever it held before.
    if (!function)
        error = plugin.errorString();
    return function;
}

} // namespace orvanta
