#pragma once

namespace orvanta {

/// Sets the session up, and fills the interfaces through which a layer or a folder of screens calls a later one.
void wireServices();

} // namespace orvanta
