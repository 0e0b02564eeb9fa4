// Numbers as text for tables, drawings, menus and status lines: fixed notation
// right-aligned in a minimum width, or an integer rounded halves to even.
#pragma once

#include <string>

namespace base {

// `value` in at least |width| characters, right-aligned. decimals > 0: fixed
// notation with that many decimals; otherwise rounded to the nearest integer,
// halves to the even neighbour. A negative width turns every blank among the
// first |width| characters into "0". Width 0 gives an empty text.
std::string FormatNumber(float value, int width, int decimals);

// An integer right-aligned in at least `width` characters.
std::string FormatInteger(long long value, int width);

// Appends `value` in fixed notation with `decimals` decimals, right-aligned in
// at least `width` characters: the same bytes as printf's "%*.*f", without its
// cost, for the writers' many numbers.
void AppendFixed(std::string& out, float value, int width, int decimals);

// Appends an integer with no leading blanks.
void AppendInteger(std::string& out, long long value);

}  // namespace base
