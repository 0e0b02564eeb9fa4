// Numbers as text for tables, drawings, menus and status lines: fixed notation
// right-aligned in a minimum width, or an integer rounded halves to even.
#pragma once

#include <string>

namespace ui {

// `value` in at least |width| characters, right-aligned. decimals > 0: fixed
// notation with that many decimals; otherwise rounded to the nearest integer,
// halves to the even neighbour. A negative width turns every blank among the
// first |width| characters into "0". Width 0 gives an empty text.
std::string FormatNumber(float value, int width, int decimals);

// An integer right-aligned in at least `width` characters.
std::string FormatInteger(long long value, int width);

}  // namespace ui
