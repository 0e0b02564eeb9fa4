// Number entry; see number_entry.h.
#include "ui/number_entry.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/panel_text.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/window.h"
#include "ui/trilingual_text.h"

namespace ui {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Longest input kept; the panel line is full long before.
constexpr std::size_t kMaxInput = 80;

// Pauses that let the user see the accepted input and the understood value.
constexpr int kAcceptPauseMs = 100;
// Both pauses are in milliseconds and are passed to platform::Delay once the input has been
// accepted.
constexpr int kEchoPauseMs = 300;

// Writes right-aligned in at least `width` characters. For example, Fixed(2.5, 12, 6) gives "
// 2.500000". Output longer than the 64-byte buffer is cut short.
std::string Fixed(double value, int width, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

}  // namespace

// NaN gives 0. Halves go to the even neighbour (2.5 → 2, 3.5 → 4), and values beyond the int range
// are clamped, so 1e30 gives INT_MAX.
int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default mode sends halves to even
  // The negated comparison sends -infinity and everything at or below INT_MIN to INT_MIN.
  if (!(rounded > static_cast<double>(INT_MIN))) return INT_MIN;
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(rounded);
}

ParsedNumber ParseEnteredNumber(std::string_view input) {
  // Only input with no characters at all is kEntryEmpty. A single blank reads as 0.
  if (input.empty()) return {kEntryEmpty, 0.0f};
  std::size_t i = 0;
  while (i < input.size() && (input[i] == ' ' || input[i] == ',')) ++i;
  // A capital letter would name a stored register; none is ever stored.
  if (i < input.size() && input[i] >= 'A' && input[i] <= 'Z') return {kEntryRead, 0.0f};
  double sign = 1.0;
  if (i < input.size() && (input[i] == '-' || input[i] == '+')) {
    if (input[i] == '-') sign = -1.0;
    ++i;
  }
  double number = 0.0;
  while (i < input.size() && IsDigit(input[i])) number = number * 10.0 + (input[i++] - '0');
  // A comma after the integer part starts the fraction too, so "-3,25" reads as -3.25. Leading
  // commas were already skipped as blanks.
  if (i < input.size() && (input[i] == '.' || input[i] == ',')) {
    ++i;
    double scale = 0.1;
    while (i < input.size() && IsDigit(input[i])) {
      number += (input[i++] - '0') * scale;
      scale /= 10.0;
    }
  }
  // Clamping to FLT_MAX keeps the float conversion from overflowing. A digit string long enough to
  // reach infinity also becomes FLT_MAX.
  number = std::fmin(number, static_cast<double>(FLT_MAX));  // a float holds the result
  // "-0" and "-" both return +0.
  if (number == 0.0) return {kEntryRead, 0.0f};              // no "-0"
  return {kEntryRead, static_cast<float>(sign * number)};
}

void EditValue(std::string_view question, float& value, int& status) {
  MenuState& state = TheMenuState();
  const MenuLayout& layout = state.layout;
  const std::string label = SelectLanguageField(question);
  ClearMenuPanel();
  ClipToPanelLines();

  // Cells of the first panel line, CharWidth + 1 pixels each from x = 5.
  const int cell = layout.charWidth + 1;
  const int baseline = PanelLineBaseline(0);
  const auto cellX = [&](int index) { return 5 + index * cell; };
  platform::SetColor(state.colours.textColour);
  DrawPanelText(label + " " + Fixed(value, 12, 6) + " = ", cellX(0), baseline, cell);

  // The label, a blank, the 12-character old value and " = " take label.size() + 16 cells. The
  // first typed character lands at cell c0 + 1, so character k is drawn at c0 + k.
  const int c0 = static_cast<int>(label.size()) + 19;
  std::string input;
  // Status starts as cancelled, so leaving through Escape or "[" needs no further assignment.
  status = kEntryCancelled;
  bool accepted = false;
  while (true) {
    const unsigned char key = platform::ReadKey();
    // An extended key sends 0 and then a second code. That second code is read and dropped, so it
    // never enters the input.
    if (key == 0) {
      platform::ReadKey();  // the extended code: ignored
      continue;
    }
    // Backspace erases the last character by drawing it again in the panel colour at its cell, c0
    // + size, before removing it from the input.
    if (key == 8) {
      if (!input.empty()) {
        const int at = c0 + static_cast<int>(input.size());
        platform::SetColor(state.colours.panelColour);
        DrawPanelText(input.substr(input.size() - 1), cellX(at), baseline, cell);
        platform::SetColor(state.colours.textColour);
        input.pop_back();
      }
    } else if (key == 13 || key == ']' || key == ' ') {
      accepted = true;
      break;
    } else if (key == 27 || key == '[') {
      break;
    } else if (input.size() < kMaxInput) {
      input += static_cast<char>(key);
      DrawPanelText(std::string(1, static_cast<char>(key)),
                    cellX(c0 + static_cast<int>(input.size())), baseline, cell);
    }
  }

  if (accepted) {
    // The whole input is drawn again starting at cell c0 + 4.
    DrawPanelText(input, cellX(c0 + 1 + 3), baseline, cell);
    platform::Delay(kAcceptPauseMs);
    const ParsedNumber parsed = ParseEnteredNumber(input);
    status = parsed.status;
    if (parsed.status == kEntryRead) {
      value = parsed.value;
      const int last = c0 + static_cast<int>(input.size());
      // The understood value is echoed 10 wide with 3 decimals, eight cells after the last typed
      // character.
      DrawPanelText(Fixed(value, 10, 3), cellX(last + 8), baseline, cell);
      platform::Delay(kEchoPauseMs);
    }
  }
  // Restoring the viewport is reached on accept and on cancel alike.
  RestoreDrawingViewport();
}

// The int goes through a float, so values above 2^24 can change: 16777217 becomes 16777216. The
// result is rounded back even when the status is empty or cancelled.
void EditValueInt(std::string_view question, int& value, int& status) {
  float number = static_cast<float>(value);
  EditValue(question, number, status);
  value = RoundToInt(number);
}

}  // namespace ui
