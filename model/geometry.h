// Plan geometry of walls and logs read from the project tables: a wall's axes,
// its centre line and direction, a log's placement and size, and the identity
// test that groups equal logs.
#pragma once

#include "model/project.h"

namespace model {

// A wall's centre line in the plan. (x1, y1) is the wall's start point, to which
// opening and dowel offsets refer. A wall of zero length keeps the direction
// (0, 0) here; the log generator chooses the direction of its logs.
struct WallFrame {
  int family = 0;
  int xFrom = 0, xTo = 0, yFrom = 0, yTo = 0;
  float x1 = 0.0f, y1 = 0.0f;
  float x2 = 0.0f, y2 = 0.0f;
  float dirX = 0.0f, dirY = 0.0f;
  float lineConstant = 0.0f;  // c with -x * dirY + y * dirX = c on the centre line
  float length = 0.0f;        // L
};

WallFrame WallGeometry(const Project& project, int w);

// Placement and size of log i.
struct LogFrame {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float dirY = 0.0f, dirX = 0.0f;
  float length = 0.0f;
  float halfWidth = 0.0f;   // half the sectionWidth
  float halfHeight = 0.0f;  // half the courseHeight
};

LogFrame LogGeometry(const Project& project, int i);

// True when two logs are identical for the log tables: the same length (exact
// float equality), family, wall, end shapes and edge half, the same numbers of
// cuts and holes, and the same positions of every bottom cut, top cut and dowel
// hole in list order. Cut widths, angles and depths do not count.
bool SameLogs(const Log& a, const Log& b);

// The position of an X or Y axis; an index outside the table (a damaged
// project) reads as an axis at 0 with side 0 instead of failing.
const WallAxis& XAxisAt(const Project& project, int index);
const WallAxis& YAxisAt(const Project& project, int index);

}  // namespace model
