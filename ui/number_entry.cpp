// Number entry; see number_entry.h.
#include "ui/number_entry.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

namespace ui {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default mode sends halves to even
  if (!(rounded > static_cast<double>(INT_MIN))) return INT_MIN;
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(rounded);
}

ParsedNumber ParseEnteredNumber(std::string_view input) {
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
  if (i < input.size() && (input[i] == '.' || input[i] == ',')) {
    ++i;
    double scale = 0.1;
    while (i < input.size() && IsDigit(input[i])) {
      number += (input[i++] - '0') * scale;
      scale /= 10.0;
    }
  }
  number = std::fmin(number, static_cast<double>(FLT_MAX));  // a float holds the result
  if (number == 0.0) return {kEntryRead, 0.0f};             // no "-0"
  return {kEntryRead, static_cast<float>(sign * number)};
}

}  // namespace ui
