#pragma once

#include "appManager/BackMenuManager.h"

namespace orvanta {

/// The shell's back button. It stays away on the first page after the sign-in screen.
class OrvantaBackMenuManager : public BackMenuManager {
public:
    OrvantaBackMenuManager() { minHistoryRequired = 2; }
};

} // namespace orvanta
