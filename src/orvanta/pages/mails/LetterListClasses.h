#pragma once

namespace orvanta {

/// Registers the classes of the letter-list page, of its rows and of the referral table.
void registerLetterListClasses();

} // namespace orvanta
