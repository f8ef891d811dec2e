#pragma once

#include "platform/soap/Schema.h"
#include "platform/values/Value.h"

/// The texts that values of the simple types travel as. Both directions throw Malformed for a value of another type.
namespace orvanta::soap {

/// Date-times come out in the local zone, with their ticks. A decimal, and an integer too large for a number to hold
/// exactly, stay texts.
Value readSimple(const Element& element, const Type& type, QString text);

/// Nothing for what stands for "not given": null, NaN, and a blank text where a text is not wanted.
OptionalText writeSimple(const Element& element, const Value& value);

/// What is sent for a member that is not given, and can be neither nil nor left out.
QString defaultText(const Type& type);

} // namespace orvanta::soap
