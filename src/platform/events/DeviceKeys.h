#pragma once

/// Codes of keys that only one kind of device has.
namespace orvanta::Keyboard {

inline constexpr int TAB = 9;
/// A hand-held device's; not the Home key of text editing.
inline constexpr int HOME = 0x01000090;

} // namespace orvanta::Keyboard
