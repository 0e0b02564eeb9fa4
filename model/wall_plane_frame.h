// The frame of a wall's or an axis's vertical plane in the plan: where offsets
// along it are measured from and in which direction, and the height of its
// grid origin. A wall's frame is the one the log generator cuts openings and
// drills dowels from, so that what is placed in the plane is where it is cut.
#pragma once

#include "model/project.h"

namespace model {

struct WallPlaneFrame {
  float ox = 0.0f, oy = 0.0f;  // start point in the plan
  float oz = 0.0f;             // height of the vertical grid origin
  float dirX = 1.0f, dirY = 0.0f;
  // The plane's normal in the plan, (nx, ny, 0).
  float nx = 0.0f, ny = -1.0f;
};

// Wall w (1 … nWalls): the generator's start point (built with the wall's own
// section width) and log direction; the grid origin at half the wall's course
// height for a wall whose courses start at the base (family parity), so that
// steps of one course height fall on the joints between logs.
WallPlaneFrame WallPlaneFrameOf(const Project& project, int w);

// Axis number a (Y axes first): the vertical plane through the axis, running
// along X for a Y axis and along Y for an X axis, with its origin at the
// crossing with the first axis of the other family, both shifted by their
// binding sides with half the project's section width.
WallPlaneFrame AxisPlaneFrameOf(const Project& project, int a);

// Distance of plan point (x, y) from the frame's start point along its
// direction.
float OffsetAlong(const WallPlaneFrame& frame, float x, float y);

}  // namespace model
