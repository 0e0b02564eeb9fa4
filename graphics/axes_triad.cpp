// Axes triads and the working plane's axes; see axes_triad.h.
#include "graphics/axes_triad.h"

#include <array>
#include <string_view>

#include "graphics/geometry.h"
#include "graphics/view_state.h"
#include "graphics/working_plane.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/stroke_font_output.h"
#include "ui/platform/stroke_font_text.h"

namespace graphics {

namespace {

constexpr std::array<int, 3> kAxisColours{11, 10, 14};
constexpr int kLabelSize = 7;
constexpr float kLabelDistance = 1.25f;

struct ScreenDirection {
  double dx = 0.0;
  double dy = 0.0;  // Y down
};

// Where a world direction points on the screen, at one pixel per unit.
ScreenDirection Projected(const Vec3& direction) {
  const Matrix3& m = TheViewState().projection;
  return {Dot(m[0], direction), -Dot(m[1], direction)};
}

using LineProc = void (*)(int x1, int y1, int x2, int y2);

void DrawAxis(int px, int py, int length, const Vec3& direction, int colour, std::string_view label,
              LineProc line) {
  const ScreenDirection d = Projected(direction);
  platform::SetColor(colour);
  line(px, py, px + RoundHalfEven(length * d.dx), py + RoundHalfEven(length * d.dy));
  const double reach = kLabelDistance * length;
  platform::TextAt(label, px + RoundHalfEven(reach * d.dx) - 2,
                   py + RoundHalfEven(reach * d.dy) + 3, kLabelSize, kLabelSize);
}

// Text strokes by exclusive-or, so that labels vanish with their axes. The
// pen's point between strokes of one label (each starts with a move): scratch,
// not state.
int xorX = 0;
int xorY = 0;
void XorStrokeOut(float x, float y, float z, int pen) {
  const int px = RoundHalfEven(x);
  const int py = RoundHalfEven(y);
  if (pen != platform::kPenMove) platform::XorLine(xorX, xorY, px, py);
  xorX = px;
  xorY = py;
}

}  // namespace

void DrawAxesTriad(int px, int py, int length) {
  platform::SetLineStyle(0, 0, 1);
  DrawAxis(px, py, length, {1, 0, 0}, kAxisColours[0], "X", platform::Line);
  DrawAxis(px, py, length, {0, 1, 0}, kAxisColours[1], "Y", platform::Line);
  DrawAxis(px, py, length, {0, 0, 1}, kAxisColours[2], "Z", platform::Line);
  platform::SetColor(15);
}

void DrawWindowTriad() {
  constexpr int kCornerDistance = 50;
  constexpr int kLength = 40;
  DrawAxesTriad(kCornerDistance, TheViewState().viewport.height - kCornerDistance, kLength);
}

void DrawPlaneAxes() {
  constexpr int kLength = 20;
  const WorkingPlane& plane = TheViewState().workingPlane;
  const Pixel3 origin = LocalToPixel(0.0f, 0.0f, 0.0f);
  platform::SetLineStyle(0, 0, 1);
  {
    const platform::ScopedTextStrokeOut xorText(XorStrokeOut);
    DrawAxis(origin.x, origin.y, kLength, plane.e1, kAxisColours[0], "Xr", platform::XorLine);
    DrawAxis(origin.x, origin.y, kLength, plane.e2, kAxisColours[1], "Yr", platform::XorLine);
    DrawAxis(origin.x, origin.y, kLength, plane.e3, kAxisColours[2], "Zr", platform::XorLine);
  }
  platform::SetColor(15);
}

}  // namespace graphics
