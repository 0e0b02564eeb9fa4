// Screen stroke outputs of the stroke font; see stroke_font_output.h.
#include "ui/platform/stroke_font_output.h"

#include <cmath>
#include <cstdint>

#include "ui/platform/raster_device.h"

namespace platform {
namespace {

// Nearest integer, halves to the even neighbour, held within +-limit.
int RoundHalfEven(float value, float limit) {
  if (std::isnan(value)) return 0;
  if (value > limit) return static_cast<int>(limit);
  if (value < -limit) return -static_cast<int>(limit);
  return static_cast<int>(std::nearbyint(value));
}

// Pixel coordinates far off the screen are held at +-1e9 so that the device's
// clipping sums cannot overflow; depths keep the whole 32-bit range.
int RoundCoordinate(float value) { return RoundHalfEven(value, 1.0e9f); }
std::int32_t RoundDepth(float value) { return RoundHalfEven(value, 2.0e9f); }

}  // namespace

void ScreenStrokeOut(float x, float y, float, int pen) {
  const int px = RoundCoordinate(x);
  const int py = RoundCoordinate(y);
  if (pen == kPenMove) {
    MoveTo(px, py);
  } else {
    LineTo(px, py);
  }
}

void ScreenStrokeOut3(float x, float y, float z, int pen) {
  const int px = RoundCoordinate(x);
  const int py = RoundCoordinate(y);
  const std::int32_t pz = RoundDepth(z);
  if (pen == kPenMove) {
    MoveTo3(px, py, pz);
  } else {
    LineTo3(px, py, pz);
  }
}

ScopedTextStrokeOut::ScopedTextStrokeOut(StrokeOutProc proc)
    : previous_(TheFontState().textStrokeOut) {
  TheFontState().textStrokeOut = proc;
}

ScopedTextStrokeOut::~ScopedTextStrokeOut() { TheFontState().textStrokeOut = previous_; }

}  // namespace platform
