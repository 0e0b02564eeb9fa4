// Wall and log geometry and the identity of logs; see geometry.h.
#include "model/geometry.h"

#include <cmath>

namespace model {

namespace {

// A single value-initialised axis, returned by reference so that an out-of-range index still
// yields a reference that lives as long as the program.
const WallAxis& NoAxis() {
  static const WallAxis none{};
  return none;
}

}  // namespace

const WallAxis& XAxisAt(const Project& project, int index) {
  // The check is against kMaxXAxes, not nXAxes, so an index past the count but inside the table
  // reads whatever that slot holds.
  if (index < 1 || index > kMaxXAxes) return NoAxis();
  return project.xAxes[index];
}

const WallAxis& YAxisAt(const Project& project, int index) {
  if (index < 1 || index > kMaxYAxes) return NoAxis();
  return project.yAxes[index];
}

// Every step is a 4-byte float operation, as the stored model is: results must
// not depend on the compiler keeping intermediates in wider registers.
WallFrame WallGeometry(const Project& project, int w) {
  const Wall& wall = project.walls[w];
  WallFrame f;
  f.family = wall.family;
  f.xFrom = wall.xFrom;
  f.xTo = wall.xTo;
  f.yFrom = wall.yFrom;
  f.yTo = wall.yTo;
  const float h = wall.sectionWidth / 2.0f;
  const WallAxis& xa = XAxisAt(project, wall.xFrom);
  const WallAxis& ya = YAxisAt(project, wall.yFrom);
  const WallAxis& xb = XAxisAt(project, wall.xTo);
  const WallAxis& yb = YAxisAt(project, wall.yTo);
  // Each end point lies on its axis, shifted by side times half the section width: position 100,
  // side 1 and width 20 give 110.
  f.x1 = xa.position + static_cast<float>(xa.side) * h;
  f.y1 = ya.position + static_cast<float>(ya.side) * h;
  f.x2 = xb.position + static_cast<float>(xb.side) * h;
  f.y2 = yb.position + static_cast<float>(yb.side) * h;
  const float dx = f.x2 - f.x1;
  const float dy = f.y2 - f.y1;
  const float squared = dx * dx + dy * dy;
  f.length = std::sqrt(squared);
  // A zero-length wall skips the division, leaving the direction and the line constant at 0.
  if (f.length > 0.0f) {
    f.dirX = dx / f.length;
    f.dirY = dy / f.length;
    f.lineConstant = f.y1 * f.dirX - f.x1 * f.dirY;
  }
  return f;
}

LogFrame LogGeometry(const Project& project, int i) {
  const Log& log = project.logs[i];
  LogFrame f;
  f.x = log.x;
  f.y = log.y;
  f.z = log.z;
  f.dirY = log.dirY;
  f.dirX = log.dirX;
  f.length = log.length;
  f.halfWidth = log.sectionWidth / 2.0f;
  f.halfHeight = log.courseHeight / 2.0f;
  return f;
}

bool SameLogs(const Log& a, const Log& b) {
  // The length test is written as !(x == y) so that a NaN length never matches, not even itself.
  // The counts are compared first, so the loops below read both logs within the same counts.
  if (!(a.length == b.length) || a.family != b.family || a.wall != b.wall ||
      a.startEnd != b.startEnd || a.endEnd != b.endEnd || a.edgeHalf != b.edgeHalf ||
      a.nBottomCuts != b.nBottomCuts || a.nTopCuts != b.nTopCuts ||
      a.nDowelHoles != b.nDowelHoles) {
    return false;
  }
  for (int k = 1; k <= a.nBottomCuts; ++k) {
    if (!(a.bottomCuts[k].position == b.bottomCuts[k].position)) return false;
  }
  for (int k = 1; k <= a.nTopCuts; ++k) {
    if (!(a.topCuts[k].position == b.topCuts[k].position)) return false;
  }
  for (int k = 1; k <= a.nDowelHoles; ++k) {
    // Dowel holes are compared whole with their own ==, unlike cuts, where only the position is
    // compared.
    if (!(a.dowelHoles[k] == b.dowelHoles[k])) return false;
  }
  return true;
}

}  // namespace model
