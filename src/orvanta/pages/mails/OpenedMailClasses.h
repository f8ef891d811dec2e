#pragma once

namespace orvanta {

/// Registers the classes of the single-letter page and of its tabs.
void registerOpenedMailClasses();

} // namespace orvanta
