// Number formatting; see number_format.h.
#include "ui/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// Largest magnitude still written through an integer: beyond it every float is
// already an integer and fixed notation without decimals writes it exactly.
constexpr double kIntegerRange = 9.0e15;

std::string Printf(const char* format, int width, int decimals, double value) {
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, format, width, decimals, value);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof buffer)
    return std::string(buffer, static_cast<std::size_t>(n));
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, width, decimals, value);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

}  // namespace

std::string FormatInteger(long long value, int width) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, "%*lld", width, value);
  return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

std::string FormatNumber(float value, int width, int decimals) {
  const int w = std::abs(width);
  if (w == 0) return {};
  std::string text;
  const double v = value;
  if (decimals > 0) {
    text = Printf("%*.*f", w, decimals, v);
  } else if (std::isfinite(v) && std::fabs(v) < kIntegerRange) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    text = FormatInteger(static_cast<long long>(std::nearbyint(v)), w);
  } else {
    text = Printf("%*.*f", w, 0, v);
  }
  if (width < 0) {
    for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(w); ++i) {
      if (text[i] == ' ') text[i] = '0';
    }
  }
  return text;
}

}  // namespace ui
