#pragma once

/// What tests rely on in the sample office.
namespace orvanta::server::sample {

inline constexpr auto password = "demo";

/// The default and the second position of "demo", and the only ones of "demo2" and "demo3".
inline constexpr int demoPosition = 101;
inline constexpr int demoSecondPosition = 102;
inline constexpr int demo2Position = 201;
inline constexpr int demo3Position = 301;

/// In-tray folders of demoPosition.
inline constexpr int folderOf25 = 11;
inline constexpr int folderOf1 = 12;
inline constexpr int emptyFolder = 13;

} // namespace orvanta::server::sample
