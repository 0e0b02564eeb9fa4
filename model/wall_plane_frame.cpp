// Frames of wall and axis planes; see wall_plane_frame.h.
#include "model/wall_plane_frame.h"

#include "model/axis_numbering.h"
#include "model/geometry.h"
#include "model/log_inputs.h"

namespace model {

namespace {

// The face of a bound axis is its position shifted by the side (−1, 0 or 1) times half the width:
// position 300, side −1 and width 14 give 293.
float Bound(const WallAxis& axis, float halfWidth) {
  return axis.position + static_cast<float>(axis.side) * halfWidth;
}

// Lower-family planes put the grid origin half a course up: a course height of 20 gives an origin
// of 10, so one-course steps land at 10, 30, 50.
float GridOriginHeight(const Project& project, int family, float courseHeight) {
  return IsLowerFamily(project, family) ? courseHeight / 2.0f : 0.0f;
}

}  // namespace

WallPlaneFrame WallPlaneFrameOf(const Project& project, int w) {
  const WallFrame wall = LogWallFrame(project, w);
  WallPlaneFrame f;
  f.ox = wall.x1;
  f.oy = wall.y1;
  f.dirX = wall.dirX;
  f.dirY = wall.dirY;
  // The normal (dirY, −dirX) is the direction turned a quarter turn clockwise in the plan:
  // direction (1, 0) gives normal (0, −1).
  f.nx = wall.dirY;
  f.ny = -wall.dirX;
  f.oz = GridOriginHeight(project, wall.family, project.walls[w].courseHeight);
  return f;
}

WallPlaneFrame AxisPlaneFrameOf(const Project& project, int a) {
  // Axis planes take the project's section width and height, since no wall's own sizes apply.
  const float h = project.settings.sectionWidth / 2.0f;
  const AxisRef axis = AxisOfNumber(project, a);
  WallPlaneFrame f;
  if (axis.family == AxisFamily::Y) {
    // The plane of a wall of family 2, which runs along X on this axis.
    f.ox = Bound(XAxisAt(project, 1), h);
    f.oy = Bound(YAxisAt(project, axis.index), h);
    f.dirX = 1.0f;
    f.dirY = 0.0f;
    f.nx = 0.0f;
    f.ny = 1.0f;
    f.oz = GridOriginHeight(project, 2, project.settings.sectionHeight);
  } else {
    f.ox = Bound(XAxisAt(project, axis.index), h);
    f.oy = Bound(YAxisAt(project, 1), h);
    f.dirX = 0.0f;
    f.dirY = 1.0f;
    f.nx = 1.0f;
    f.ny = 0.0f;
    f.oz = GridOriginHeight(project, 1, project.settings.sectionHeight);
  }
  return f;
}

float OffsetAlong(const WallPlaneFrame& frame, float x, float y) {
  return (x - frame.ox) * frame.dirX + (y - frame.oy) * frame.dirY;
}

}  // namespace model
