// Making, initialising and copying walls: the operations every wall editor and
// the default project use to fill a wall record.
#pragma once

#include "model/project.h"

namespace model {

// Gives wall w its defaults: courses 1 … firstTierCourses, section sizes from
// the settings, no openings, no dowels and exactly one tier with the settings'
// end projection at both ends, no gable steps and plain log ends.
void InitWall(Project& project, int w);

// A wall standing on one axis: family 1 stands on X axis `axis` and runs from
// Y axis `from` to Y axis `to`; family 2 stands on Y axis `axis` and runs from
// X axis `from` to X axis `to` (3 and 4 like 1 and 2). Then InitWall.
void MakeAxisWall(Project& project, int w, int family, int axis, int from, int to);

// A wall between two arbitrary nodes; the indices are stored unchanged.
void MakeWall(Project& project, int w, int family, int xFrom, int xTo, int yFrom, int yTo);

// Copies every field of wall `from` to wall `to`, with all tier, opening and
// dowel slots and their counts (walls are renumbered this way after a deletion).
void CopyWall(Project& project, int from, int to);

}  // namespace model
