// Nearest display-list element to a view point; see nearest.h.
#include "graphics/nearest.h"

#include <array>

#include "graphics/display_list.h"
#include "graphics/view_state.h"

namespace graphics {

namespace {

struct Flat {
  double x = 0.0;
  double y = 0.0;
};

// Only the view X and Y are kept, so the search runs in the screen plane and ignores depth.
Flat ToView(const Point3& p) {
  const Point3 v = WorldToView(p.x, p.y, p.z);
  return {v.x, v.y};
}

// Squared distances are compared throughout, which avoids square roots and keeps the same order.
double SquaredDistance(const Flat& a, const Flat& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// The perpendicular distance when the foot lies on the segment, otherwise
// the distance to the nearer end.
double SegmentDistance(const Flat& p, const Flat& a, const Flat& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  if (length2 > 0.0) {
    // t is the foot's position along a→b. For a = (0, 0), b = (2, 0) and p = (1, 1), t = 0.5, the
    // foot is (1, 0) and the result is 1. A zero-length segment falls through to the end
    // distances.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    if (t >= 0.0 && t <= 1.0) return SquaredDistance(p, {a.x + t * dx, a.y + t * dy});
  }
  const double da = SquaredDistance(p, a);
  const double db = SquaredDistance(p, b);
  return db < da ? db : da;
}

class Search {
 public:
  Search(float vx, float vy, double start) : p_{vx, vy}, best_(start) {}

  void Offer(double d, int polyline, int segment) {
    // An equal distance still replaces the best, so among ties the element offered last wins.
    // Anything farther than the start bound is never found.
    if (d > best_) return;
    best_ = d;
    result_.polyline = polyline;
    result_.segment = segment;
    result_.found = true;
  }

  void Point(const Flat& a, int polyline, int segment) {
    Offer(SquaredDistance(p_, a), polyline, segment);
  }
  void Segment(const Flat& a, const Flat& b, int polyline, int segment) {
    Offer(SegmentDistance(p_, a, b), polyline, segment);
  }

  NearestElement Result() {
    result_.distanceSquared = static_cast<float>(best_);
    return result_;
  }

 private:
  Flat p_;
  double best_;
  NearestElement result_{};
};

// The face is read as four points from its start, so the caller must make sure four exist.
void SearchFace(Search& search, int i, int start) {
  std::array<Flat, 4> corners{};
  Flat centroid{};
  for (int k = 0; k < 4; ++k) {
    corners[k] = ToView(BUF_GET(start + k));
    centroid.x += corners[k].x / 4.0;
    centroid.y += corners[k].y / 4.0;
  }
  // Shrunk as the outline is drawn, so that the faces either side of an
  // edge can be told apart.
  for (Flat& c : corners) c = {0.9 * c.x + 0.1 * centroid.x, 0.9 * c.y + 0.1 * centroid.y};
  // The edge from corner k reports segment start + k.
  for (int k = 0; k < 4; ++k) search.Segment(corners[k], corners[(k + 1) % 4], i, start + k);
}

void SearchPolyline(Search& search, int i) {
  const LineInfo info = BUF_LINEINFO(i);
  // An empty line is skipped, and a one-point line is checked as a point.
  if (info.last < info.start) return;
  if (info.last == info.start) {
    search.Point(ToView(BUF_GET(info.start)), i, info.start);
    return;
  }
  if (info.type == kLineSegments) {
    // Points are taken in pairs; an odd last point is left out.
    for (int k = info.start; k + 1 <= info.last; k += 2) {
      search.Segment(ToView(BUF_GET(k)), ToView(BUF_GET(k + 1)), i, k);
    }
    return;
  }
  // A quadrilateral with fewer than four points falls through to the polyline search below.
  if (info.type == kLineQuad && info.last - info.start >= 3) {
    SearchFace(search, i, info.start);
    return;
  }
  // Every other case, including triangles and strips, is searched as consecutive segments k → k +
  // 1.
  Flat a = ToView(BUF_GET(info.start));
  for (int k = info.start; k < info.last; ++k) {
    const Flat b = ToView(BUF_GET(k + 1));
    search.Segment(a, b, i, k);
    a = b;
  }
}

void SearchText(Search& search, int j) {
  const ListText& t = BUF_GETTEXT(j);
  // top is p1 + p2 − p0, the fourth corner of the parallelogram. Only the base and top edges are
  // checked, reported as polyline 0 with the text number as segment.
  const Point3 top{t.p1.x + t.p2.x - t.p0.x, t.p1.y + t.p2.y - t.p0.y, t.p1.z + t.p2.z - t.p0.z};
  search.Segment(ToView(t.p0), ToView(t.p1), 0, j);
  search.Segment(ToView(t.p2), ToView(top), 0, j);
}

}  // namespace

NearestElement NearestInList(float vx, float vy) {
  const ViewState& v = TheViewState();
  // The start bound is the viewport width in view units, squared, so nothing more than one window
  // width away is found.
  const double width = static_cast<double>(v.viewport.width) * v.scaleX;
  Search search(vx, vy, width * width);
  const DisplayList& list = TheDisplayList();
  // Only committed polylines are searched.
  for (int i = 1; i <= list.committedCount; ++i) SearchPolyline(search, i);
  for (int j = 1; j <= list.textCount; ++j) SearchText(search, j);
  return search.Result();
}

NearestEndPoint NearestEnd(float vx, float vy, int i) {
  const LineInfo info = BUF_LINEINFO(i);
  const Flat p{vx, vy};
  const Point3 first = BUF_GET(info.start);
  const Point3 last = BUF_GET(info.last);
  // A tie goes to the first point, reported as end 1.
  if (SquaredDistance(p, ToView(last)) < SquaredDistance(p, ToView(first))) return {last, 2};
  return {first, 1};
}

}  // namespace graphics
