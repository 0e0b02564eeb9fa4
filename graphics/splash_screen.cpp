// The splash screen; see splash_screen.h.
#include "graphics/splash_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "graphics/screen_setup.h"
#include "graphics/window_frame.h"
#include "ui/menu_state.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/platform/window.h"

namespace graphics {

namespace {

constexpr int kEmptyLinesBefore = 5;
// 20 waits of 10 ms cap the splash at 200 ms.
constexpr int kWaits = 20;
constexpr int kWaitMilliseconds = 10;

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Fills the cell of every non-blank character of a banner row on the screen
// only, from one row under the line's baseline down to the next line's.
void DrawBannerRow(std::string_view row, int line, const SplashLayout& layout) {
  const int top = 2 * line * layout.lineHeight + 1;
  const int bottom = 2 * line * layout.lineHeight + 2 * layout.lineHeight;
  for (std::size_t k = 0; k < row.size(); ++k) {
    if (row[k] == ' ') continue;
    // Column k spans k·w to k·w + w, so neighbouring blocks share their edge pixel column.
    const int left = static_cast<int>(k) * layout.charWidth;
    const int right = left + layout.charWidth;
    // Each block is filled with one horizontal screen line per pixel row.
    for (int y = top; y <= bottom; ++y) platform::ScreenLine(left, y, right, y);
  }
}

}  // namespace

const std::array<std::string_view, kBannerRows>& SplashBanner() {
  static constexpr std::array<std::string_view, kBannerRows> rows = {
      "       OO   OO",
      "       OO  OO",
      "       OO OO     OOOO     OOOO  OO      OO   OO  OO   OO  OOOOO    OOOO",
      "       OOOO     OO  OO   OO OO  OO      OOO OOO  OO  OOO  OO  OO      OO",
      "       OOO      OO  OO   OO OO  OO      OOOOOOO  OO OOOO  OO  OO      OO",
      "       OOOO     OOOOOO   OO OO  OOOOO   OO O OO  OOOO OO  OOOOO    OOOOO",
      "       OO OO    OO       OO OO  OO  OO  OO   OO  OOO  OO  OO      OO  OO",
      "       OO  OO   OO  OO   OO OO  OO  OO  OO   OO  OO   OO  OO      OO  OO",
      "       OO   OO   OOOO   OO  OO  OOOOO   OO   OO  OO   OO  OO       OOOOO",
  };
  return rows;
}

// For width 1024 and drawing height 500: h = round(500 / 50) = 10 and w = round(1004 / 80) =
// round(12.55) = 13. Both are held to at least 1, so a tiny window still draws.
SplashLayout ComputeSplashLayout(int width, int drawingHeight) {
  SplashLayout layout;
  layout.lineHeight = std::max(1, RoundHalfEven(drawingHeight / 50.0));
  layout.charWidth = std::max(1, RoundHalfEven((width - 20) / 80.0));
  return layout;
}

void ShowSplash(std::string_view title, float version, int year) {
  const std::string keptTitle(title);
  ResetScreen();
  const int width = platform::GetMaxX();
  const int height = platform::GetMaxY();
  // The whole screen is cleared and made the viewport, so the splash is drawn over the full
  // screen.
  ClearScreenRect(0, 0, width - 1, height - 1);
  platform::SetViewPort(0, 0, width - 1, height - 1);
  platform::SetLineStyle(0, 0, 1);
  platform::SetColor(15);
  // The line height comes from the top of the panel and the character width from the full screen
  // width.
  const SplashLayout layout = ComputeSplashLayout(width, ui::TheMenuState().layout.panelTop);

  int line = kEmptyLinesBefore;
  for (std::string_view row : SplashBanner()) DrawBannerRow(row, ++line, layout);
  line += 2;
  const auto text = [&](const std::string& s) {
    platform::TextAt(s, 1, 2 * (++line) * layout.lineHeight, layout.lineHeight, layout.charWidth);
  };
  static const std::string system =
      base::ToCp866("                    СИСТЕМА АВТОМАТИЗИРОВАННОГО ПРОЕКТИРОВАНИЯ");
  text(system);
  // The title is centred in 55 columns after 13 spaces: a 39-byte title gets (55 − 39) / 2 = 8
  // more spaces. A title longer than 55 bytes gets none.
  const int centring = std::max(0, (55 - static_cast<int>(keptTitle.size())) / 2);
  text(std::string(13 + static_cast<std::size_t>(centring), ' ') + keptTitle);
  std::array<char, 16> number{};
  // snprintf writes at most 16 bytes; version 2.1 prints as "2.1".
  std::snprintf(number.data(), number.size(), "%3.1f", static_cast<double>(version));
  static const std::string versionWord = base::ToCp866("                                  Версия ");
  text(versionWord + number.data());
  // One empty line is left before the year.
  ++line;
  static const std::string yearSuffix = base::ToCp866("г.");
  text(std::string(36, ' ') + std::to_string(year) + yearSuffix);

  // The key is only polled after each 10 ms wait, so the key that ends the splash stays queued.
  for (int wait = 0; wait < kWaits; ++wait) {
    platform::Delay(kWaitMilliseconds);
    if (platform::KeyPressed()) break;
  }
}

void ShowStartupSplash() {
  // Polish gets its own title and year; every other language gets the Russian ones.
  if (base::Language() == base::kPolish) {
    // The Polish letter is written with the program's "~" escape.
    static const std::string polish = base::ToCp866("Projektowanie dom~ow z bali ");
    ShowSplash(polish, 2.1f, 2005);
    return;
  }
  static const std::string russian = base::ToCp866("Система проектирования деревянных домов");
  ShowSplash(russian, 2.1f, 2004);
}

}  // namespace graphics
