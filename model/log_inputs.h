// What the log generator reads from a wall and its openings: the wall's frame
// with the direction its logs run in, an opening's sizes, and which walls
// start at the base and which are raised by half a course.
#pragma once

#include "model/geometry.h"
#include "model/project.h"

namespace model {

// W, V and s of an opening: a typed opening takes width and height from its
// opening type; only a figured opening has a corner step.
struct OpeningSize {
  float width = 0.0f;
  float height = 0.0f;
  float step = 0.0f;
};

OpeningSize OpeningSizeOf(const Project& project, const Opening& opening);

// WallGeometry, except that a wall of zero length gets the direction of its
// family: along Y for the X families (1, 3), along X for the Y families (2, 4).
WallFrame LogWallFrame(const Project& project, int w);

// True for walls whose courses start at the base: family and lowerFamily have
// the same remainder modulo 2.
bool IsLowerFamily(const Project& project, int family);

}  // namespace model
