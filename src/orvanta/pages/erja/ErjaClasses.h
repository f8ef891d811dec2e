#pragma once

namespace orvanta {

/// Registers the clips of the referral page and of the pop-up referral forms.
void registerErjaClasses();

} // namespace orvanta
