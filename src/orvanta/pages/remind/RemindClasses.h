#pragma once

namespace orvanta {

void registerRemindClasses();

} // namespace orvanta
