#pragma once

#include "appManager/ContentNameDispatcher.h"

namespace orvanta {

/// Opens the page of its name as the drawer would: directly above the desk in the history.
class MainMenuNameDispatcher : public ContentNameDispatcher {
public:
    MainMenuNameDispatcher() { defaultLevel = 2; }
};

} // namespace orvanta
