// Dimension lines shared by every drawing: the measured distance between two
// points along a chosen direction, with extension lines, slash ticks, the
// value text and an optional note, added to the open display list.
#pragma once

#include <string>
#include <string_view>

namespace drawings {

// A point of a sheet, in drawing units.
struct SheetPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// Kinds of dimension: the prefix of the value and the radius behaviour.
inline constexpr int kDimensionPlain = 0;
inline constexpr int kDimensionAt = 1;            // "@"
inline constexpr int kDimensionM = 2;             // "M"
inline constexpr int kDimensionRadius = 3;        // "R", one tick at the arc end, no run-out
inline constexpr int kDimensionRadiusRunOut = 4;  // "R", short ones run out like plain ones

// Dimensions shorter than this (drawing units) run out past both ends.
inline constexpr float kShortDimension = 12.0f;
inline constexpr float kShortRunOut = 8.0f;

// The value text: the integer when `value` lies within 0.01 of one, else one
// decimal at least 3 wide; the kind's prefix in front and, when appendSuffix
// is 1, the suffix behind.
std::string DimensionValueText(float value, int kind, std::string_view suffix, int appendSuffix);

// One dimension from a to b measured along u = (c, s); n = (−s, c) is the
// normal to its left. offset: distance of the dimension line from a along n
// (both ends of the line lie on one parallel to u); shift: moves the value
// text along u from the centre; divisor: turns drawing units back into the
// value shown (0 is taken as 1); kind: see above. A note that is empty or all
// blanks draws nothing; any other note is written below the line. The lines
// and texts go to the open list, z = 0, with DimTextHeight as text height.
void DrawDimension(SheetPoint a, SheetPoint b, float s, float c, float offset, float shift,
                   float divisor, int kind, std::string_view suffix, int appendSuffix,
                   std::string_view note);

// DrawDimension in a list of its own (BUF_CLEAR … BUF_ENDLINE).
void DrawDimensionBlock(SheetPoint a, SheetPoint b, float s, float c, float offset, float shift,
                        float divisor, int kind, std::string_view suffix, int appendSuffix,
                        std::string_view note);

}  // namespace drawings
