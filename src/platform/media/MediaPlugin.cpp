/*
 * Loads the media plug-in on the first call and hands out the same pointer from then on.
 */
#include "platform/media/MediaPlugin.h"

#include "platform/device/Plugin.h"

#include <QDebug>

namespace orvanta {

const MediaPlugin* MediaPlugin::get()
{
    // A failure is kept as well: it is logged once, and later calls return null without trying
    // again.
    static const MediaPlugin* const plugin = [] {
        QString error;
        if (const auto entry = reinterpret_cast<decltype(&orvantaMediaPlugin)>(
                pluginEntry("orvanta_players", "orvantaMediaPlugin", error)))
            return entry();
        qWarning() << "The media plug-in cannot be loaded:" << error;
        return static_cast<const MediaPlugin*>(nullptr);
    }();
    return plugin;
}

} // namespace orvanta
