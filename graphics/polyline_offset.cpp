// Offset polylines; see polyline_offset.h.
#include "graphics/polyline_offset.h"

#include <cmath>

namespace graphics {

namespace {

struct Line2 {
  double px, py;  // a point of the offset line
  double ux, uy;  // unit direction
};

Line2 OffsetSegment(const ViewPoint& a, const ViewPoint& b, double d) {
  double ux = double{b.x} - a.x;
  double uy = double{b.y} - a.y;
  const double len = std::hypot(ux, uy);
  ux /= len;
  uy /= len;
  // The unit normal (−uy, ux) points to the left of the direction of travel.
  return {a.x - d * uy, a.y + d * ux, ux, uy};
}

// Intersection of two offset lines; false when they are parallel.
bool Intersect(const Line2& a, const Line2& b, ViewPoint& p) {
  const double cross = a.ux * b.uy - a.uy * b.ux;
  if (std::fabs(cross) < 1e-9) return false;
  const double t = ((b.px - a.px) * b.uy - (b.py - a.py) * b.ux) / cross;
  p = {static_cast<float>(a.px + t * a.ux), static_cast<float>(a.py + t * a.uy)};
  return true;
}

ViewPoint AlongNormal(const ViewPoint& q, const Line2& l, double d) {
  return {static_cast<float>(q.x - d * l.uy), static_cast<float>(q.y + d * l.ux)};
}

}  // namespace

bool IsClosedPolyline(std::span<const ViewPoint> points) {
  if (points.size() < 2) return false;
  const ViewPoint& a = points.front();
  const ViewPoint& b = points.back();
  return std::fabs(a.x - b.x) <= 0.0001f && std::fabs(a.y - b.y) <= 0.0001f;
}

void OffsetPolyline(std::span<const ViewPoint> in, double d, std::span<ViewPoint> out) {
  const std::size_t n = in.size();
  if (n < 2 || out.size() < n) return;
  Line2 previous = OffsetSegment(in[0], in[1], d);
  const Line2 first = previous;
  out[0] = AlongNormal(in[0], first, d);
  for (std::size_t j = 1; j + 1 < n; ++j) {
    const Line2 next = OffsetSegment(in[j], in[j + 1], d);
    if (!Intersect(previous, next, out[j])) out[j] = AlongNormal(in[j], previous, d);
    previous = next;
  }
  out[n - 1] = AlongNormal(in[n - 1], previous, d);
  if (n >= 3 && IsClosedPolyline(in)) {
    if (!Intersect(previous, first, out[0])) out[0] = AlongNormal(in[0], first, d);
    out[n - 1] = out[0];
  }
}

}  // namespace graphics
