// Codes of the key stream that menus, prompts and the chooser compare keys
// with: characters, and the extended codes that follow a 0 byte.
#pragma once

namespace ui {

inline constexpr unsigned char kTab = 9;
inline constexpr unsigned char kEnter = 13;  // also the right mouse button
inline constexpr unsigned char kEscape = 27;
inline constexpr unsigned char kBackspace = 8;

inline constexpr unsigned char kExtUp = 72;
inline constexpr unsigned char kExtPageUp = 73;
inline constexpr unsigned char kExtLeft = 75;
inline constexpr unsigned char kExtRight = 77;
inline constexpr unsigned char kExtDown = 80;
inline constexpr unsigned char kExtPageDown = 81;
inline constexpr unsigned char kExtDelete = 83;

}  // namespace ui
