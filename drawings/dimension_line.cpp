// Dimension lines; see dimension_line.h.
#include "drawings/dimension_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/number_format.h"
#include "drawings/sheet_scale.h"
#include "graphics/display_list.h"

namespace drawings {

namespace {

// Values further than this from an integer are shown with one decimal.
constexpr float kIntegerTolerance = 0.01f;
// Extension lines run this far past the dimension line.
constexpr float kExtensionOvershoot = 2.0f;
// Keeps the integer conversion of a value far inside the range of long long.
constexpr float kLargestInteger = 1.0e15f;

SheetPoint operator+(SheetPoint a, SheetPoint b) { return {a.x + b.x, a.y + b.y}; }
SheetPoint operator-(SheetPoint a, SheetPoint b) { return {a.x - b.x, a.y - b.y}; }
SheetPoint operator*(float k, SheetPoint a) { return {k * a.x, k * a.y}; }
float Dot(SheetPoint a, SheetPoint b) { return a.x * b.x + a.y * b.y; }

void Line(SheetPoint from, SheetPoint to) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  graphics::BUF_POINT(from.x, from.y, 0.0f);
  graphics::BUF_POINT(to.x, to.y, 0.0f);
}

void Text(std::string_view text, SheetPoint origin, SheetPoint end, SheetPoint top) {
  graphics::BUF_TEXT(text, {origin.x, origin.y, 0.0f}, {end.x, end.y, 0.0f}, {top.x, top.y, 0.0f},
                     0);
}

// Radius kinds skip the extension lines and draw at most one end tick.
bool IsRadius(int kind) { return kind == kDimensionRadius || kind == kDimensionRadiusRunOut; }

const char* Prefix(int kind) {
  switch (kind) {
    case kDimensionAt:
      return "@";
    case kDimensionM:
      return "M";
    case kDimensionRadius:
    case kDimensionRadiusRunOut:
      return "R";
    default:
      return "";
  }
}

// 2 units beyond the dimension line on the side the offset points to.
float Overshoot(float offset) {
  if (offset > 0.0f) return kExtensionOvershoot;
  if (offset < 0.0f) return -kExtensionOvershoot;
  return 0.0f;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
}

}  // namespace

// Values within 0.01 of an integer are shown as integers: 300.004 gives "300", 299.5 gives
// "299.5", and a radius of 45 gives "R45". The suffix is added only when appendSuffix is exactly
// 1. Non-finite values and values of 10¹⁵ or more go through FormatNumber.
std::string DimensionValueText(float value, int kind, std::string_view suffix, int appendSuffix) {
  std::string text = Prefix(kind);
  const float nearest = std::nearbyint(value);
  if (std::isfinite(value) && std::fabs(value) < kLargestInteger &&
      std::fabs(value - nearest) <= kIntegerTolerance) {
    text += base::FormatInteger(static_cast<long long>(nearest), 0);
  } else {
    text += base::FormatNumber(value, 3, 1);
  }
  if (appendSuffix == 1) text += suffix;
  return text;
}

void DrawDimension(SheetPoint a, SheetPoint b, float s, float c, float offset, float shift,
                   float divisor, int kind, std::string_view suffix, int appendSuffix,
                   std::string_view note) {
  const float textHeight = DimTextHeight();
  float w = DimCharWidth();
  // A zero divisor is treated as 1, so the value is never divided by zero.
  if (divisor == 0.0f) divisor = 1.0f;
  const SheetPoint u{c, s};
  // n is u turned a quarter turn counter-clockwise; offsets are measured along it.
  const SheetPoint n{-s, c};
  const SheetPoint right{s, -c};  // −n

  // Both ends of the dimension line on one parallel to u.
  float along = Dot(b - a, u);
  const float across = Dot(b - a, right);
  // b − a = along·u − across·n. With offsetB = offset + across, q = a + along·u + offset·n, so p
  // and q lie on one parallel to u, a distance along apart.
  float offsetB = offset + across;
  const float rawAlong = along;
  // The swap keeps the line running forward along u. p and q stay where they were, only their
  // names change.
  if (along < 0.0f) {
    std::swap(a, b);
    along = -along;
    std::swap(offset, offsetB);
  }
  // For radius kinds the line passes through the point the caller gave as a. With along 0 or more
  // it starts there; after a swap it ends there.
  if (IsRadius(kind)) {
    offset = 0.0f;
    offsetB = Dot(b - a, right);
    if (rawAlong < 0.0f) {
      offset = -offsetB;
      offsetB = 0.0f;
    }
  }
  const SheetPoint p = a + offset * n;
  const SheetPoint q = b + offsetB * n;

  const std::string text = DimensionValueText(along / divisor, kind, suffix, appendSuffix);
  const bool hasNote = !IsBlank(note);
  const std::size_t widest = std::max(text.size(), hasNote ? note.size() : std::size_t{0});
  const float textWidth = w * static_cast<float>(widest);

  // The line covers the measured span, the run-out of short dimensions and
  // the text.
  float e1 = 0.0f;
  float e2 = along;
  // Shorter dimensions, except kDimensionRadius, run kShortRunOut beyond both ends. Every
  // dimension is then stretched to cover its text, from textStart to textStart + textWidth.
  if (std::fabs(along) < kShortDimension && kind != kDimensionRadius) {
    e1 = -kShortRunOut;
    e2 = along + kShortRunOut;
  }
  const float textStart = along / 2.0f + shift;
  e1 = std::min(e1, textStart);
  e2 = std::max(e2, textStart + textWidth);
  Line(p + e1 * u, p + e2 * u);

  // t, a fifth of a character width, sizes the end ticks and lifts the text off the line.
  const float t = w / 5.0f;
  if (!IsRadius(kind)) {
    const SheetPoint extensionA = p + Overshoot(offset) * n;
    const SheetPoint extensionB = q + Overshoot(offsetB) * n;
    // An extension line of no length would only leave a dot at the point.
    if (extensionA.x != a.x || extensionA.y != a.y) Line(a, extensionA);
    if (extensionB.x != b.x || extensionB.y != b.y) Line(b, extensionB);
  }
  // t·(c − s, s + c) is t·(u + n), a 45° tick.
  const SheetPoint slash = t * SheetPoint{c - s, s + c};
  // A radius dimension gets a single tick, at the end the caller gave as b. When along is 0 it
  // gets none.
  if (!IsRadius(kind) || rawAlong < 0.0f) Line(p + slash, p - slash);
  if (!IsRadius(kind) || rawAlong > 0.0f) Line(q + slash, q - slash);

  // A text wider than an unshifted dimension is squeezed into it.
  const float m = static_cast<float>(std::max<std::size_t>(1, text.size()));
  float valueWidth = w * m;
  // Example: text "1234" with w 3 needs 12 units. On an unshifted dimension 8 long, w drops to 2
  // and the text is squeezed to 8. The shift of 0.1 also moves the note.
  if (shift == 0.0f && along < valueWidth) {
    w = along / m;
    valueWidth = along;
    shift = 0.1f;
  }
  // The value is centred on the midpoint of p and q, moved by shift along u, and raised 2t above
  // the line.
  const SheetPoint origin = 0.5f * (p + q) + (shift - valueWidth / 2.0f) * u + 2.0f * t * n;
  Text(text, origin, origin + valueWidth * u, origin + textHeight * n);

  if (hasNote) {
    const float noteWidth = w * static_cast<float>(note.size());
    // The note starts at p + shift·u, one character width plus 2t below the line.
    const SheetPoint noteOrigin = p + shift * u - (2.0f * t + w) * n;
    Text(note, noteOrigin, noteOrigin + noteWidth * u, noteOrigin + textHeight * n);
  }
}

void DrawDimensionBlock(SheetPoint a, SheetPoint b, float s, float c, float offset, float shift,
                        float divisor, int kind, std::string_view suffix, int appendSuffix,
                        std::string_view note) {
  // The dimension is drawn in a freshly cleared buffer of its own, which is then ended.
  graphics::BUF_CLEAR();
  DrawDimension(a, b, s, c, offset, shift, divisor, kind, suffix, appendSuffix, note);
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
