#pragma once

/// Codes of keys that a hand-held device has, and a desktop keyboard seldom.
namespace orvanta::Keyboard {

/// Not the Home key of text editing.
inline constexpr int HOME = 0x01000090;

} // namespace orvanta::Keyboard
