#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// An unseen sheet that keeps the end of a drag from clicking what lies under it.
/// It does not count as a cover, so native views stay in sight while their list is dragged.
class ClickBlocker : public Clip {};

} // namespace orvanta
