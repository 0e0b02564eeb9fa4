// Walls, beams, openings and dowels of the house picture, drawn in the
// walls' centre planes.
#include <algorithm>

#include "drawings/house_elements.h"
#include "graphics/display_list.h"
#include "model/geometry.h"
#include "model/log_inputs.h"

namespace drawings {

namespace {

// A point in plan; heights are passed beside it, so one plan point can be drawn at several
// heights.
struct PlanPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// Wall tables are indexed from 1. An index counts only up to the smaller of nWalls and the table
// capacity, so index 0 and any index past either limit are rejected.
bool IsWall(const model::Project& project, int w) {
  return w >= 1 && w <= std::min(project.nWalls, model::kMaxWalls);
}

// The wall's centre line. A wall of zero length takes the direction its logs
// run in, so that its outline, openings and dowels lie along its logs.
model::WallFrame Frame(const model::Project& project, int w) {
  return model::LogWallFrame(project, w);
}

// Moves `distance` along the frame's direction from (x, y); a negative distance goes backwards.
// With direction (1, 0), x = 100 and distance −5, x becomes 95.
PlanPoint Along(const model::WallFrame& f, float x, float y, float distance) {
  return {x + distance * f.dirX, y + distance * f.dirY};
}

void Point(const PlanPoint& p, float z) { graphics::BUF_POINT(p.x, p.y, z); }

// Each segment opens its own polyline, so it is never joined to the points drawn before it.
void Segment(const PlanPoint& a, float za, const PlanPoint& b, float zb) {
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  Point(a, za);
  Point(b, zb);
}

// Y line of a Y axis (or X line of an X axis): the face the beam bears on is
// half a section from it.
float AxisLine(const model::WallAxis& axis, float h) {
  return axis.position + static_cast<float>(axis.side) * h;
}

}  // namespace

void DrawWallOutline(const model::Project& project, int w) {
  // The list is cleared first, so a wall index outside the range leaves an empty list.
  graphics::BUF_CLEAR();
  if (!IsWall(project, w)) return;
  const model::Wall& wall = project.walls[w];
  const model::WallFrame f = Frame(project, w);
  const float H = wall.courseHeight;
  // Raised by half a course like the wall's logs: by the parity of the
  // family, so that families 3 and 4 stand with 1 and 2.
  const float raise = model::IsLowerFamily(project, wall.family) ? 0.0f : H / 2.0f;
  // A negative tier count draws nothing, and a count above capacity is cut to kMaxTiers.
  const int tiers = std::clamp(wall.nTiers, 0, model::kMaxTiers);
  for (int t = 1; t <= tiers; ++t) {
    const model::Tier& tier = wall.tiers[t];
    const auto courses = static_cast<float>(tier.upperCourse - tier.lowerCourse);
    // The tier's lowest course spans zBottom to zTop. With lowerCourse 1, H 20 and no raise, zTop
    // is 10 and zBottom is −10. With three courses up to upperCourse, zHigh is 70.
    const float zTop = (static_cast<float>(tier.lowerCourse) - 0.5f) * H + raise;
    const float zBottom = zTop - H;
    const float zHigh = zTop + H * courses;
    // s0 lies startProjection before the wall's start. s1 steps back further by startGableStep per
    // course: a step of 2 over 3 courses gives 6 more. The end mirrors this forwards, so positive
    // steps widen the outline towards the top.
    const PlanPoint s0 = Along(f, f.x1, f.y1, -tier.startProjection);
    const PlanPoint s1 = Along(f, s0.x, s0.y, -tier.startGableStep * courses);
    const PlanPoint e0 = Along(f, f.x2, f.y2, tier.endProjectionAtEnd);
    const PlanPoint e1 = Along(f, e0.x, e0.y, tier.endGableStep * courses);
    // One polyline runs from the start's top down, along the bottom and up at the end. The top
    // edge and the two gable edges are separate segments.
    graphics::BUF_NEWLINE(graphics::kLinePolyline);
    Point(s0, zTop);
    Point(s0, zBottom);
    Point(e0, zBottom);
    Point(e0, zTop);
    Segment(s1, zHigh, e1, zHigh);
    Segment(s0, zTop, s1, zHigh);
    Segment(e0, zTop, e1, zHigh);
  }
  graphics::BUF_ENDLINE();
}

void DrawBeam(const model::Project& project, int b) {
  graphics::BUF_CLEAR();
  if (b < 1 || b > std::min(project.nBeams, model::kMaxBeams)) return;
  const model::Beam& beam = project.beams[b];
  const float h = project.settings.sectionWidth / 2.0f;
  graphics::BUF_NEWLINE(graphics::kLinePolyline);
  // Direction 1 runs along Y at x = fixedCoordinate; any other value runs along X at y =
  // fixedCoordinate.
  if (beam.direction == 1) {
    // Take position 300 and h 10. With side +1, AxisLine gives 310, so `from` is 300 − overhang1.
    // With side −1, AxisLine gives 290, so `from` is 280 − overhang1.
    const float from = AxisLine(model::YAxisAt(project, beam.axis1), h) - h - beam.overhang1;
    const float to = AxisLine(model::YAxisAt(project, beam.axis2), h) + h + beam.overhang2;
    graphics::BUF_POINT(beam.fixedCoordinate, from, beam.height);
    graphics::BUF_POINT(beam.fixedCoordinate, to, beam.height);
  } else {
    // Beam axis numbers count the Y axes first, so an X axis is found by subtracting nYAxes.
    const int a1 = beam.axis1 - project.nYAxes;
    const int a2 = beam.axis2 - project.nYAxes;
    const float from = AxisLine(model::XAxisAt(project, a1), h) - h - beam.overhang1;
    const float to = AxisLine(model::XAxisAt(project, a2), h) + h + beam.overhang2;
    graphics::BUF_POINT(from, beam.fixedCoordinate, beam.height);
    graphics::BUF_POINT(to, beam.fixedCoordinate, beam.height);
  }
  graphics::BUF_ENDLINE();
}

void DrawOpening(const model::Project& project, int w, int k) {
  graphics::BUF_CLEAR();
  if (!IsWall(project, w)) return;
  const model::Wall& wall = project.walls[w];
  if (k < 1 || k > std::min(wall.nOpenings, model::kMaxOpenings)) return;
  const model::Opening& opening = wall.openings[k];
  const model::OpeningSize size = model::OpeningSizeOf(project, opening);
  const model::WallFrame f = Frame(project, w);
  // The opening's near edge lies `offset` from the wall's start, along its centre line.
  const PlanPoint a = Along(f, f.x1, f.y1, opening.offset);
  const float z0 = opening.sillHeight;
  // A log split has no rectangle. It is a single point at half the opening's height above the
  // sill.
  if (opening.openingKind == model::kLogSplit) {
    graphics::BUF_NEWLINE(graphics::kLinePolyline);
    Point(a, z0 + size.height / 2.0f);
    graphics::BUF_ENDLINE();
    return;
  }
  // The rectangle runs from the sill to sill + height and from the near edge over the opening's
  // width. Its four sides are separate segments.
  const PlanPoint b = Along(f, a.x, a.y, size.width);
  const float z1 = z0 + size.height;
  Segment(a, z0, b, z0);
  Segment(b, z0, b, z1);
  Segment(b, z1, a, z1);
  Segment(a, z1, a, z0);
  graphics::BUF_ENDLINE();
}

void DrawDowel(const model::Project& project, int w, int k) {
  graphics::BUF_CLEAR();
  if (!IsWall(project, w)) return;
  const model::Wall& wall = project.walls[w];
  if (k < 1 || k > std::min(wall.nDowels, model::kMaxDowels)) return;
  const model::Dowel& dowel = wall.dowels[k];
  const model::WallFrame f = Frame(project, w);
  const PlanPoint p = Along(f, f.x1, f.y1, dowel.offset);
  // A vertical line at the dowel's offset along the wall, from its bottom height to its top
  // height.
  Segment(p, dowel.bottomHeight, p, dowel.topHeight);
  graphics::BUF_ENDLINE();
}

}  // namespace drawings
