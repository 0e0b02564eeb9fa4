// Dowels of a wall as the dowel commands change them: a dowel between two
// picked points, its offset measured from the point the log generator drills
// from, removal with the gap closed, and the wall and dowel numbers the dowel
// editor may be given.
#pragma once

#include "base/table.h"
#include "model/project.h"
#include "model/status.h"

namespace model {

// Offset along wall w of the plan point (x, y): measured from the wall's start
// point with the wall's own section width and along the direction its logs
// run, so that a dowel is drilled exactly where it was placed.
float DowelOffsetAt(const Project& project, int w, float x, float y);

// A dowel at `offset` between the heights z1 and z2, given in either order.
Dowel DowelBetween(float offset, float z1, float z2);

// Removes dowel k of wall w: the later dowels move down one index. BadIndex
// for a wall or dowel that does not exist.
Status RemoveDowel(Project& project, int w, int k);

// One dowel: its wall and its index within the wall.
struct DowelRef {
  int wall = 0;
  int index = 0;
};

// True when the wall exists and holds that dowel.
bool IsDowel(const Project& project, DowelRef dowel);

// Why a number typed into the dowel editor was refused.
enum class DowelChoice {
  kOk,
  kNoSuchWall,         // a wall number below 1, or a project without walls
  kWallWithoutDowels,  // the wall exists but holds no dowel
  kNoSuchDowel,        // a dowel number below 1
};

// The editor's wall typed over: a number above nWalls becomes nWalls, and the
// dowel index is held to the new wall's count. On a refusal `dowel` is left
// as it was.
DowelChoice ChooseDowelWall(const Project& project, int wall, DowelRef& dowel);

// The editor's dowel typed over: a number above the wall's count becomes that
// count. On a refusal `dowel` is left as it was.
DowelChoice ChooseDowelIndex(const Project& project, int index, DowelRef& dowel);

}  // namespace model
