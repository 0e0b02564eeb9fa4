// Display-list operations built on the basic ones: placed texts, arcs, and
// moving the whole list by an offset.
#include <algorithm>
#include <cmath>

#include "graphics/display_list.h"

namespace graphics {

namespace {

// Applies `change` to every point and every text point of the list.
template <class Change>
void ChangeAllPoints(bool includePoints, Change change) {
  // Points go through BUF_GET and BUF_PUT, so points held in the overflow file are changed as well
  // as those in memory.
  DisplayList& d = TheDisplayList();
  if (includePoints) {
    for (int k = 1; k <= d.pointCount; ++k) {
      Point3 p = BUF_GET(k);
      p = change(p);
      BUF_PUT(k, p.x, p.y, p.z);
    }
  }
  // Texts are indexed from 0 here, while BUF_GETTEXT counts from 1.
  for (int j = 0; j < d.textCount; ++j) {
    ListText& t = d.texts[static_cast<std::size_t>(j)];
    t.p0 = change(t.p0);
    t.p1 = change(t.p1);
    t.p2 = change(t.p2);
  }
}

}  // namespace

void BUF_TEXTAT(std::string_view text, float x, float y, float z, float s, float c, float h,
                float w, int character) {
  // The box width counts at least one character, so an empty text still gets a box. For example,
  // "AB" with w = 2 gives a length of 4.
  const int n = std::clamp(static_cast<int>(text.size()), 1, kMaxTextAtChars);
  const float length = static_cast<float>(n) * w;
  // Turning the direction so that c ≥ 0 keeps the text reading left to right; (c, s) = (−1, 0)
  // becomes (1, 0).
  if (c < 0.0f) {
    c = -c;
    s = -s;
  }
  const float half = h / 2.0f;
  // p0 and p2 lie half the height below and above (x, y) across the base line. With c = 1, s = 0,
  // h = 2 at the origin: p0 = (0, −1), p1 = (length, −1), p2 = (0, 1).
  const Point3 p0{x + half * s, y - half * c, z};
  const Point3 p1{p0.x + length * c, p0.y + length * s, p0.z};
  const Point3 p2{x - half * s, y + half * c, z};
  BUF_TEXT(text, p0, p1, p2, character);
}

void BUF_ARC(const Point3& centre, const Vec3& u, const Vec3& v, float radius, float a1, float a2,
             float tolerance, int pointCount) {
  int steps = 0;
  if (pointCount >= 2) {
    steps = pointCount - 1;
  } else {
    // The span is the arc length. With a2 − a1 = π, R = 16 and t = 0.1, the span is about 50.27;
    // divided by 1.6 and plus 4 it gives 35.4, so 35 steps.
    const double span = std::fabs((double{a2} - a1) * radius);
    // A zero or broken tolerance asks for the finest arc the list allows.
    const double estimate = tolerance > 0.0f ? span / (16.0 * tolerance) + 4.0 : kMaxArcSteps;
    // The self-comparison fails only for NaN, which then also gets the maximum of 300 steps.
    steps = estimate >= kMaxArcSteps || !(estimate == estimate) ? kMaxArcSteps
                                                                : static_cast<int>(estimate);
  }
  // An explicit point count is capped too; a request for 1000 points gives 300 steps.
  steps = std::min(steps, kMaxArcSteps);

  const Vec3 c = ToVec3(centre);
  auto emit = [&](double cosA, double sinA) {
    const Vec3 p = c + radius * (cosA * u + sinA * v);
    BUF_POINT(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
  };
  BUF_NEWLINE(kLinePolyline);
  // Later points rotate the previous cosine and sine by the step angle using the angle-addition
  // formulas. The end point is computed directly so rounding drift cannot move it.
  double ca = std::cos(double{a1});
  double sa = std::sin(double{a1});
  emit(ca, sa);
  const double step = (double{a2} - a1) / steps;
  const double cs = std::cos(step);
  const double ss = std::sin(step);
  // The loop emits steps − 1 inner points, so the line has steps + 1 points in all.
  for (int i = 1; i < steps; ++i) {
    const double nc = ca * cs - sa * ss;
    sa = sa * cs + ca * ss;
    ca = nc;
    emit(ca, sa);
  }
  emit(std::cos(double{a2}), std::sin(double{a2}));
}

void BUF_MOVE(float dx, float dy, float dz) {
  // Points are moved only once a polyline has been opened; texts are always moved.
  ChangeAllPoints(TheDisplayList().polylineCount > 0, [&](const Point3& p) {
    return Point3{p.x + dx, p.y + dy, p.z + dz};
  });
}

}  // namespace graphics
