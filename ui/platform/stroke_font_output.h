// Stroke outputs of the stroke font: plain and depth-tested screen lines, and
// a guard that installs another output for a while.
#pragma once

#include "ui/platform/stroke_font.h"

namespace platform {

// Rounds x and y to the nearest pixel (halves to even) and moves or draws
// with MoveTo / LineTo of the raster device; z is ignored.
void ScreenStrokeOut(float x, float y, float z, int pen);

// Rounds x, y and z and moves or draws with the depth-tested MoveTo3 / LineTo3.
void ScreenStrokeOut3(float x, float y, float z, int pen);

// Installs `proc` as TextStrokeOut and puts the previous output back when it
// goes out of scope, for writers and printing that send texts elsewhere.
class ScopedTextStrokeOut {
 public:
  explicit ScopedTextStrokeOut(StrokeOutProc proc);
  ~ScopedTextStrokeOut();
  ScopedTextStrokeOut(const ScopedTextStrokeOut&) = delete;
  ScopedTextStrokeOut& operator=(const ScopedTextStrokeOut&) = delete;

 private:
  StrokeOutProc previous_;
};

}  // namespace platform
