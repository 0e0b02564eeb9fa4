// The kernel's cursor shape; see cursor_shape.h.
#include "graphics/cursor_shape.h"

#include "graphics/cursor_input.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/platform/raster_device.h"

namespace graphics {

// Starts as the kernel's shape; ScopedCursorShape swaps it for one input and puts the previous one
// back.
CursorShapeProc CursorShape = KernelCursorShape;

// Dashed lines in write mode 1, so each line is combined with the screen by exclusive-or and
// drawing it again erases it; pair every call with EndXorDrawing.
void BeginXorDrawing(int colour) {
  constexpr int kDashed = 4;
  constexpr int kDashPattern = 0x7777;
  platform::SetColor(colour);
  platform::SetLineStyle(kDashed, kDashPattern, 1);
  platform::SetWriteMode(1);
}

void EndXorDrawing() {
  platform::SetLineStyle(0, 0, 1);
  platform::SetWriteMode(0);
  platform::SetColor(15);
}

void KernelCursorShape(float lx, float ly, float lz) {
  const CursorState& cursor = TheCursorState();
  // Returns before clipping or changing the line style, so outside CursorInput the drawing state
  // stays as it was.
  if (!cursor.active) return;
  const ViewState& v = TheViewState();
  ClipToWindow();
  BeginXorDrawing(TheViewControl().cursorColour);

  // The foot is the cursor point on the plane itself (z = 0); the drop line is drawn only when its
  // ends fall on different pixels.
  const Pixel3 foot = LocalToPixel(lx, ly, 0.0f);
  const Pixel3 point = LocalToPixel(lx, ly, lz);
  if (foot.x != point.x || foot.y != point.y) platform::XorLine(foot.x, foot.y, point.x, point.y);

  // Arms longer than the window is wide, whatever the plane's slant.
  const double reach = static_cast<double>(v.scaleX) * v.viewport.width;
  // The reach turned by the cursor angle: at angle 0, c = reach and s = 0, so the first arm runs
  // along local X.
  const auto c = static_cast<float>(reach * cursor.angleCos);
  const auto s = static_cast<float>(reach * cursor.angleSin);
  const Pixel3 a1 = LocalToPixel(lx - c, ly - s, lz);
  const Pixel3 a2 = LocalToPixel(lx + c, ly + s, lz);
  platform::XorLine(a1.x, a1.y, a2.x, a2.y);
  // (s, −c) is (c, s) turned by a right angle, so this arm crosses the first one at the cursor
  // point.
  const Pixel3 b1 = LocalToPixel(lx + s, ly - c, lz);
  const Pixel3 b2 = LocalToPixel(lx - s, ly + c, lz);
  platform::XorLine(b1.x, b1.y, b2.x, b2.y);

  EndXorDrawing();
}

// Keeps the shape that was installed before, so nested scopes restore their shapes in reverse
// order.
ScopedCursorShape::ScopedCursorShape(CursorShapeProc shape) : previous_(CursorShape) {
  CursorShape = shape;
}

ScopedCursorShape::~ScopedCursorShape() { CursorShape = previous_; }

}  // namespace graphics
