#pragma once

#include "orvanta/displayElements/InsertText.h"

namespace orvanta {

/// A row of the new letter's header and of the search forms.
class NewMailField : public InsertText {};

} // namespace orvanta
