// Zoom to a window pointed at with the cursor; see zoom_window.h.
#include "graphics/zoom_window.h"

#include <algorithm>

#include "base/code_pages.h"
#include "graphics/cursor_input.h"
#include "graphics/cursor_shape.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_device.h"

namespace graphics {

namespace {

constexpr int kShapeColour = 15;

// The first corner, in view coordinates, while the second is pointed at:
// set by each window command before its cursor shape reads it; not state.
Point3 firstCorner{};

// A cross of two lines through the cursor's pixel across the whole window.
void CornerCross(float lx, float ly, float lz) {
  const Viewport& window = TheViewState().viewport;
  const Pixel3 p = LocalToPixel(lx, ly, lz);
  ClipToWindow();
  BeginXorDrawing(kShapeColour);
  platform::XorLine(0, p.y, window.width - 1, p.y);
  platform::XorLine(p.x, 0, p.x, window.height - 1);
  EndXorDrawing();
}

// A rectangle from the first corner to the cursor.
void RubberRectangle(float lx, float ly, float lz) {
  const Pixel3 p = LocalToPixel(lx, ly, lz);
  const Pixel c = ViewToPixel(firstCorner.x, firstCorner.y);
  ClipToWindow();
  BeginXorDrawing(kShapeColour);
  platform::XorLine(c.x, c.y, p.x, c.y);
  platform::XorLine(p.x, c.y, p.x, p.y);
  platform::XorLine(p.x, p.y, c.x, p.y);
  platform::XorLine(c.x, p.y, c.x, c.y);
  EndXorDrawing();
}

bool IsCancelKey(unsigned char key) { return key == 13 || key == 27 || key == '[' || key == ']'; }

// One corner from the cursor; false when the user cancelled.
bool PointCorner(const char* prompt, Point3& corner) {
  ui::ShowStatusLine(0, base::ToCp866(prompt));
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  unsigned char key = 0;
  CursorInput(x, y, z, key);
  if (IsCancelKey(key)) return false;
  corner = WorldToView(x, y, z);
  return true;
}

}  // namespace

bool ZoomWindow() {
  const ScopedCursorShape shape(CornerCross);
  Point3 first{};
  if (!PointCorner("Окно. Укажите угол;Window. Show a corner;Okno. Poka~z r~og", first))
    return false;
  firstCorner = first;
  CursorShape = RubberRectangle;
  Point3 second{};
  if (!PointCorner("Окно. Укажите другой угол;Window. Show the other corner;"
                   "Okno. Poka~z drugi r~og",
                   second))
    return false;
  ZoomRect(std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
           std::max(first.y, second.y));
  SaveView(2, TheViewState().currentWindow);
  SaveView(1, 0);
  Redraw();
  RestoreView(1, 0);
  return true;
}

}  // namespace graphics
