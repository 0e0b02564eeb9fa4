// The ranges every number of the project keeps, typed or read from a project
// file: positions, lengths, sizes and heights in centimetres, and course
// numbers. They are wide enough for any house and narrow enough that no later
// computation on them (course differences, coordinates times scales, dashed
// strokes along a log) can overflow or run without end.
#pragma once

#include <string>

namespace model {

struct ValueRange {
  int low = 0;
  int high = 0;
};

// 100 m: no log house reaches it; every position, offset, length, size,
// projection, step and height is held within plus or minus this many cm.
inline constexpr int kLengthLimit = 10000;
inline constexpr ValueRange kLengthRange{-kLengthLimit, kLengthLimit};
// Course numbers of tiers and walls: 999 courses of the thinnest log are
// higher than any house, and differences of two stay far inside an int.
inline constexpr ValueRange kCourseRange{-999, 999};
// The number of courses a new wall's tier gets.
inline constexpr ValueRange kCourseCountRange{1, 999};

// True when `value` lies in the range, bounds included; never for NaN.
bool InRange(double value, ValueRange range);

// " Value outside low .. high" as a trilingual code page 866 text.
std::string OutOfRangeMessage(ValueRange range);

}  // namespace model
