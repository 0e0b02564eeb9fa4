// Screen primitives; see primitives.h.
#include "graphics/primitives.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "graphics/pens.h"
#include "graphics/shading.h"
#include "graphics/view_state.h"
#include "ui/platform/raster_device.h"

namespace graphics {

WorldPenProc WorldMoveTo = DepthMoveTo;
WorldPenProc WorldLineTo = DepthLineTo;

void DepthMoveTo(float x, float y, float z) {
  const Pixel3 p = WorldToPixel(x, y, z);
  platform::MoveTo3(p.x, p.y, p.z);
}

void DepthLineTo(float x, float y, float z) {
  const Pixel3 p = WorldToPixel(x, y, z);
  platform::LineTo3(p.x, p.y, p.z);
}

void ResetWorldPen() {
  WorldMoveTo = DepthMoveTo;
  WorldLineTo = DepthLineTo;
}

void DrawMarker(float x, float y, float z) {
  const Pixel3 p = WorldToPixel(x, y, z);
  platform::MoveTo3(p.x - 4, p.y, p.z);
  platform::LineTo3(p.x, p.y - 4, p.z);
  platform::LineTo3(p.x + 4, p.y, p.z);
  platform::LineTo3(p.x, p.y + 4, p.z);
  platform::LineTo3(p.x - 4, p.y, p.z);
  platform::MoveTo3(p.x, p.y, p.z);
}

namespace {

template <std::size_t N>
void DrawShrunkOutline(const std::array<Point3, N>& corners) {
  Point3 c{};
  for (const Point3& p : corners) {
    c.x += p.x / N;
    c.y += p.y / N;
    c.z += p.z / N;
  }
  auto shrink = [&](const Point3& p) {
    return Point3{0.9f * p.x + 0.1f * c.x, 0.9f * p.y + 0.1f * c.y, 0.9f * p.z + 0.1f * c.z};
  };
  const Point3 first = shrink(corners[0]);
  WorldMoveTo(first.x, first.y, first.z);
  for (std::size_t i = 1; i < N; ++i) {
    const Point3 q = shrink(corners[i]);
    WorldLineTo(q.x, q.y, q.z);
  }
  WorldLineTo(first.x, first.y, first.z);
}

void FillTriangle(const std::array<Pixel3, 3>& v) {
  const auto corner = [](const Pixel3& p) { return platform::DepthPoint{p.x, p.y, p.z}; };
  platform::FillTriangleZ(corner(v[0]), corner(v[1]), corner(v[2]));
}

}  // namespace

namespace {

// A filled triangle whose corners are already projected to `q`. Without
// vectorising the normal: the compiler would store the corners' coordinates
// one by one and read y and z back as a pair, which stalls every face.
[[gnu::optimize("no-tree-slp-vectorize")]] void FillFace(Point3 p1, Point3 p2, Point3 p3,
                                                         const std::array<Pixel3, 3>& q) {
  const DrawingSettings& s = TheDrawingSettings();
  if (s.hueFamily != 0) {
    const Vec3 n = Cross(ToVec3(p2) - ToVec3(p1), ToVec3(p3) - ToVec3(p1));
    const double len = Length(n);
    // A face without area has no normal and covers no pixels worth shading.
    if (len == 0.0) return;
    const int colour = ShadeColour((1.0 / len) * n);
    if (colour == 0) return;
    platform::SetColor(colour);
  }
  FillTriangle(q);
  platform::SetLineStyle(0, 0, 1);
}

Pixel3 Projected(Point3 p) { return WorldToPixel(p.x, p.y, p.z); }

}  // namespace

void DrawTriangle(Point3 p1, Point3 p2, Point3 p3) {
  if (TheDrawingSettings().fillMode == 0) {
    DrawShrunkOutline(std::array<Point3, 3>{p1, p2, p3});
    return;
  }
  FillFace(p1, p2, p3, {Projected(p1), Projected(p2), Projected(p3)});
}

void DrawQuad(Point3 p1, Point3 p2, Point3 p3, Point3 p4) {
  if (TheDrawingSettings().fillMode == 0) {
    DrawShrunkOutline(std::array<Point3, 4>{p1, p2, p3, p4});
    return;
  }
  // Each corner projected once for both triangles.
  const Pixel3 q1 = Projected(p1), q2 = Projected(p2), q3 = Projected(p3), q4 = Projected(p4);
  if (Length(ToVec3(p4) - ToVec3(p2)) <= Length(ToVec3(p3) - ToVec3(p1))) {
    FillFace(p1, p2, p4, {q1, q2, q4});
    FillFace(p2, p3, p4, {q2, q3, q4});
  } else {
    FillFace(p1, p2, p3, {q1, q2, q3});
    FillFace(p1, p3, p4, {q1, q3, q4});
  }
}

}  // namespace graphics
