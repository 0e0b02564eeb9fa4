// Number formatting; see number_format.h.
#include "base/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace base {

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

// Powers of ten for the decimals AppendFixed works out itself. A float has 24
// significant bits and 10^4 = 2^4 · 625 adds ten, so the float times any of
// these is exact in a double: rounding that product once (halves to even, as
// printf rounds an exact tie) gives printf's digits.
constexpr std::array<double, 5> kScales{1.0, 10.0, 100.0, 1000.0, 10000.0};
// Below this a scaled value fits an unsigned 64-bit integer with room to spare.
constexpr double kScaledRange = 9.0e18;

}  // namespace

void AppendFixed(std::string& out, float value, int width, int decimals) {
  const double v = value;
  const bool ownDigits = decimals >= 0 && decimals < static_cast<int>(kScales.size());
  const double scaled = ownDigits ? v * kScales[static_cast<std::size_t>(decimals)] : 0.0;
  if (!ownDigits || !(std::fabs(scaled) < kScaledRange)) {
    out += Printf("%*.*f", width, decimals, v);
    return;
  }
  std::uint64_t digits = static_cast<std::uint64_t>(std::nearbyint(std::fabs(scaled)));
  // Digits from the last one backwards.
  std::array<char, 32> text{};
  std::size_t at = text.size();
  for (int d = 0; d < decimals; ++d) {
    text[--at] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  if (decimals > 0) text[--at] = '.';
  do {
    text[--at] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  } while (digits != 0);
  // printf keeps the sign of a negative value that rounds to zero.
  if (std::signbit(value)) text[--at] = '-';
  const std::size_t length = text.size() - at;
  if (width > 0 && length < static_cast<std::size_t>(width)) {
    out.append(static_cast<std::size_t>(width) - length, ' ');
  }
  out.append(text.data() + at, length);
}

void AppendInteger(std::string& out, long long value) {
  std::array<char, 24> text{};
  const std::to_chars_result r = std::to_chars(text.data(), text.data() + text.size(), value);
  out.append(text.data(), r.ptr);
}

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

}  // namespace base
