#pragma once

namespace orvanta {

/// Registers the classes of the search page and its forms.
void registerSearchClasses();

} // namespace orvanta
