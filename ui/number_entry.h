// The number entry: a question and the old value on the panel's first line,
// a plainly typed number, and the value it was understood as echoed back.
#pragma once

#include <string_view>

namespace ui {

// Entry status codes.
inline constexpr int kEntryRead = 1;        // a number was read
inline constexpr int kEntryEmpty = 0;       // nothing typed: value unchanged
inline constexpr int kEntryCancelled = -1;  // Escape or "[": value unchanged

struct ParsedNumber {
  int status = kEntryEmpty;  // kEntryRead or kEntryEmpty
  float value = 0.0f;
};

// Reads typed input the way the entry does: leading blanks and commas are
// skipped, an optional sign, digits, "." or "," starting the fraction; the
// first character that does not fit ends the number. Input without digits (or
// starting with a capital letter) reads as 0; only empty input is kEntryEmpty.
ParsedNumber ParseEnteredNumber(std::string_view input);

// Asks `question` (trilingual) with the old `value` and reads a number.
// status: kEntryRead (value replaced), kEntryEmpty or kEntryCancelled (value kept).
void EditValue(std::string_view question, float& value, int& status);

// Nearest integer with halves going to the even neighbour, held within the
// range of an int (a typed 1e30 must not wrap around).
int RoundToInt(double value);

// EditValue on an integer; the result is rounded to the nearest integer with
// halves going to the even neighbour, also when the value was not changed.
void EditValueInt(std::string_view question, int& value, int& status);

}  // namespace ui
