// The splash screen shown at start: the product name in block letters, the
// program's title, version and year, for a moment that a key cuts short.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace graphics {

inline constexpr int kBannerRows = 9;

// The product name drawn with the character "O", one string a row.
const std::array<std::string_view, kBannerRows>& SplashBanner();

// Text line and block geometry from the drawing area.
struct SplashLayout {
  int lineHeight = 0;  // h; line n has its baseline at 2·n·h
  int charWidth = 0;   // w
};
SplashLayout ComputeSplashLayout(int width, int drawingHeight);

// The splash with `title` (code page 866), `version` and `year`. Waits up to
// 20 times 10 ms and stops as soon as a key waits; the key stays queued.
void ShowSplash(std::string_view title, float version, int year);

// The splash start-up shows: the Polish title and 2005 when the language is
// Polish, the Russian title and 2004 otherwise; version 2.1.
void ShowStartupSplash();

}  // namespace graphics
