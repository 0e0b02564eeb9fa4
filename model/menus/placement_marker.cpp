// The placement markers; see placement_marker.h.
#include "model/menus/placement_marker.h"

#include "graphics/cursor_input.h"
#include "graphics/cursor_shape.h"
#include "graphics/view_control.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/platform/raster_device.h"

namespace model {

namespace {

constexpr int kBaseMarkHalf = 4;  // pixels

// Draws a closed rectangle in the wall's plane at depth lz. Each corner is converted to pixels on
// its own, so the outline follows the view's projection. Being exclusive-or, a second identical
// draw erases it.
void XorRectangle(float x1, float y1, float x2, float y2, float lz) {
  const graphics::Pixel3 a = graphics::LocalToPixel(x1, y1, lz);
  const graphics::Pixel3 b = graphics::LocalToPixel(x2, y1, lz);
  const graphics::Pixel3 c = graphics::LocalToPixel(x2, y2, lz);
  const graphics::Pixel3 d = graphics::LocalToPixel(x1, y2, lz);
  platform::XorLine(a.x, a.y, b.x, b.y);
  platform::XorLine(b.x, b.y, c.x, c.y);
  platform::XorLine(c.x, c.y, d.x, d.y);
  platform::XorLine(d.x, d.y, a.x, a.y);
}

// A diamond of kBaseMarkHalf pixels around the base point. For a base point at pixel (100, 50) its
// corners are (96, 50), (100, 46), (104, 50) and (100, 54).
void XorBaseMark(const graphics::Point3& local) {
  const graphics::Pixel3 p = graphics::LocalToPixel(local.x, local.y, local.z);
  const int r = kBaseMarkHalf;
  platform::XorLine(p.x - r, p.y, p.x, p.y - r);
  platform::XorLine(p.x, p.y - r, p.x + r, p.y);
  platform::XorLine(p.x + r, p.y, p.x, p.y + r);
  platform::XorLine(p.x, p.y + r, p.x - r, p.y);
}

// Runs on every cursor draw. The kernel crosshair always comes first. The marker follows only for
// a non-plain shape while the cursor is active, and the marker's state is read afresh each time.
void MarkerShapeAt(float lx, float ly, float lz) {
  graphics::KernelCursorShape(lx, ly, lz);
  const PlacementMarker& m = ThePlacementMarker();
  if (m.shape == MarkerShape::kPlain || !graphics::TheCursorState().active) return;
  graphics::ClipToWindow();
  graphics::BeginXorDrawing(graphics::TheViewControl().markerColour);
  const graphics::Point3 base = graphics::WorldToLocal(m.basePoint);
  switch (m.shape) {
    case MarkerShape::kBasePoint:
      XorBaseMark(base);
      break;
    case MarkerShape::kOutline: {
      // The anchor's edge or centre at the cursor, the bottom edge on it.
      const float left = lx - static_cast<float>(1 - m.anchor) * m.width / 2.0f;
      XorRectangle(left, ly, left + m.width, ly + m.height, lz);
      break;
    }
    case MarkerShape::kCorners:
      // The base point is one corner and the cursor the opposite one, so the rectangle stretches
      // as the cursor moves.
      XorRectangle(base.x, base.y, lx, ly, lz);
      break;
    case MarkerShape::kPlain:
      break;
  }
  graphics::EndXorDrawing();
}

}  // namespace

PlacementMarker& ThePlacementMarker() {
  static PlacementMarker marker;
  return marker;
}

// Keeps the shape in force so that the destructor puts it back. Nested scopes therefore restore in
// reverse order.
ScopedPlacementMarker::ScopedPlacementMarker() : previous_(graphics::CursorShape) {
  graphics::CursorShape = MarkerShapeAt;
}

ScopedPlacementMarker::~ScopedPlacementMarker() {
  graphics::CursorShape = previous_;
  // Reset so that the next scope does not start with this placement's marker.
  ThePlacementMarker().shape = MarkerShape::kPlain;
}

}  // namespace model
