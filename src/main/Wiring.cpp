#include "main/Wiring.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void wireServices()
{
    WebManager::setUp({
        .isOpen = &Hints::isOpen,
        .show = [](const QString& hint) { Hints::show(hint); },
        .text = &Lang::t,
    });
}

} // namespace orvanta
